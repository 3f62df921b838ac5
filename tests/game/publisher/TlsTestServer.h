#pragma once
// A small HTTPS server on 127.0.0.1 for the region look-up tests, with a
// certificate made for it by the openssl command. It answers every request
// with the reply set last (all at once or dripping byte by byte), never
// answers, or never even completes the TLS handshake.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

struct ssl_ctx_st;
struct ssl_st;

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
    // The whole HTTP answer, one byte at a time with this pause before each.
    void replyDripping(std::string raw, std::chrono::milliseconds pause);
    // Holds each connection open without a word until the server ends.
    void neverAnswer();
    // Takes each connection but never answers its TLS handshake.
    void stallHandshake();
    // The request line of the last request ("GET /getIp HTTP/1.1").
    std::string lastRequestLine() const;

private:
    enum class Mode { Answer, Silent, Stalled };
    void serve();
    void handle(int connection);
    // Waits until the server ends or the client closes the connection.
    void holdOpen(int connection, std::unique_lock<std::mutex>& lock);
    void send(ssl_st* ssl, const std::string& answer, std::chrono::milliseconds pause);

    std::filesystem::path folder_;
    ssl_ctx_st* ctx_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    std::string reply_;
    std::chrono::milliseconds pause_{0};
    Mode mode_ = Mode::Answer;
    std::string requestLine_;
    std::thread thread_;
};

}  // namespace pubtest
