/*
 * Runs one GET through libcurl's multi interface, which lets a transfer advance in small steps.
 * The constructor checks the address, sets up the handles and makes the first step; the owner then
 * calls Poll until it returns true. Finish turns the outcome into either a body or an error and
 * frees the handles. After that, or after a refusal, done_ keeps Poll away from the transfer that
 * is no longer there.
 */
#include "services/consent/http_get.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <algorithm>
#include <cctype>

namespace {

// The local static runs the global set-up once per process, at the first request.
void GlobalInit() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)ready;
}

std::string Lower(std::string text) {
    // Taken as unsigned char because std::tolower is undefined for negative values.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

struct HttpGet::Transfer {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    // libcurl wants the easy handle taken out of the multi handle before either is cleaned up.
    ~Transfer() {
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
    }
};

bool HttpGet::IsLoopbackHost(const std::string& host) {
    const std::string name = Lower(host);
    if (name == "localhost" || name == "::1" || name == "[::1]") return true;
    // Only a real address in 127.0.0.0/8: a name that merely begins with "127." may lie anywhere.
    in_addr address{};
    return inet_pton(AF_INET, name.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

HttpGet::HttpGet(const std::string& url, Options options) : options_(options) {
    GlobalInit();
    std::string scheme, host;
    if (CURLU* parsed = curl_url()) {
        char* part = nullptr;
        if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
            if (curl_url_get(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) scheme = Lower(part), curl_free(part);
            if (curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) host = part, curl_free(part);
        }
        curl_url_cleanup(parsed);
    }
    // The scheme stays empty when the address cannot be parsed, so that case is refused here too,
    // with its own message.
    if (scheme != "https" && !(scheme == "http" && IsLoopbackHost(host))) {
        done_ = true;
        error_ = scheme.empty()
                     ? "not an address: " + url
                     : "refused: " + scheme + " to " + host + " (HTTPS only, plain HTTP to this machine only)";
        return;
    }
    transfer_ = std::make_unique<Transfer>();
    transfer_->multi = curl_multi_init();
    transfer_->easy = curl_easy_init();
    CURL* easy = transfer_->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Turns down an answer whose announced length is too large; the write callback counts the
    // bytes itself, for answers that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    // libcurl keeps this pointer, so the object must stay where it is; the deleted copy operations
    // see to that.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(
        easy, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* self) -> size_t {
            auto* request = static_cast<HttpGet*>(self);
            const size_t bytes = size * count;
            if (request->body_.size() + bytes > request->options_.maxBytes) {
                request->tooLarge_ = true;
                // Taking fewer bytes than offered makes libcurl abort the transfer.
                return 0;
            }
            request->body_.append(data, bytes);
            return bytes;
        });
    curl_multi_add_handle(transfer_->multi, easy);
    Poll();
}

HttpGet::~HttpGet() = default;

bool HttpGet::Poll() {
    if (done_) return true;
    int running = 0;
    curl_multi_perform(transfer_->multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(transfer_->multi, &left))
        if (message->msg == CURLMSG_DONE) {
            Finish(message->data.result);
            // Must leave the loop: Finish has released transfer_, which the loop condition would
            // use again.
            break;
        }
    return done_;
}

void HttpGet::Finish(int code) {
    done_ = true;
    curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status_);
    // Size is tested first, since the abort from the write callback would otherwise be reported as
    // a plain write error.
    if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED)
        error_ = "the answer is larger than " + std::to_string(options_.maxBytes) + " bytes";
    else if (code != CURLE_OK)
        error_ = curl_easy_strerror(static_cast<CURLcode>(code));
    else if (status_ >= 400)
        error_ = "HTTP " + std::to_string(status_);
    // A failed request leaves no partial answer or error page in the body.
    if (!error_.empty()) body_.clear();
    transfer_.reset();
}
