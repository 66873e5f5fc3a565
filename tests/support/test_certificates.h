#pragma once

#include <string>

/// Certificates made at run time, in PEM: an authority of its own, and a server certificate that it signed for
/// 127.0.0.1 and localhost. Nothing but a test that is given `authority` trusts them.
struct TestCertificates {
    std::string authority;
    std::string certificate;
    std::string key;

    static TestCertificates Make();
};
