#include "engine/platform/HttpsGet.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace engine {

struct HttpsGet::Transfer {
    std::string url;
    Options options;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
    bool tooLarge = false;
    std::string error;
    std::string body;
};

namespace {

size_t keepBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpsGet::Transfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > t->options.maxBytes) {
        t->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t->body.append(data, n);
    return n;
}

int stopWhenCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<HttpsGet::Transfer*>(user)->cancelled.load() ? 1 : 0;
}

std::string describe(const HttpsGet::Transfer& t, CURLcode code, const char* detail) {
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return "answer larger than " + std::to_string(t.options.maxBytes) + " bytes";
    return detail[0] ? detail : curl_easy_strerror(code);
}

void run(HttpsGet::Transfer& t) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        t.error = "cannot start a web request";
        return;
    }
    char detail[CURL_ERROR_SIZE] = "";
    const long timeoutMs = long(t.options.timeoutSeconds * 1000.0);
    curl_easy_setopt(curl, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!t.options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, t.options.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.options.maxBytes));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keepBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, stopWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        t.error = describe(t, code, detail);
    } else if (status < 200 || status > 299) {
        t.error = "HTTP status " + std::to_string(status);
    }
}

}  // namespace

HttpsGet::HttpsGet(std::string url, Options options) : transfer_(std::make_shared<Transfer>()) {
    // Once per process, before any worker uses curl.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    transfer_->url = std::move(url);
    transfer_->options = std::move(options);
    if (!ready) {
        transfer_->error = "cannot start a web request";
        transfer_->finished = true;
        return;
    }
    worker_ = std::thread([t = transfer_] {
        run(*t);
        t->finished = true;
    });
}

HttpsGet::~HttpsGet() {
    transfer_->cancelled = true;
    if (worker_.joinable()) worker_.join();
}

bool HttpsGet::done() const { return transfer_->finished.load(); }

const std::string& HttpsGet::error() const { return transfer_->error; }

const std::string& HttpsGet::body() const { return transfer_->body; }

}  // namespace engine
