#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

// One request as the server got it.
struct TestRequest {
    std::string method;
    std::string path;                                 // without the query
    std::multimap<std::string, std::string> headers;  // names in lower case
    std::multimap<std::string, std::string> query;
    std::string body;

    // First value of the header (any case), empty when absent.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
};

struct TestResponse {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
};

// An HTTP server on 127.0.0.1 at an ephemeral port, running on its own thread for the life of the object.
// It serves in-memory files (GET and HEAD, single byte ranges), custom handlers, and faults on demand:
// stalls, transfers cut short and error statuses. Every request is recorded. All methods are thread-safe
// and may be called while requests are in flight.
class TestHttpServer final {
public:
    using Handler = std::function<TestResponse(const TestRequest&)>;

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by path (which starts with "/").
    std::string Url(const std::string& path) const;

    // Serves content at path. A "Range: bytes=a-b", "bytes=a-" or "bytes=-n" request gets 206 with
    // Content-Range (an end past the content is clipped); a range that starts past the end gets 416.
    void AddFile(const std::string& path, std::string content,
                 std::string contentType = "application/octet-stream");
    void RemoveFile(const std::string& path);

    // Answers requests to path (any method, or only the given one) through handler, which runs on the
    // server's thread. Handlers come before files; a method-specific one before an any-method one.
    void Handle(const std::string& path, Handler handler);
    void Handle(const std::string& method, const std::string& path, Handler handler);

    // Faults for a path (one at a time; a new one replaces the old), applied to files and handlers alike.
    // Holds the answer back for seconds, or, with afterBytes > 0, sends the headers and that many body
    // bytes and then holds the rest. Shutting the server down ends a stall at once.
    void Stall(const std::string& path, double seconds, size_t afterBytes = 0);
    // Announces the full Content-Length, sends only bytesSent body bytes and closes the connection.
    void CutShort(const std::string& path, size_t bytesSent);
    // Answers status with body instead of the content.
    void RespondStatus(const std::string& path, int status, std::string body = {});
    void ClearFault(const std::string& path);

    std::vector<TestRequest> Requests() const;
    std::vector<TestRequest> RequestsTo(const std::string& path) const;
    size_t RequestCount() const;
    void ClearRequests();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = -1;
};

}  // namespace testsupport
