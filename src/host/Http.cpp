/*
 * Runs each GET on its own thread and hands the answer back through Application::Post. Get starts
 * a Transfer, whose thread performs it, stores the response and sets _finished; the posted check
 * repeats until it sees that flag, then calls the callback. The flag lets the response be read
 * without a lock, as nothing writes to it afterwards.
 */
#include "host/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <thread>

#include "engine/Application.h"

namespace host {

using Services::HttpResponse;

/// One request. Its thread touches nothing but the transfer itself; the main thread looks in once a frame.
class Http::Transfer {
public:
    Transfer(const std::string& url, const HttpOptions& options) {
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(options.timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise abandoning a request waits for its name look-up.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_body);
        if (!options.certificateAuthorities.empty()) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, options.certificateAuthorities.c_str());
        }
        _thread = std::thread([this] {
            _response = Conclude(Perform());
            _finished = true;
        });
    }

    ~Transfer() {
        // Set before the wake-up: the other way round, the thread could wake, find it unset and
        // poll for up to another second.
        _abandoned = true;
        curl_multi_wakeup(_multi.get());
        _thread.join();
    }

    bool Answered() const { return _answered; }

    // Holds only a weak pointer between checks, so a transfer dropped with its client is never
    // answered.
    static void AnswerWhenFinished(std::weak_ptr<Transfer> pending, std::function<void(const HttpResponse&)> done) {
        Application::Post([pending = std::move(pending), done = std::move(done)] {
            // Keeps the transfer alive through done, which may call Get and so erase it from the
            // list.
            const std::shared_ptr<Transfer> transfer = pending.lock();
            if (!transfer) return;
            if (!transfer->_finished) return AnswerWhenFinished(pending, done);
            transfer->_answered = true;
            done(transfer->_response);
        });
    }

private:
    static constexpr size_t LargestBody = 64 << 10;

    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which Conclude
        // reports as too long. A body of exactly 65536 bytes still passes.
        if (body.size() + count > LargestBody) return 0;
        body.append(bytes, count);
        return count;
    }

    CURLcode Perform() {
        CURLM* multi = _multi.get();
        if (curl_multi_add_handle(multi, _easy.get()) != CURLM_OK) return CURLE_FAILED_INIT;
        int running = 0;
        while (!_abandoned && curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi, &queued);
        // No message means the loop was left before the transfer ended. The result is copied out
        // here because removing the handle invalidates the message.
        const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi, _easy.get());
        return result;
    }

    HttpResponse Conclude(CURLcode result) const {
        if (result == CURLE_WRITE_ERROR) return {.error = "The answer is too long"};
        if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // 204 / 100 is 2 and passes; 301 gives 3 and is an error.
        if (status / 100 != 2) return {.error = fmt::format("The server answered with status {}", status)};
        return {.ok = true, .body = _body};
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), &curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), &curl_easy_cleanup};
    std::string _body;
    HttpResponse _response;
    std::atomic<bool> _finished = false, _abandoned = false;
    bool _answered = false;
    std::thread _thread;
};

Http::Http(HttpOptions options) : _options(std::move(options)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

Http::~Http() {
    // The transfers' handles must be gone before curl's global state is.
    _transfers.clear();
    curl_global_cleanup();
}

void Http::Get(const std::string& url, std::function<void(const HttpResponse&)> done) {
    // Answered transfers have finished their work, so joining their threads here hardly waits.
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->Answered(); });
    _transfers.push_back(std::make_shared<Transfer>(url, _options));
    Transfer::AnswerWhenFinished(_transfers.back(), std::move(done));
}

}  // namespace host
