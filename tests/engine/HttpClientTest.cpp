/*
 * Drives the HTTP client against a test server and checks what arrives on both sides. A test
 * registers paths or faults on the server, sends a request and then polls the client, since
 * callbacks run from polling and not from sending. Fetch wraps these steps for a single request;
 * the tests on aborts, callback timing and chained requests send and pump by hand. Two kinds of
 * failure are kept apart: an HTTP error carries a status from the server, while a network error
 * means that no complete answer came.
 */
#include "engine/HttpClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/Files.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"
#include "support/Pump.h"
#include "support/TestHttpServer.h"

using engine::HttpCallbacks;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResult;
using testsupport::PumpUntil;
using testsupport::TestHttpServer;

namespace {

// Bytes of every value, NUL included, in a pattern that shows misplaced pieces.
std::string Pattern(size_t n) {
    std::string out(n, '\0');
    // The multiplier alone repeats every 256 bytes, and a fragment of 10240 bytes is a multiple of
    // that, so swapped pieces would look alike. The i / 251 term breaks the repeat: byte 0 is 0,
    // but byte 256 is (7936 + 1) % 256 = 1.
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<char>((i * 31 + i / 251) % 256);
    return out;
}

// Gives each test its own log capture, server and client, and a blocking way to run one request.
class HttpClientTest : public ::testing::Test {
protected:
    // Sends and polls until the completion arrives; a missing completion fails the test.
    HttpResult Fetch(HttpRequest request, HttpCallbacks callbacks = {}, double maxSeconds = 5) {
        std::optional<HttpResult> result;
        // Replaces any completion callback the caller set; progress and fragment callbacks are
        // kept.
        callbacks.onComplete = [&](const HttpResult& r) { result = r; };
        client_.Send(std::move(request), std::move(callbacks));
        EXPECT_TRUE(PumpUntil(
            client_, [&] { return result.has_value(); }, maxSeconds))
            << "no completion";
        // A request must already be off the active list once its completion has run.
        EXPECT_FALSE(client_.Busy());
        // After a missing completion the caller gets a default result, so its own checks can go on
        // without reading an empty optional.
        return result.value_or(HttpResult{});
    }

    // Declared first and so destroyed last, which keeps it recording while the client and the
    // server shut down.
    engine::LogCapture log_;
    TestHttpServer server_;
    HttpClient client_;  // after the server: closes its connections first
};

TEST_F(HttpClientTest, GetDeliversBodyAndProgress) {
    const std::string content = Pattern(300 * 1024);
    server_.AddFile("/data.bin", content);
    std::vector<std::pair<int64_t, int64_t>> progress;
    HttpCallbacks callbacks;
    callbacks.onProgress = [&](int64_t received, int64_t total) { progress.emplace_back(received, total); };

    HttpResult r = Fetch(HttpRequest::Get(server_.Url("/data.bin")), std::move(callbacks));

    EXPECT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.status, 200);
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both 300 KiB binary strings on a
    // mismatch.
    EXPECT_TRUE(r.body == content);
    EXPECT_EQ(r.ContentLength(), static_cast<int64_t>(content.size()));
    ASSERT_FALSE(progress.empty());
    // The last report must be the complete one, with the total known.
    EXPECT_EQ(progress.back().first, 300 * 1024);
    EXPECT_EQ(progress.back().second, 300 * 1024);
    // Equal neighbours are allowed: a report may repeat the count but not go back.
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i].first, progress[i - 1].first);
}

TEST_F(HttpClientTest, PostCarriesBodyContentTypeAndHeaders) {
    // The handler wraps the body it received, so the reply shows that the body reached the server
    // whole: {"id":7} comes back as {"echo":{"id":7}}.
    server_.Handle("POST", "/api/login", [](const testsupport::TestRequest& req) {
        return testsupport::TestResponse{200, "{\"echo\":" + req.body + "}", "application/json", {}};
    });
    HttpRequest request = HttpRequest::Post(server_.Url("/api/login"), "{\"id\":7}", "application/json");
    request.headers = {{"X-Sign", "abc123"}, {"X-Time", "1700000000"}};

    HttpResult r = Fetch(request);

    EXPECT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.body, "{\"echo\":{\"id\":7}}");
    EXPECT_EQ(r.Header("Content-Type"), "application/json");
    auto got = server_.RequestsTo("/api/login");
    // ASSERT, because got[0] is read below.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].body, "{\"id\":7}");
    // Asked for in lower case, as header names in HTTP do not depend on case.
    EXPECT_EQ(got[0].Header("content-type"), "application/json");
    EXPECT_EQ(got[0].Header("X-Sign"), "abc123");
    EXPECT_EQ(got[0].Header("X-Time"), "1700000000");
}

