/*
 * Runs HTTP and file transfers on one libcurl multi handle. Send configures a Transfer and stores
 * it by id; Poll lets curl move the transfers on, hands over fragments and progress through
 * Deliver, then ends finished, refused or stalled ones through Finish. While curl runs, its
 * callbacks only fill buffers in the Transfer; the user's callbacks follow after it returns. As
 * those may send or abort requests, the code keeps ids across them and looks each transfer up
 * again.
 */
#include "engine/HttpClient.h"

#include "engine/Engine.h"

#include <curl/curl.h>

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "engine/Log.h"

namespace engine {
namespace {

struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct SlistFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

bool CurlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool HasScheme(const std::string& url) {
    auto colon = url.find("://");
    if (colon == std::string::npos || colon == 0) return false;
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    return std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

// Curl reads 0 as "use the default", so a tiny positive time is raised to 1: 0.0002 s rounds to 0
// and becomes 1 ms, while 1.5 s gives 1500.
long Milliseconds(double seconds) {
    return seconds > 0 ? std::max(1L, std::lround(seconds * 1000)) : 0;
}

}  // namespace

// State of one request. Curl keeps raw pointers to this object and to its buffers, so it must stay
// at one address; the map holds it by unique_ptr, and moving that pointer does not move the
// object.
struct HttpClient::Transfer {
    RequestId id = 0;
    HttpRequest request;
    HttpCallbacks callbacks;
    std::unique_ptr<curl_slist, SlistFree> headerList;  // outlives the handle that points at it
    std::unique_ptr<CURL, EasyCleanup> easy;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HttpResult result;
    std::string statusLine;
    std::string pending;  // streamed bytes not yet handed over
    // Starting at -1 makes the first comparison in Deliver differ, so progress is reported once
    // even with 0 bytes received.
    int64_t reportedReceived = -1;
    int64_t reportedTotal = -1;
    std::chrono::steady_clock::time_point lastActivity = std::chrono::steady_clock::now();
    bool inMulti = false;
    CURLcode setupError = CURLE_OK;
    std::string failText;

