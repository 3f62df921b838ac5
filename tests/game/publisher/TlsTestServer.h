#pragma once
// A small HTTPS server on 127.0.0.1 for the region look-up tests, with a
// certificate made for it by the openssl command. It answers every request
// with the reply set last, or never answers.
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

struct ssl_ctx_st;

namespace pubtest {

class TlsTestServer {
public:
    TlsTestServer();
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    bool ready() const { return ctx_ && listener_ >= 0; }
    int port() const { return port_; }
    // The CA file that trusts this server's certificate.
    std::filesystem::path caFile() const { return folder_ / "cert.pem"; }

    // The whole HTTP answer, sent as given.
    void reply(std::string raw);
    // A 200 answer with this body (with or without a Content-Length).
    void replyOk(const std::string& body, bool withLength = true);
    // Holds each connection open without a word until the server ends.
    void neverAnswer();
    // The request line of the last request ("GET /getIp HTTP/1.1").
    std::string lastRequestLine() const;

private:
    void serve();
    void handle(int connection);

    std::filesystem::path folder_;
    ssl_ctx_st* ctx_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    std::string reply_;
    bool silent_ = false;
    std::string requestLine_;
    std::thread thread_;
};

}  // namespace pubtest