TEST_F(HttpClientTest, HeadGivesLengthWithoutBody) {
    server_.AddFile("/bundle.ab", Pattern(12345));

    HttpResult r = Fetch(HttpRequest::Head(server_.Url("/bundle.ab")));

    EXPECT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.status, 200);
    // No body arrives to be counted, so the length can only come from the response header.
    EXPECT_EQ(r.ContentLength(), 12345);
    EXPECT_TRUE(r.body.empty());
    auto got = server_.RequestsTo("/bundle.ab");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "HEAD");
}

// One requested range and what must come of it. A to of -1 leaves the range open at the end. The
// expected bounds are those of the bytes served, which differ from the request when it reaches
// past the end of the file.
struct RangeCase {
    int64_t from;
    int64_t to;
    std::string header;  // what the server must see
    size_t expectFrom;
    size_t expectTo;  // inclusive
};

// Reuses the fixture with its server and client, and runs once per range.
class HttpRangeTest : public HttpClientTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(HttpRangeTest, StreamsFragmentsThatReassembleTheRange) {
    const RangeCase& c = GetParam();
    const std::string content = Pattern(100000);
    server_.AddFile("/big.bin", content);
    HttpRequest request = HttpRequest::Get(server_.Url("/big.bin"));
    request.rangeFrom = c.from;
    request.rangeTo = c.to;
    // An upper limit for one piece, not an exact size.
    request.fragmentSize = 10240;
    std::string assembled;
    size_t fragments = 0;
    HttpCallbacks callbacks;
    callbacks.onFragment = [&](std::string_view piece) {
        EXPECT_LE(piece.size(), 10240u);
        EXPECT_FALSE(piece.empty());
        assembled.append(piece);
        ++fragments;
    };

    HttpResult r = Fetch(request, std::move(callbacks));

    EXPECT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.status, 206);
    // Both bounds are inclusive, hence the + 1: 10 to 19 is 10 bytes.
    const std::string expected = content.substr(c.expectFrom, c.expectTo - c.expectFrom + 1);
    EXPECT_EQ(assembled.size(), expected.size());
    EXPECT_TRUE(assembled == expected);
    // Rounds up to the fewest pieces the limit allows: for 70000 bytes (70000 + 10239) / 10240 =
    // 7. More are accepted, since a piece may be smaller than the limit.
    EXPECT_GE(fragments, (expected.size() + 10239) / 10240);
    // Bytes handed to onFragment are not collected in the result as well.
    EXPECT_TRUE(r.body.empty());
    EXPECT_EQ(r.Header("Content-Range"),
              "bytes " + std::to_string(c.expectFrom) + "-" + std::to_string(c.expectTo) + "/100000");
    EXPECT_EQ(server_.Requests().at(0).Header("Range"), c.header);
}

// The cases are an open end, a short middle piece, an end past the 100000 bytes that the server
// pulls back to 99999, and the last byte alone.
INSTANTIATE_TEST_SUITE_P(Ranges, HttpRangeTest,
                         ::testing::Values(RangeCase{30000, -1, "bytes=30000-", 30000, 99999},
                                           RangeCase{10, 19, "bytes=10-19", 10, 19},
                                           RangeCase{0, 100000, "bytes=0-100000", 0, 99999},
                                           RangeCase{99999, -1, "bytes=99999-", 99999, 99999}));

