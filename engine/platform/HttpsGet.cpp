/*
 * Fetches one URL on a worker thread through a curl multi handle, which makes the wait
 * interruptible. The constructor fills the shared Transfer and starts the worker; run sets the
 * options, perform drives the transfer, and the outcome lands in error and body. The finished flag
 * publishes that outcome to the owner. The destructor cancels, wakes, joins and only then frees
 * the multi handle.
 */
#include "engine/platform/HttpsGet.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace engine {

struct HttpsGet::Transfer {
    std::string url;
    Options options;
    // Made and ended by the owner; the worker drives it, and the owner wakes
    // it (the one call curl allows from another thread) to cancel at once.
    CURLM* multi = nullptr;
    std::atomic<bool> cancelled{false};
    // Set after the last write to error and body, which have no lock: read them only once this is
    // seen true.
    std::atomic<bool> finished{false};
    bool tooLarge = false;
    std::string error;
    std::string body;
};

namespace {

size_t keepBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpsGet::Transfer*>(user);
    const size_t n = size * count;
    // With a limit of 65536, a body of 60000 bytes refuses a chunk of 6000. The bytes already kept
    // stay in body, so check error first.
    if (t->body.size() + n > t->options.maxBytes) {
        t->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t->body.append(data, n);
    return n;
}

std::string describe(const HttpsGet::Transfer& t, CURLcode code, const char* detail) {
    // Tested first because a refusal by keepBody reaches here as a plain write error.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return "answer larger than " + std::to_string(t.options.maxBytes) + " bytes";
    // curl refuses a header line over its limit as if memory ran out.
    if (code == CURLE_OUT_OF_MEMORY) return "an answer header is larger than curl accepts (100 KB)";
    return detail[0] ? detail : curl_easy_strerror(code);
}

// Runs the transfer until it ends or is cancelled; the result code.
CURLcode perform(HttpsGet::Transfer& t, CURL* curl) {
    if (curl_multi_add_handle(t.multi, curl) != CURLM_OK) return CURLE_FAILED_INIT;
    // Stays the result when the loop is left early, since curl then has no finished message to
    // report.
    CURLcode code = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    while (running && !t.cancelled) {
        if (curl_multi_perform(t.multi, &running) != CURLM_OK) break;
        // Sleeps until there is network activity, a wakeup from the destructor or one second has
        // passed. A wakeup sent just before the poll still ends it at once.
        if (running) curl_multi_poll(t.multi, nullptr, 0, 1000, nullptr);
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(t.multi, &left)) {
        if (message->msg == CURLMSG_DONE) code = message->data.result;
    }
    curl_multi_remove_handle(t.multi, curl);
    return code;
}

void run(HttpsGet::Transfer& t) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        t.error = "cannot start a web request";
        return;
    }
    char detail[CURL_ERROR_SIZE] = "";
    // Seconds to milliseconds: 5.0 becomes 5000. The limit covers the whole transfer, connecting
    // included.
    const long timeoutMs = long(t.options.timeoutSeconds * 1000.0);
    curl_easy_setopt(curl, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!t.options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, t.options.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Stops an answer whose announced size is too large; keepBody catches those that announce
    // none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.options.maxBytes));
    // Keeps curl from using signals for timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keepBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    const CURLcode code = perform(t, curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        t.error = describe(t, code, detail);
    } else if (status < 200 || status > 299) {
        // Redirects are not followed, so a 301 ends here as an error.
        t.error = "HTTP status " + std::to_string(status);
    }
}

}  // namespace

HttpsGet::HttpsGet(std::string url, Options options) : transfer_(std::make_shared<Transfer>()) {
    // Once per process, before any worker uses curl.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    transfer_->url = std::move(url);
    transfer_->options = std::move(options);
    if (ready) transfer_->multi = curl_multi_init();
    if (!transfer_->multi) {
        transfer_->error = "cannot start a web request";
        // No worker is started, so the request is done at once, with its error set.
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
    if (transfer_->multi) curl_multi_wakeup(transfer_->multi);
    // The worker uses the multi handle until it ends, so the join must come before the cleanup.
    if (worker_.joinable()) worker_.join();
    if (transfer_->multi) curl_multi_cleanup(transfer_->multi);
}

bool HttpsGet::done() const { return transfer_->finished.load(); }

const std::string& HttpsGet::error() const { return transfer_->error; }

const std::string& HttpsGet::body() const { return transfer_->body; }

}  // namespace engine
