/*
 * Serves canned HTTPS answers from a background thread that takes one connection at a time. The
 * constructor makes the certificate, the TLS context and the listening socket, and starts the
 * thread only when all of them succeed. Test code sets the reply and the mode under mutex_, and
 * the thread reads them under the same lock while it handles a connection. Teardown raises
 * stopping_, wakes the thread, joins it, and only then releases what the thread was using.
 */
#include "tests/game/publisher/TlsTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace pubtest {
namespace {

std::filesystem::path makeFolder() {
    // mkdtemp overwrites the X's in place, so the pattern has to be a writable string. Failure
    // gives an empty path, which the constructor takes as a reason to stop.
    std::string pattern = (std::filesystem::temp_directory_path() / "sd-publisher-tls-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    return made ? std::filesystem::path(made) : std::filesystem::path();
}

// The address goes in as a subjectAltName because clients match an IP host against that entry.
// -nodes leaves the key without a passphrase, so loading it never prompts.
bool makeCertificate(const std::filesystem::path& folder) {
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
        " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        (folder / "key.pem").string() + "' -out '" + (folder / "cert.pem").string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

}  // namespace

// Each early return leaves listener_ at -1, so ready() stays false, and the destructor copes with
// whatever part was built.
TlsTestServer::TlsTestServer() : folder_(makeFolder()) {
    // Writing to a client that has already hung up would otherwise raise SIGPIPE and end the whole
    // test process.
    signal(SIGPIPE, SIG_IGN);
    if (folder_.empty() || !makeCertificate(folder_)) return;
    ctx_ = SSL_CTX_new(TLS_server_method());
    if (!ctx_ || SSL_CTX_use_certificate_file(ctx_, (folder_ / "cert.pem").c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx_, (folder_ / "key.pem").c_str(), SSL_FILETYPE_PEM) != 1)
        return;
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one; getsockname then writes the chosen port
    // back into address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener_, 8) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (listener_ >= 0) close(listener_);
        listener_ = -1;
        return;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

TlsTestServer::~TlsTestServer() {
    {
        // Taking the lock means holdOpen cannot test stopping_ and then miss the notification
        // before it starts waiting.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    // Shutting the listener down wakes a blocked accept. The descriptor is closed after the join,
    // so its number cannot be reused while the thread still holds it.
    if (listener_ >= 0) shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
    if (ctx_) SSL_CTX_free(ctx_);
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

void TlsTestServer::reply(std::string raw) { replyDripping(std::move(raw), std::chrono::milliseconds(0)); }

void TlsTestServer::replyDripping(std::string raw, std::chrono::milliseconds pause) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(raw);
    pause_ = pause;
    mode_ = Mode::Answer;
}

// Without a Content-Length the client learns where the body ends from the connection closing.
void TlsTestServer::replyOk(const std::string& body, bool withLength) {
    std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
    if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    reply(head + "\r\n" + body);
}

void TlsTestServer::neverAnswer() {
    std::lock_guard lock(mutex_);
    mode_ = Mode::Silent;
}

void TlsTestServer::stallHandshake() {
    std::lock_guard lock(mutex_);
    mode_ = Mode::Stalled;
}

std::string TlsTestServer::lastRequestLine() const {
    std::lock_guard lock(mutex_);
    return requestLine_;
}

void TlsTestServer::serve() {
    while (!stopping_) {
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) return;
        handle(connection);
        close(connection);
    }
}

// The caller must hold the lock. The poll does not block, and wait_for lets go of the mutex for up
// to 20 ms a round, so setters and the destructor can get in.
void TlsTestServer::holdOpen(int connection, std::unique_lock<std::mutex>& lock) {
    // Whatever the client sends (a TLS hello) is read and ignored; a read of
    // nothing means it closed.
    pollfd watch{connection, POLLIN, 0};
    char scratch[4096];
    while (!stopping_) {
        if (poll(&watch, 1, 0) > 0 && recv(connection, scratch, sizeof scratch, 0) <= 0) return;
        stopped_.wait_for(lock, std::chrono::milliseconds(20));
    }
}

void TlsTestServer::send(ssl_st* ssl, const std::string& answer, std::chrono::milliseconds pause) {
    // With a pause the chunk is one byte, so 100 bytes at 10 ms take at least a second; stopping_
    // is checked before each write to cut that short.
    const size_t chunk = pause.count() > 0 ? 1 : answer.size();
    size_t sent = 0;
    while (sent < answer.size() && !stopping_) {
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
        const int n = SSL_write(ssl, answer.data() + sent, int(std::min(chunk, answer.size() - sent)));
        if (n <= 0) return;
        sent += size_t(n);
    }
    // Sends the TLS close notice, which tells the client that the answer ended on purpose.
    SSL_shutdown(ssl);
}

void TlsTestServer::handle(int connection) {
    {
        // The lock covers only the stalled case and is dropped before SSL_accept, so a slow
        // handshake does not block the setters.
        std::unique_lock lock(mutex_);
        if (mode_ == Mode::Stalled) {
            holdOpen(connection, lock);
            return;
        }
    }
    SSL* ssl = SSL_new(ctx_);
    SSL_set_fd(ssl, connection);
    if (SSL_accept(ssl) == 1) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const int n = SSL_read(ssl, buffer, sizeof buffer);
            if (n <= 0) break;
            request.append(buffer, size_t(n));
        }
        std::unique_lock lock(mutex_);
        requestLine_ = request.substr(0, request.find("\r\n"));
        if (mode_ == Mode::Silent) {
            holdOpen(connection, lock);
        } else {
            // Copied under the lock and sent after unlocking, so a long drip does not hold up a
            // test that sets the next reply.
            const std::string answer = reply_;
            const auto pause = pause_;
            lock.unlock();
            send(ssl, answer, pause);
        }
    }
    SSL_free(ssl);
}

}  // namespace pubtest
