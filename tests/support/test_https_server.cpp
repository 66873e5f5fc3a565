/*
 * Runs an httplib TLS server for tests. The constructor parses the PEM texts and sets up the
 * server, `Start` binds a port and listens on a second thread, and the destructor stops the server
 * and joins that thread. `Url` gives a usable address only after `Start`, since the port is
 * unknown until then.
 */
#include "support/test_https_server.h"

#include <chrono>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

template <class T, class Read>
std::unique_ptr<T, void (*)(T*)> FromPem(const std::string& pem, Read read, void (*free)(T*)) {
    // The BIO reads straight from `pem` without copying it, so the string must outlive the BIO.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    std::unique_ptr<T, void (*)(T*)> value(read(bio.get(), nullptr, nullptr, nullptr), free);
    if (!value) throw std::runtime_error("Cannot read a test certificate");
    return value;
}

}  // namespace

TestHttpsServer::TestHttpsServer(const TestCertificates& certificates, std::string host) : host(std::move(host)) {
    const auto certificate = FromPem<X509>(certificates.certificate, PEM_read_bio_X509, X509_free);
    const auto key = FromPem<EVP_PKEY>(certificates.key, PEM_read_bio_PrivateKey, EVP_PKEY_free);
    // The server takes references of its own to both.
    server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    if (!server->is_valid()) throw std::runtime_error("Cannot set up the test server");
}

TestHttpsServer::~TestHttpsServer() {
    // Stopping makes the listening call return, without which the join would wait for ever. The
    // thread is not joinable if `Start` never ran.
    server->stop();
    if (thread.joinable()) thread.join();
}

void TestHttpsServer::Start() {
    // Binding happens on the caller's thread, so that a failure throws here and `port` is set
    // before the listener starts.
    port = server->bind_to_any_port(host);
    if (port <= 0) throw std::runtime_error("Cannot bind the test server to " + host);
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string TestHttpsServer::Url(std::string_view path) const {
    return "https://" + host + ":" + std::to_string(port) + std::string(path);
}

int TestHttpsServer::UnusedPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free port, and `getsockname` then tells which one it chose.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const bool bound = bind(socket, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    close(socket);
    if (!bound) throw std::runtime_error("Cannot find an unused port");
    return ntohs(address.sin_port);
}
