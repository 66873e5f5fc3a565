/*
 * Builds a small chain of trust in memory with OpenSSL: a self-signed authority, then a server
 * certificate signed with the authority's key. Each has a fresh P-256 key, and the results leave
 * as PEM text, so callers handle no OpenSSL objects. Failed checks throw, and the smart pointers
 * release the keys and certificates.
 */
#include "support/test_certificates.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

void Check(bool done, const char* step) {
    if (!done) throw std::runtime_error(std::string("Cannot make a test certificate: ") + step);
}

Key MakeKey() {
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Check(key != nullptr, "key");
    return key;
}

// The context tells OpenSSL which certificates to derive values from: "hash" is computed from the
// subject's public key, and "keyid" is copied from the issuer's key identifier. Hence the public
// key must be set first, and the authority must already carry its identifier.
void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Check(extension != nullptr && X509_add_ext(certificate, extension, -1) == 1, "extension");
    // `X509_add_ext` stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(extension);
}

/// Signed by the issuer, or by itself when there is none.
Certificate MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial) {
    Certificate certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    // Versions count from zero: 2 means X.509 v3, the first that allows extensions.
    Check(X509_set_version(made, 2) == 1, "version");
    ASN1_INTEGER_set(X509_get_serialNumber(made), serial);
    // Starting an hour in the past tolerates a clock that runs slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(made), -3600);
    X509_gmtime_adj(X509_getm_notAfter(made), 24 * 3600);
    Check(X509_set_pubkey(made, key) == 1, "public key");
    X509_NAME* name = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // Without an issuer the certificate names itself as its signer.
    X509* signer = issuer ? issuer : made;
    Check(X509_set_issuer_name(made, X509_get_subject_name(signer)) == 1, "issuer");
    AddExtension(made, signer, NID_subject_key_identifier, "hash");
    if (issuer) {
        AddExtension(made, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(made, signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        AddExtension(made, signer, NID_ext_key_usage, "serverAuth");
        AddExtension(made, signer, NID_authority_key_identifier, "keyid");
    } else {
        AddExtension(made, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(made, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // Signing comes last, because the signature covers every field set above. `X509_sign` returns
    // the signature's size, hence the test for more than 0.
    Check(X509_sign(made, issuerKey ? issuerKey : key, EVP_sha256()) > 0, "signature");
    return certificate;
}

template <class Write>
std::string Pem(Write write) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    Check(write(bio.get()) == 1, "PEM");
    char* data = nullptr;
    // `data` points into the BIO's own buffer, so the text is copied out before the BIO is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

}  // namespace

TestCertificates TestCertificates::Make() {
    const Key authorityKey = MakeKey();
    const Certificate authority = MakeCertificate(authorityKey.get(), "Test Authority", nullptr, nullptr, 1);
    const Key serverKey = MakeKey();
    const Certificate server = MakeCertificate(serverKey.get(), "localhost", authority.get(), authorityKey.get(), 2);
    return {
        .authority = Pem([&](BIO* bio) { return PEM_write_bio_X509(bio, authority.get()); }),
        .certificate = Pem([&](BIO* bio) { return PEM_write_bio_X509(bio, server.get()); }),
        .key = Pem([&](BIO* bio) {
            // No cipher and no passphrase: the key is written unencrypted, so it can be read back
            // without a prompt.
            return PEM_write_bio_PrivateKey(bio, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
        }),
    };
}
