#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace engine {

// One HTTPS GET on a worker thread, with the peer's certificate and host
// name checked. The routine that made it polls done() once per frame and
// then reads the outcome; the frame loop never waits for the network.
// Destroying a request that is still running cancels it: the worker is
// woken from its wait on the network and stops within milliseconds, in
// the middle of a handshake too.
class HttpsGet {
public:
    struct Options {
        std::string caFile;  // CA bundle to check the peer with; empty = the system's
        double timeoutSeconds = 5.0;
        size_t maxBytes = 64 * 1024;
    };

    HttpsGet(std::string url, Options options);
    ~HttpsGet();
    HttpsGet(const HttpsGet&) = delete;
    HttpsGet& operator=(const HttpsGet&) = delete;

    bool done() const;
    // Once done(): empty on success, else what went wrong.
    const std::string& error() const;
    // Once done(): the answer's body (a success has status 2xx).
    const std::string& body() const;

    struct Transfer;  // the worker's state (defined in the .cpp)

private:
    std::shared_ptr<Transfer> transfer_;
    std::thread worker_;
};

}  // namespace engine