    long CurrentStatus() const {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        t->lastActivity = std::chrono::steady_clock::now();
        t->result.bytesReceived += static_cast<int64_t>(n);
        if (t->callbacks.onFragment && t->CurrentStatus() < 400)
            t->pending.append(data, n);
        else
            t->result.body.append(data, n);
        return n;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        t->lastActivity = std::chrono::steady_clock::now();
        std::string_view line = Trim(std::string_view(data, n));
        if (line.substr(0, 5) == "HTTP/") {
            // A new answer (after a redirect or an interim reply) starts over.
            t->statusLine = std::string(line);
            t->result.headers.clear();
        } else if (auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
            std::string name = Lower(Trim(line.substr(0, colon)));
            std::string value(Trim(line.substr(colon + 1)));
            // emplace keeps an existing entry, so "Vary: a" followed by "vary: b" ends as "a, b"
            // under "vary".
            auto [it, added] = t->result.headers.emplace(name, value);
            if (!added) it->second += ", " + value;
        }
        return n;
    }
};

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::Head(std::string url) {
    HttpRequest r;
    r.method = "HEAD";
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}

std::string HttpResult::Header(std::string_view name) const {
    auto it = headers.find(Lower(name));
    return it == headers.end() ? std::string() : it->second;
}

bool HttpResult::HasHeader(std::string_view name) const {
    return headers.count(Lower(name)) != 0;
}

// The whole value must be one non-negative number: "120" gives 120, but a header sent twice is
// stored as "120, 120" and gives nullopt.
std::optional<int64_t> HttpResult::ContentLength() const {
    std::string text = Header("content-length");
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

HttpClient::HttpClient() {
    if (CurlReady()) multi_ = curl_multi_init();
    if (!multi_) Log::Error("HttpClient: the transport could not be started");
}

// Easy handles have to leave the multi handle before it is cleaned up, so the order matters. No
// completion callback runs for what is dropped.
HttpClient::~HttpClient() {
    AbortAll();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::string HttpClient::NormalizeUrl(const std::string& url) {
    if (url.empty() || HasScheme(url)) return url;
    std::error_code ec;
    auto absolute = std::filesystem::absolute(url, ec);
    std::string path = ec ? url : absolute.lexically_normal().string();
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

// A request with an empty URL or a bad range still gets an id and a place in the map. Poll finds
// it with inMulti false and reports setupError, so the caller handles it like any other failure.
RequestId HttpClient::Send(HttpRequest request, HttpCallbacks callbacks) {
    auto t = std::make_unique<Transfer>();
    t->id = nextId_++;
    t->request = std::move(request);
    t->callbacks = std::move(callbacks);
    t->result.id = t->id;
    t->result.url = t->request.url;
    const HttpRequest& r = t->request;
    RequestId id = t->id;

    auto fail = [&](CURLcode code, std::string text) {
        t->setupError = code;
        t->failText = std::move(text);
        transfers_.emplace(id, std::move(t));
        return id;
    };
    if (!multi_) return fail(CURLE_FAILED_INIT, "the transport is not available");
    if (r.url.empty()) return fail(CURLE_URL_MALFORMAT, "no URL");
    if (r.rangeFrom < 0 && r.rangeTo >= 0) return fail(CURLE_BAD_FUNCTION_ARGUMENT, "a range needs a start");
    if (r.rangeTo >= 0 && r.rangeTo < r.rangeFrom)
        return fail(CURLE_BAD_FUNCTION_ARGUMENT, "the range ends before it starts");
    t->easy.reset(curl_easy_init());
    if (!t->easy) return fail(CURLE_FAILED_INIT, "the transport could not make a request");

    CURL* e = t->easy.get();
    std::string url = NormalizeUrl(r.url);
    // Curl copies string options, so the local url and range may go out of scope; the post body
    // further down is the exception.
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Chipfall");
    if (r.followRedirects) {
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
        // Narrower than the list above: a server's redirect must not lead to a local file.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    }

    if (r.method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (r.method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
        if (r.method == "POST")
            curl_easy_setopt(e, CURLOPT_POST, 1L);
        else
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        // An empty POST needs the fields too, or curl would ask its read callback for a body. For
        // other verbs the fields make curl send a body, and CUSTOMREQUEST keeps the verb.
        if (r.method == "POST" || !r.body.empty()) {
            // Curl keeps this pointer without copying; the bytes live in t->request until the
            // transfer is destroyed. The explicit size allows NUL bytes in the body.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        }
    }

    curl_slist* list = nullptr;
    auto addHeader = [&](const std::string& line) {
        if (auto* next = curl_slist_append(list, line.c_str())) list = next;
    };
    if (!r.contentType.empty()) addHeader("Content-Type: " + r.contentType);
    // No waiting for "100 Continue" before a body goes out.
    if (!r.body.empty()) addHeader("Expect:");
    // Curl takes "Name:" as an order to leave the header out, so an empty value is written
    // "Name;", which sends the header blank.
    for (auto& [name, value] : r.headers) addHeader(value.empty() ? name + ";" : name + ": " + value);
    t->headerList.reset(list);
    if (list) curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);

    if (r.connectTimeoutSec > 0)
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(r.connectTimeoutSec));
    if (r.timeoutSec > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(r.timeoutSec));
    // The option takes whole seconds, so 2.3 becomes 3; Poll applies the unrounded time itself.
    if (r.stallTimeoutSec > 0) {
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME,
                         std::max(1L, static_cast<long>(std::ceil(r.stallTimeoutSec))));
    }
    std::string range;
    if (r.rangeFrom >= 0) {
        range =
            std::to_string(r.rangeFrom) + "-" + (r.rangeTo >= 0 ? std::to_string(r.rangeTo) : std::string());
        curl_easy_setopt(e, CURLOPT_RANGE, range.c_str());
    }

    if (CURLMcode mc = curl_multi_add_handle(static_cast<CURLM*>(multi_), e); mc != CURLM_OK)
        return fail(CURLE_FAILED_INIT, curl_multi_strerror(mc));
    t->inMulti = true;
    transfers_.emplace(id, std::move(t));
    return id;
}

HttpClient::Transfer* HttpClient::Find(RequestId id) {
    auto it = transfers_.find(id);
    return it == transfers_.end() ? nullptr : it->second.get();
}

// A Poll called from a callback returns at once, so the steps below never run nested inside
// themselves.
void HttpClient::Poll() {
    if (polling_ || !multi_) return;
    struct Reentry {
        bool& flag;
        explicit Reentry(bool& f) : flag(f) { flag = true; }
        ~Reentry() { flag = false; }
    } reentry(polling_);

    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);

    // Callbacks may erase entries, even the current one, which would break a loop over the map
    // itself.
    std::vector<RequestId> ids;
    ids.reserve(transfers_.size());
    for (auto& [id, t] : transfers_) ids.push_back(id);
    for (RequestId id : ids) Deliver(id);

    // Collect every finished transfer before any callback can abort one and free its handle.
    std::vector<std::pair<RequestId, int>> done;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (t) done.emplace_back(t->id, static_cast<int>(msg->data.result));
    }
    auto now = std::chrono::steady_clock::now();
    // No callback runs in this loop, so it can walk the map directly. A transfer already in done
    // keeps curl's own result and is not reported a second time as stalled.
    for (auto& [id, t] : transfers_) {
        if (!t->inMulti) {
            done.emplace_back(id, static_cast<int>(t->setupError));
        } else if (double stall = t->request.stallTimeoutSec;
                   stall > 0 && now - t->lastActivity >= std::chrono::duration<double>(stall) &&
                   std::none_of(done.begin(), done.end(), [&transfer = id](auto& d) { return d.first == transfer; })) {
            // The transport's own low-speed check averages over several seconds; this one is exact.
            t->failText = fmt::format("No data received for {:g} s", stall);
            done.emplace_back(id, static_cast<int>(CURLE_OPERATION_TIMEDOUT));
        }
    }
    for (auto& [id, code] : done) Finish(id, code);
}

// Runs from Poll and again from Finish, so the last bytes go out before completion. With
// fragmentSize 1000, 2500 pending bytes go out as 1000, 1000 and 500.
void HttpClient::Deliver(RequestId id) {
    Transfer* t = Find(id);
    if (!t) return;
    if (!t->pending.empty() && t->callbacks.onFragment) {
        // Moved to a local so that the pieces stay valid if the callback aborts the request.
        std::string data = std::move(t->pending);
        t->pending.clear();
        size_t step = t->request.fragmentSize > 0 ? t->request.fragmentSize : data.size();
        // A copy: the callback may abort the request and free the transfer while it runs.
        auto onFragment = t->callbacks.onFragment;
        std::string context = "HttpClient fragment " + t->request.url;
        for (size_t at = 0; at < data.size(); at += step) {
            std::string_view piece(data.data() + at, std::min(step, data.size() - at));
            Guarded([&] { onFragment(piece); }, context);
            // The callback may have aborted this request.
            t = Find(id);
            if (!t) return;
        }
    }
    if (!t->callbacks.onProgress || !t->easy) return;
    curl_off_t length = -1;
    curl_easy_getinfo(t->easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    int64_t total = length >= 0 ? static_cast<int64_t>(length) : -1;
    int64_t received = t->result.bytesReceived;
    if (received == t->reportedReceived && total == t->reportedTotal) return;
    t->reportedReceived = received;
    t->reportedTotal = total;
    auto onProgress = t->callbacks.onProgress;
    Guarded([&] { onProgress(received, total); }, "HttpClient progress " + t->request.url);
}

// The entry leaves the map before onComplete runs: IsActive is already false there, and aborting
// the same id does nothing. The local t keeps result alive for the callback.
void HttpClient::Finish(RequestId id, int code) {
    Deliver(id);
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    if (t->inMulti) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy.get());

    HttpResult& result = t->result;
    if (t->easy) result.status = t->CurrentStatus();
    auto curlCode = static_cast<CURLcode>(code);
    if (curlCode != CURLE_OK) {
        result.isNetworkError = true;
        // The text set by this class wins, then curl's detailed message, then the generic one for
        // the code.
        if (!t->failText.empty())
            result.error = t->failText;
        else if (t->errorBuffer[0] != '\0')
            result.error = t->errorBuffer;
        else
            result.error = curl_easy_strerror(curlCode);
    }
    // Both flags can be set, as when a 404 answer is cut short; the network error's text is then
    // kept.
    if (result.status >= 400) {
        result.isHttpError = true;
        if (result.error.empty())
            result.error = t->statusLine.empty() ? "HTTP " + std::to_string(result.status) : t->statusLine;
    }
    if (t->callbacks.onComplete) {
        auto onComplete = std::move(t->callbacks.onComplete);
        Guarded([&] { onComplete(result); }, "HttpClient completion " + t->request.url);
    }
}

// The easy handle is taken out of the multi handle first because erasing the entry frees it.
void HttpClient::Abort(RequestId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    if (it->second->inMulti) curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy.get());
    transfers_.erase(it);
}

void HttpClient::AbortAll() {
    while (!transfers_.empty()) Abort(transfers_.begin()->first);
}

// The engine may be gone by now, so the client is reached only while one is current.
HttpRequestScope::~HttpRequestScope() {
    if (id_ != 0 && Engine::HasCurrent()) Engine::Current().Http().Abort(id_);
}

}  // namespace engine
