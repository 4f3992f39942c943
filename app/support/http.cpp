#include "support/http.h"

#include <curl/curl.h>

#include <exception>
#include <memory>

#include "base/cancellation.h"
#include "base/url.h"
#include "platform/paths.h"

namespace quillbay::http {
namespace {

constexpr std::size_t MAX_FETCHED_BYTES = 1 << 20;
constexpr long MAX_REDIRECTS = 30;

/// How late a cancellation or a time-out is noticed at most.
constexpr int POLL_MILLISECONDS = 50;

void check(CURLcode code) {
    if (code != CURLE_OK) throw Error(curl_easy_strerror(code));
}

void check(CURLMcode code) {
    if (code != CURLM_OK) throw Error(curl_multi_strerror(code));
}

CURLM* new_multi_handle() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    check(initialised);
    return curl_multi_init();
}

/// One request. It runs on a multi handle, whose loop is ours and so can watch the clock and the cancellation.
class Transfer {
public:
    Transfer(const Request& request, const BodySink& sink) : timeout_(request.timeout), sink_(sink) {
        if (!multi_ || !easy_) throw Error("The HTTP client could not start.");
        set_address(request.url);
        if (request.json_body) set_json_body(*request.json_body);
        if (!request.ca_file.empty()) set(CURLOPT_CAINFO, platform::to_utf8(request.ca_file).c_str());
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Otherwise the clean-up waits for a name look-up that is still under way.
        set_callbacks();
        check(curl_multi_add_handle(multi_.get(), easy_.get()));
    }
    ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    int run() {
        while (advance()) {
            if (silence_.has_passed()) check(CURLE_OPERATION_TIMEDOUT);
            check(curl_multi_poll(multi_.get(), nullptr, 0, POLL_MILLISECONDS, nullptr));
        }
        if (sink_error_) std::rethrow_exception(sink_error_);
        int remaining = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi_.get(), &remaining);
        check(outcome ? outcome->data.result : CURLE_GOT_NOTHING);
        return status();
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        check(curl_easy_setopt(easy_.get(), option, value));
    }

    void set_address(const std::string& url) {
        // The library would guess a missing scheme, read only up to a NUL, and refuse a blank.
        const auto parts = split_url(url);
        if (!parts.is_web() || url.find('\0') != std::string::npos) check(CURLE_URL_MALFORMAT);
        set(CURLOPT_URL, replace_all(url, " ", "%20").c_str());
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, parts.scheme == "https" ? "https" : "http,https");
    }

    void set_json_body(const std::string& body) {
        headers_.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
        set(CURLOPT_HTTPHEADER, headers_.get());
        set(CURLOPT_COPYPOSTFIELDS, body.c_str());
        // A report that a redirect had turned into a GET would be answered with success and never arrive.
        set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
    }

    void set_callbacks() {
        set(CURLOPT_PREREQFUNCTION, on_connected);
        set(CURLOPT_HEADERFUNCTION, on_header);
        set(CURLOPT_WRITEFUNCTION, on_body);
        for (const auto data : {CURLOPT_PREREQDATA, CURLOPT_HEADERDATA, CURLOPT_WRITEDATA}) set(data, this);
    }

    /// Does what can be done without waiting, and tells whether there is more.
    bool advance() {
        throw_if_cancelled();
        int running = 0;
        check(curl_multi_perform(multi_.get(), &running));
        return running > 0;
    }

    int status() const {
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    void note_progress() { silence_ = Deadline(timeout_); }

    static int on_connected(void* self, char*, char*, int, int) {
        static_cast<Transfer*>(self)->note_progress();
        return CURL_PREREQFUNC_OK;
    }

    static std::size_t on_header(char*, std::size_t, std::size_t size, void* self) {
        static_cast<Transfer*>(self)->note_progress();
        return size;
    }

    static std::size_t on_body(char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        try {
            if (size > 0) transfer.sink_(transfer.status(), {data, size});
        } catch (const std::exception&) {
            transfer.sink_error_ = std::current_exception();  // It must not unwind through the library.
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.note_progress();
        return size;
    }

    Seconds timeout_;
    Deadline silence_{timeout_};
    const BodySink& sink_;
    std::exception_ptr sink_error_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{new_multi_handle(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

int stream(const Request& request, const BodySink& sink) {
    return Transfer(request, sink).run();
}

Response fetch(const Request& request) {
    Response response;
    response.status = stream(request, [&](int, std::string_view piece) {
        response.body += piece;
        if (response.body.size() > MAX_FETCHED_BYTES) check(CURLE_FILESIZE_EXCEEDED);
    });
    return response;
}

}  // namespace quillbay::http
