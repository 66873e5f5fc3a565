#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include <httplib.h>

#include "support/test_certificates.h"

/// A real HTTPS server on a loopback address, listening on a thread of its own from `Start` until it is destroyed.
/// Routes are added to `Routes()` before `Start`; their handlers run on the server's threads.
class TestHttpsServer {
public:
    explicit TestHttpsServer(const TestCertificates& certificates, std::string host = "127.0.0.1");
    ~TestHttpsServer();

    httplib::Server& Routes() { return *server; }
    /// Returns once the server takes connections.
    void Start();
    std::string Url(std::string_view path) const;

    /// A port on which nothing listens, for a connection that must be refused.
    static int UnusedPort();

private:
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    std::string host;
    int port = 0;
};
