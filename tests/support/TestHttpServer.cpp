/*
 * Answers HTTP requests from tables of files, handlers and faults that a test can change at any
 * time. Each request goes through Impl::Serve on a library thread: it is recorded, its fault,
 * handler and file are copied out under the mutex, and the answer is then built from those copies
 * without the lock. Stalls wait on a condition variable that the destructor signals, so a held
 * answer can't block the shutdown. The public methods only lock the same mutex and read or edit
 * the tables.
 */
#include "support/TestHttpServer.h"

// The installed library is built with these; its types must be seen the same way here.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testsupport {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct File {
    std::string content;
    std::string contentType;
};

// The kind decides which fields count: Stall reads seconds and bytes, CutShort reads bytes, Status
// reads status and body.
struct Fault {
    enum class Kind { Stall, CutShort, Status } kind = Kind::Status;
    double seconds = 0;
    size_t bytes = 0;
    int status = 0;
    std::string body;
};

struct Range {
    size_t from = 0;
    size_t to = 0;  // inclusive
};

// Parses a single "bytes=" range against size; nullopt when unsatisfiable or malformed.
std::optional<Range> ParseRange(const std::string& header, size_t size) {
    const std::string prefix = "bytes=";
    if (header.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    std::string value = header.substr(prefix.size());
    auto dash = value.find('-');
    // A list of ranges is turned down as a whole, so the caller answers it with 416 just like a
    // malformed one.
    if (dash == std::string::npos || value.find(',') != std::string::npos) return std::nullopt;
    std::string first = value.substr(0, dash), last = value.substr(dash + 1);
    // The digit check comes first because stoull alone would accept leading blanks, a sign or
    // trailing text.
    auto number = [](const std::string& s) -> std::optional<size_t> {
        if (s.empty() || !std::all_of(s.begin(), s.end(),
                                      [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            return std::nullopt;
        return static_cast<size_t>(std::stoull(s));
    };
    // With 10 bytes of content, "bytes=-3" gives 7 to 9, and "bytes=-20" is clipped to 0 to 9.
    if (first.empty()) {  // suffix: the last n bytes
        auto n = number(last);
        if (!n || *n == 0 || size == 0) return std::nullopt;
        size_t count = std::min(*n, size);
        return Range{size - count, size - 1};
    }
    auto from = number(first);
    // A start equal to size is already past the last byte, so empty content has no valid start at
    // all.
    if (!from || *from >= size) return std::nullopt;
    size_t to = size - 1;
    if (!last.empty()) {
        auto end = number(last);
        if (!end || *end < *from) return std::nullopt;
        // With 10 bytes of content, "bytes=4-99" becomes 4 to 9; "bytes=4-" keeps the default end
        // and gives the same.
        to = std::min(*end, size - 1);
    }
    return Range{*from, to};
}

}  // namespace

std::string TestRequest::Header(std::string_view name) const {
    // Serve stores the names in lower case, so lowering the wanted name is enough to make the
    // lookup ignore case.
    auto it = headers.find(Lower(name));
    return it == headers.end() ? std::string() : it->second;
}

bool TestRequest::HasHeader(std::string_view name) const {
    return headers.count(Lower(name)) != 0;
}

struct TestHttpServer::Impl {
    httplib::Server server;
    std::thread thread;

    // Guards all the fields below it, and is also the mutex stopSignal waits with.
    mutable std::mutex mutex;
    std::condition_variable stopSignal;
    bool stopping = false;
    std::map<std::string, File> files;
    std::map<std::pair<std::string, std::string>, Handler> handlers;  // (method or "", path)
    std::map<std::string, Fault> faults;
    std::vector<TestRequest> requests;

    // Waits up to seconds; false when the server is shutting down.
    bool Hold(double seconds) {
        // The wait releases the mutex, so other requests and the test's own calls go on during a
        // stall. wait_for returns the predicate's value, hence the negation: a plain timeout gives
        // true, a shutdown false.
        std::unique_lock lock(mutex);
        return !stopSignal.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return stopping; });
    }

    void Serve(const httplib::Request& req, httplib::Response& res) {
        // Ranges are answered here, not by the library.
        const_cast<httplib::Request&>(req).ranges.clear();

        TestRequest record;
        record.method = req.method;
        record.path = req.path;
        for (auto& [name, value] : req.headers) record.headers.emplace(Lower(name), value);
        for (auto& [name, value] : req.params) record.query.emplace(name, value);
        record.body = req.body;

        std::optional<Fault> fault;
        std::optional<File> file;
        Handler handler;
        {
            // Everything needed is copied here and the lock dropped before the answer is built. A
            // handler may therefore call back into the server, which would deadlock on this
            // non-recursive mutex if it were still held.
            std::lock_guard lock(mutex);
            // Recorded before any fault is applied, so stalled and failed requests are counted
            // too, and already while they are being held.
            requests.push_back(record);
            if (auto it = faults.find(req.path); it != faults.end()) fault = it->second;
            // The lookup uses the method as sent: a HEAD request doesn't find a handler registered
            // for "GET", only one for "HEAD" or for any method.
            if (auto it = handlers.find({req.method, req.path}); it != handlers.end())
                handler = it->second;
            else if (auto any = handlers.find({"", req.path}); any != handlers.end())
                handler = any->second;
            if (auto it = files.find(req.path); it != files.end()) file = it->second;
        }

        if (fault && fault->kind == Fault::Kind::Status) {
            res.status = fault->status;
            res.set_content(fault->body, "text/plain");
            return;
        }
        // A stall with no byte count waits before anything is sent, then falls through to the
        // normal answer. A shutdown during the wait ends it with 503.
        if (fault && fault->kind == Fault::Kind::Stall && fault->bytes == 0 && !Hold(fault->seconds)) {
            res.status = 503;
            return;
        }

        TestResponse answer;
        if (handler) {
            try {
                answer = handler(record);
            } catch (const std::exception& e) {
                // An exception from a handler becomes a 500 whose body is its message, so the test
                // sees the cause in the response.
                answer = TestResponse{500, e.what(), "text/plain", {}};
            }
        } else if (file) {
            answer.contentType = file->contentType;
            std::string range = req.get_header_value("Range");
            if (range.empty()) {
                // Moving is fine because file is this request's own copy; the table keeps its
                // content.
                answer.body = std::move(file->content);
            } else if (auto r = ParseRange(range, file->content.size())) {
                // The end is inclusive, hence the + 1: "bytes=2-5" of 10 bytes sends 4 bytes and
                // "Content-Range: bytes 2-5/10".
                answer.status = 206;
                answer.body = file->content.substr(r->from, r->to - r->from + 1);
                answer.headers.emplace_back("Content-Range", "bytes " + std::to_string(r->from) + "-" +
                                                                 std::to_string(r->to) + "/" +
                                                                 std::to_string(file->content.size()));
            } else {
                answer.status = 416;
                answer.body.clear();
                answer.headers.emplace_back("Content-Range",
                                            "bytes */" + std::to_string(file->content.size()));
            }
            answer.headers.emplace_back("Accept-Ranges", "bytes");
        } else {
            answer.status = 404;
            answer.body = "not found";
        }

        res.status = answer.status;
        for (auto& [name, value] : answer.headers) res.set_header(name, value);
        // Only faults that strike in the middle of the body need the provider below. HEAD has no
        // body to interrupt, so it takes the plain way.
        bool slowBody = fault && ((fault->kind == Fault::Kind::Stall && fault->bytes > 0) ||
                                  fault->kind == Fault::Kind::CutShort);
        if (!slowBody || req.method == "HEAD") {
            res.set_content(answer.body, answer.contentType);
            return;
        }
        // The provider runs after Serve has returned, so the body is shared with the lambda rather
        // than left on the stack.
        auto body = std::make_shared<std::string>(std::move(answer.body));
        Fault f = *fault;
        // Giving the full size up front announces the whole length even when the body is later
        // cut.
        res.set_content_provider(body->size(), answer.contentType,
                                 [this, body, f](size_t offset, size_t length, httplib::DataSink& sink) {
                                     // With a 10-byte body and bytes = 4, a call for 0 to 10
                                     // writes 4 bytes, then either fails or holds and writes the
                                     // other 6. If bytes reaches the body size, the split is the
                                     // end and the whole body goes out without a fault.
                                     size_t split = std::min(f.bytes, body->size());
                                     size_t end = offset + length;
                                     if (offset < split) {
                                         size_t upTo = std::min(split, end);
                                         sink.write(body->data() + offset, upTo - offset);
                                         offset = upTo;
                                     }
                                     // The library may ask for the body in pieces; one that ends
                                     // at or before the split is complete here.
                                     if (offset >= end) return true;
                                     // Past the split point.
                                     if (f.kind == Fault::Kind::CutShort) return false;
                                     // Returning false on shutdown breaks the transfer off instead
                                     // of finishing it.
                                     if (!Hold(f.seconds)) return false;
                                     sink.write(body->data() + offset, end - offset);
                                     return true;
                                 });
    }
};

TestHttpServer::TestHttpServer() : impl_(std::make_unique<Impl>()) {
    auto serve = [this](const httplib::Request& req, httplib::Response& res) { impl_->Serve(req, res); };
    auto& s = impl_->server;
    s.Get(".*", serve);
    s.Post(".*", serve);
    s.Put(".*", serve);
    s.Patch(".*", serve);
    s.Delete(".*", serve);
    s.Options(".*", serve);
    // Idle keep-alive connections must not hold up the shutdown.
    s.set_keep_alive_timeout(1);
    // Binding apart from listening makes the port known before the thread starts, so Port and Url
    // work as soon as the constructor returns.
    port_ = s.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test server: cannot bind 127.0.0.1");
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // stop() only works once the accept loop runs.
    for (int i = 0; i < 5000 && !impl_->server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The order matters. The flag is set under the mutex so that a waiter between its check and its
// sleep can't miss the signal; held requests are woken before the join, which would otherwise sit
// out their full stall. Impl is freed only after the thread has ended.
TestHttpServer::~TestHttpServer() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->stopSignal.notify_all();
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

std::string TestHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void TestHttpServer::AddFile(const std::string& path, std::string content, std::string contentType) {
    std::lock_guard lock(impl_->mutex);
    impl_->files[path] = File{std::move(content), std::move(contentType)};
}

void TestHttpServer::RemoveFile(const std::string& path) {
    std::lock_guard lock(impl_->mutex);
    impl_->files.erase(path);
}

void TestHttpServer::Handle(const std::string& path, Handler handler) {
    // The empty method is the key Serve falls back to when no handler matches the exact method.
    Handle("", path, std::move(handler));
}

void TestHttpServer::Handle(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->handlers[{method, path}] = std::move(handler);
}

void TestHttpServer::Stall(const std::string& path, double seconds, size_t afterBytes) {
    std::lock_guard lock(impl_->mutex);
    impl_->faults[path] = Fault{Fault::Kind::Stall, seconds, afterBytes, 0, {}};
}

void TestHttpServer::CutShort(const std::string& path, size_t bytesSent) {
    std::lock_guard lock(impl_->mutex);
    impl_->faults[path] = Fault{Fault::Kind::CutShort, 0, bytesSent, 0, {}};
}

void TestHttpServer::RespondStatus(const std::string& path, int status, std::string body) {
    std::lock_guard lock(impl_->mutex);
    impl_->faults[path] = Fault{Fault::Kind::Status, 0, 0, status, std::move(body)};
}

void TestHttpServer::ClearFault(const std::string& path) {
    std::lock_guard lock(impl_->mutex);
    // A request that has already copied the fault keeps it: a running stall is not cut short by
    // this.
    impl_->faults.erase(path);
}

std::vector<TestRequest> TestHttpServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    // Returns a copy, so the caller can walk it while new requests are being recorded.
    return impl_->requests;
}

std::vector<TestRequest> TestHttpServer::RequestsTo(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    std::vector<TestRequest> out;
    for (auto& r : impl_->requests)
        if (r.path == path) out.push_back(r);
    return out;
}

size_t TestHttpServer::RequestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests.size();
}

void TestHttpServer::ClearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->requests.clear();
}

}  // namespace testsupport