TEST_F(HttpClientTest, RangePastTheEndIsAnHttpErrorAndNotStreamed) {
    server_.AddFile("/small.bin", Pattern(100));
    HttpRequest request = HttpRequest::Get(server_.Url("/small.bin"));
    // Positions run from 0 to 99, so 100 is the first one that cannot be served.
    request.rangeFrom = 100;
    std::string streamed;
    HttpCallbacks callbacks;
    callbacks.onFragment = [&](std::string_view piece) { streamed.append(piece); };

    HttpResult r = Fetch(request, std::move(callbacks));

    EXPECT_TRUE(r.isHttpError);
    EXPECT_FALSE(r.isNetworkError);
    EXPECT_EQ(r.status, 416);
    // The body of an error answer must not reach the fragment callback, or a caller would append
    // it to its data.
    EXPECT_TRUE(streamed.empty());
    // With status 416 this header has no range, only the real size after the slash.
    EXPECT_EQ(r.Header("Content-Range"), "bytes */100");
}

struct StatusCase {
    const char* name;
    int status;
};

class HttpStatusTest : public HttpClientTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(HttpStatusTest, ErrorStatusSetsHttpError) {
    const StatusCase& c = GetParam();
    server_.AddFile("/file.txt", "content");
    // A 404 comes from asking for a path that was never registered; the other codes are forced
    // onto an existing file.
    if (c.status != 404) server_.RespondStatus("/file.txt", c.status, "server says no");
    std::string path = c.status == 404 ? "/missing.txt" : "/file.txt";

    HttpResult r = Fetch(HttpRequest::Get(server_.Url(path)));

    EXPECT_TRUE(r.isHttpError);
    EXPECT_FALSE(r.isNetworkError);
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.status, c.status);
    // The message has to name the status code.
    EXPECT_NE(r.error.find(std::to_string(c.status)), std::string::npos) << r.error;
}

// The last argument takes the test names from the cases instead of numbering them; gtest accepts
// only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Statuses, HttpStatusTest,
                         ::testing::Values(StatusCase{"NotFound", 404}, StatusCase{"Forbidden", 403},
                                           StatusCase{"ServerError", 500}, StatusCase{"Unavailable", 503}),
                         [](const auto& info) { return std::string(info.param.name); });

// One way for an answer to break off, with the client limits meant to catch it. A time-out of 0
// marks a limit the case does not rely on.
struct FailureCase {
    const char* name;
    double stallSeconds;  // server holds the answer this long
    size_t afterBytes;    // body bytes sent before the stall or the cut
    bool cut;             // cut short instead of stalling
    double stallTimeout;  // client's stall time-out
    double timeout;       // client's whole-request time-out
};

class HttpFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailureTest, EndsInNetworkError) {
    const FailureCase& c = GetParam();
    server_.AddFile("/file.bin", Pattern(4000));
    if (c.cut)
        server_.CutShort("/file.bin", c.afterBytes);
    else
        server_.Stall("/file.bin", c.stallSeconds, c.afterBytes);
    HttpRequest request = HttpRequest::Get(server_.Url("/file.bin"));
    request.stallTimeoutSec = c.stallTimeout;
    request.timeoutSec = c.timeout;

    // The server stalls for 10 seconds and the client limits are 1 second, so a completion within
    // 4 seconds must come from the client giving up and not from a late answer.
    HttpResult r = Fetch(request, {}, 4);

    EXPECT_TRUE(r.isNetworkError);
    EXPECT_FALSE(r.Ok());
    EXPECT_FALSE(r.error.empty());
    // The partial body is still counted: 1000 bytes before a stall, 1500 before a cut, and 0 when
    // nothing was sent.
    EXPECT_EQ(r.bytesReceived, static_cast<int64_t>(c.afterBytes));
}

