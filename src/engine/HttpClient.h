#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Names one request of an HttpClient; 0 names none.
using RequestId = uint64_t;

struct HttpRequest {
    std::string method = "GET";  // GET, POST, HEAD or any other verb
    // http(s)://, file:// or a plain file-system path (read as a file:// URL).
    std::string url;
    std::string body;
    std::string contentType;  // sent as Content-Type when not empty
    std::vector<std::pair<std::string, std::string>> headers;
    double connectTimeoutSec = 0;  // 0: the transport's default
    double timeoutSec = 0;         // whole request; 0: none
    // Fail when no byte arrives for this long, from the start or since the last byte; 0: never.
    double stallTimeoutSec = 0;
    // Byte range: rangeFrom >= 0 asks for "bytes=rangeFrom-", and with rangeTo >= 0 up to rangeTo inclusive.
    int64_t rangeFrom = -1;
    int64_t rangeTo = -1;
    // With a fragment callback: the largest fragment handed over at once; 0: whatever has arrived.
    size_t fragmentSize = 0;
    bool followRedirects = true;

    static HttpRequest Get(std::string url);
    static HttpRequest Head(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
};

struct HttpResult {
    RequestId id = 0;
    std::string url;
    // The transfer failed: no connection, unknown host, time-out, stall, cut short, unreadable file.
    bool isNetworkError = false;
    // The server answered with a status of 400 or more.
    bool isHttpError = false;
    long status = 0;  // 0 when no HTTP answer came (and for file:// URLs)
    std::string error;
    // The bytes received; for a streamed request only an error answer's bytes (the rest went to the
    // fragments).
    std::string body;
    // Headers of the final answer, names in lower case; repeated headers are joined with ", ".
    std::map<std::string, std::string> headers;
    int64_t bytesReceived = 0;

    bool Ok() const { return !isNetworkError && !isHttpError; }
    // Case-insensitive; empty when absent.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
    std::optional<int64_t> ContentLength() const;
};

struct HttpCallbacks {
    // Called once when the request ends, unless it was aborted.
    std::function<void(const HttpResult&)> onComplete;
    // Bytes received so far and the expected total (-1 while unknown).
    std::function<void(int64_t received, int64_t total)> onProgress;
    // When set, the body of a successful answer is handed over here in order as it arrives instead of
    // being kept in the result. Answers with a status of 400 or more are never streamed.
    std::function<void(std::string_view fragment)> onFragment;
};

// HTTP and file transfers without threads of their own: Poll, once per frame, moves every transfer on
// without waiting and runs the callbacks. Callbacks only ever run inside Poll, never inside Send, and may
// send or abort requests. Certificates are verified.
class HttpClient final {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RequestId Send(HttpRequest request, HttpCallbacks callbacks = {});
    void Poll();

    bool Busy() const { return !transfers_.empty(); }
    size_t ActiveCount() const { return transfers_.size(); }
    bool IsActive(RequestId id) const { return transfers_.count(id) != 0; }
    // Drops the request; none of its callbacks runs afterwards. Unknown ids are ignored.
    void Abort(RequestId id);
    void AbortAll();

    // The URL a request should use for a url given as a plain path (other URLs come back as they are).
    static std::string NormalizeUrl(const std::string& url);

private:
    struct Transfer;

    void Deliver(RequestId id);
    void Finish(RequestId id, int code);
    Transfer* Find(RequestId id);

    void* multi_ = nullptr;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    RequestId nextId_ = 1;
    bool polling_ = false;
};

// Aborts a request of the engine's client when it goes out of scope, e.g. when the routine that
// waits for the request dies with its host (its frame, and the scope in it, are destroyed).
// Aborting a request that already ended does nothing.
class HttpRequestScope final {
public:
    explicit HttpRequestScope(RequestId id) : id_(id) {}
    ~HttpRequestScope();
    HttpRequestScope(const HttpRequestScope&) = delete;
    HttpRequestScope& operator=(const HttpRequestScope&) = delete;
    RequestId Id() const { return id_; }

private:
    RequestId id_;
};

}  // namespace engine