// The two stalls in mid-body differ only in which limit ends them: the stall time-out in one, the
// whole-request time-out in the other.
INSTANTIATE_TEST_SUITE_P(Failures, HttpFailureTest,
                         ::testing::Values(FailureCase{"StallBeforeAnswer", 10, 0, false, 1, 0},
                                           FailureCase{"StallMidBody", 10, 1000, false, 1, 0},
                                           FailureCase{"WholeRequestTimeOut", 10, 1000, false, 0, 1},
                                           FailureCase{"CutShort", 0, 1500, true, 0, 0},
                                           FailureCase{"CutBeforeBody", 0, 0, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, RefusedConnectionIsNetworkError) {
    // The URL outlives the block while its server does not, which leaves an address where nothing
    // listens.
    std::string url;
    {
        TestHttpServer gone;
        url = gone.Url("/x");
    }
    HttpRequest request = HttpRequest::Get(url);
    request.connectTimeoutSec = 2;

    HttpResult r = Fetch(request);

    EXPECT_TRUE(r.isNetworkError);
    EXPECT_FALSE(r.isHttpError);
    // No answer was received, so there is no status.
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpClientTest, AbortedRequestsRunNoCallbacks) {
    server_.Stall("/slow", 10);
    server_.AddFile("/stream.bin", Pattern(50000));
    // Stops after 2000 of 50000 bytes, so the request is still unfinished when its fragment
    // callback aborts it.
    server_.Stall("/stream.bin", 10, 2000);
    int calls = 0;
    HttpCallbacks counting;
    counting.onComplete = [&](const HttpResult&) { ++calls; };
    // Left uncounted, because progress may rightly be reported before an abort; calls counts
    // completions.
    counting.onProgress = [&](int64_t, int64_t) {};
    auto slow = client_.Send(HttpRequest::Get(server_.Url("/slow")), counting);
    auto early = client_.Send(HttpRequest::Get(server_.Url("/slow")), counting);
    client_.Abort(early);  // before any Poll

    // A fragment callback that aborts its own request.
    engine::RequestId stream = 0;
    // The fragment callback reads stream by reference, and stream gets its id only when Send
    // returns. That works because callbacks run from Poll and never inside Send.
    HttpCallbacks selfAbort = counting;
    size_t streamed = 0;
    selfAbort.onFragment = [&](std::string_view piece) {
        streamed += piece.size();
        client_.Abort(stream);
    };
    stream = client_.Send(HttpRequest::Get(server_.Url("/stream.bin")), selfAbort);

    // Waits until the server has seen a request to /slow, so that the abort below hits one in
    // flight and not one still waiting to start.
    ASSERT_TRUE(PumpUntil(
        client_, [&] { return streamed > 0 && server_.RequestsTo("/slow").size() >= 1; }, 3));
    EXPECT_TRUE(client_.IsActive(slow));
    EXPECT_FALSE(client_.IsActive(stream));
    client_.Abort(slow);
    client_.Abort(12345);  // unknown: ignored
    // Aborting takes effect at once, without another Poll.
    EXPECT_FALSE(client_.Busy());
    // Further polls give a late completion the chance to show up in calls.
    for (int i = 0; i < 20; ++i) client_.Poll();
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, AbortAllDropsEverything) {
    server_.Stall("/slow", 10);
    int calls = 0;
    // The braces fill HttpCallbacks in order: completion, progress, fragment.
    for (int i = 0; i < 3; ++i)
        client_.Send(HttpRequest::Get(server_.Url("/slow")), {[&](const HttpResult&) { ++calls; }, {}, {}});
    // One Poll lets the transfers begin, so AbortAll has running requests to drop.
    client_.Poll();
    EXPECT_EQ(client_.ActiveCount(), 3u);
    client_.AbortAll();
    EXPECT_EQ(client_.ActiveCount(), 0u);
    client_.Poll();
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, ReadsFilesByUrlAndByPlainPath) {
    testsupport::TempDir dir;
    const std::string content = Pattern(70000);
    // The space and the # matter: in a URL an unescaped # would start the fragment part and cut
    // the path short.
    const std::string path = dir / "shipped folder/Version #1.txt";
    ASSERT_TRUE(engine::Files::WriteBytesAtomic(path, content));
    std::string relative = std::filesystem::relative(path).string();
    ASSERT_FALSE(relative.empty());

    // The same file as a file URL, as an absolute path and relative to the working directory.
    for (const std::string& url : {HttpClient::NormalizeUrl(path), path, relative}) {
        SCOPED_TRACE(url);
        int64_t lastProgress = 0;
        HttpCallbacks callbacks;
        callbacks.onProgress = [&](int64_t received, int64_t) { lastProgress = received; };
        HttpResult r = Fetch(HttpRequest::Get(url), std::move(callbacks));
        EXPECT_TRUE(r.Ok()) << r.error;
        EXPECT_TRUE(r.body == content);
        EXPECT_EQ(lastProgress, static_cast<int64_t>(content.size()));
    }
    // The percent sign is escaped too, or it would read as the start of an escape; slashes stay. A
    // string that already has a scheme is left alone.
    EXPECT_EQ(HttpClient::NormalizeUrl("/a b/c%.txt"), "file:///a%20b/c%25.txt");
    EXPECT_EQ(HttpClient::NormalizeUrl("https://example.invalid/x"), "https://example.invalid/x");

    HttpResult missing = Fetch(HttpRequest::Get(dir / "nothing.txt"));
    EXPECT_TRUE(missing.isNetworkError);
}

TEST_F(HttpClientTest, CallbacksNeverRunInsideSend) {
    server_.AddFile("/a", "A");
    int calls = 0;
    HttpCallbacks counting{[&](const HttpResult&) { ++calls; }, [&](int64_t, int64_t) { ++calls; },
                           [&](std::string_view) { ++calls; }};
    // A range whose end lies before its start, so the request cannot be valid.
    HttpRequest badRange = HttpRequest::Get(server_.Url("/a"));
    badRange.rangeFrom = 10;
    badRange.rangeTo = 5;
    std::vector<HttpRequest> requests = {HttpRequest::Get(""), badRange, HttpRequest::Get("/no/such/file"),
                                         HttpRequest::Get(server_.Url("/a"))};
    std::vector<HttpResult> results;
    // Replaced before the first Send, so that results are stored as well as counted.
    counting.onComplete = [&](const HttpResult& r) {
        ++calls;
        results.push_back(r);
    };
    for (auto& request : requests) client_.Send(request, counting);
    // Even requests that can fail at once, such as the one with an empty URL, report later from
    // Poll.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(client_.ActiveCount(), requests.size());

    ASSERT_TRUE(PumpUntil(
        client_, [&] { return results.size() == requests.size(); }, 5));
    // Results are in order of completion, not of sending, so this relies on the three failures
    // finishing before the server's answer. Writing i + 1 < size() leaves out that last one.
    for (size_t i = 0; i + 1 < results.size(); ++i) {
        EXPECT_TRUE(results[i].isNetworkError) << results[i].url;
        EXPECT_FALSE(results[i].error.empty());
    }
    EXPECT_TRUE(results.back().Ok());
}

TEST_F(HttpClientTest, ThrowingCallbackIsLoggedAndOthersGoOn) {
    server_.AddFile("/a", "A");
    server_.AddFile("/b", "B");
    std::vector<std::string> bodies;
    // Throws from both progress and completion, so one request tests two places where the client
    // has to catch.
    client_.Send(HttpRequest::Get(server_.Url("/a")),
                 {[&](const HttpResult&) { throw std::runtime_error("completion blew up"); },
                  [&](int64_t, int64_t) { throw std::runtime_error("progress blew up"); },
                  {}});
    client_.Send(HttpRequest::Get(server_.Url("/b")),
                 {[&](const HttpResult& r) { bodies.push_back(r.body); }, {}, {}});

    // The client goes idle only if a request whose completion threw is still removed.
    ASSERT_TRUE(PumpUntil(
        client_, [&] { return !client_.Busy(); }, 5));
    EXPECT_EQ(bodies, std::vector<std::string>{"B"});
    EXPECT_TRUE(log_.Contains("completion blew up"));
    EXPECT_TRUE(log_.Contains("progress blew up"));

    // The client still works.
    HttpResult again = Fetch(HttpRequest::Get(server_.Url("/a")));
    EXPECT_EQ(again.body, "A");
}

// Sending from inside a completion adds a request while the client is still handling the finished
// one, and that must not disturb it.
TEST_F(HttpClientTest, CompletionMaySendTheNextRequest) {
    server_.AddFile("/first", "1");
    server_.AddFile("/second", "2");
    std::string second;
    client_.Send(HttpRequest::Get(server_.Url("/first")),
                 {[&](const HttpResult& r) {
                      // The first body is copied into the inner callback, because r is only a
                      // reference and the second answer comes in a later callback. The joined text
                      // is 12 only if both ran in order.
                      client_.Send(
                          HttpRequest::Get(server_.Url("/second")),
                          {[&, first = r.body](const HttpResult& r2) { second = first + r2.body; }, {}, {}});
                  },
                  {},
                  {}});

    ASSERT_TRUE(PumpUntil(
        client_, [&] { return !second.empty(); }, 5));
    EXPECT_EQ(second, "12");
}

}  // namespace
