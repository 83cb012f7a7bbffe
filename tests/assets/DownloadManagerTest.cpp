/*
 * Checks two ways of getting files: routines that fetch whole files into a folder, singly or as a
 * batch, and a queue of digest-checked downloads that resume from a ".temp" file. Every test sets
 * up files and faults on a local HTTP server, starts the work, steps frames until a completion
 * counter moves, and then compares disk contents, requests and log lines. A few extra frames are
 * often stepped after completion to catch a second callback. The manager and its stall limit are
 * shared by all tests, so counters such as downloadThreads must be back at zero when the work
 * ends.
 */
#include "assets/DownloadManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/FilePathTools.h"
#include "assets/ProgressInfo.h"
#include "core/GameConfig.h"
#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/HttpClient.h"
#include "support/EngineFixture.h"
#include "support/Pump.h"
#include "support/TestHttpServer.h"

using engine::Files;
using Framework::Asset::DownloadInfo;
using Framework::Asset::DownloadManager;
using Framework::Asset::DownloadResult;
using Framework::Asset::FilePathTools;
using testsupport::TestHttpServer;

namespace {

// Bytes of every value, NUL included, in a pattern that shows misplaced pieces.
std::string Pattern(size_t n, unsigned seed = 7) {
    // Steps of 31 pass through all 256 byte values before repeating, and i / 251 shifts the
    // pattern so that it does not line up with blocks of 256. With seed 7, byte 0 is 7 and byte 1
    // is 38, while byte 256 is 8 and not 7 again. A piece written at the wrong offset therefore
    // changes the content.
    std::string out(n, '\0');
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<char>((i * 31 + i / 251 + seed) % 256);
    return out;
}

class DownloadManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameConfig::Inst()->DebugEnable = true;
        // One second is shorter than the 5 used for stalls on the server, so a stalled fetch ends
        // through the client's own limit, and within the 5 seconds that RunUntil allows by
        // default.
        DownloadManager::fetchStallSeconds = 1;
    }
    void TearDown() override {
        // The limit is a static member, so it is set back for the tests that follow.
        DownloadManager::fetchStallSeconds = 20;
        EngineTest::TearDown();
    }

    // Steps frames until done holds, for a few seconds of real time at most.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 5) {
        return testsupport::PumpUntil([&] { StepFrames(1); }, done, maxSeconds);
    }

    static DownloadManager* Manager() { return DownloadManager::Inst(); }
    static std::string Persistent(const std::string& name) {
        return FilePathTools::persistentDataPath_Platform() + "/" + name;
    }

    // Counts log entries, not occurrences: an entry that holds the text twice adds one. Tests use
    // it where the number of tries matters and Contains would accept any number.
    size_t CountLogs(const std::string& part) const {
        size_t n = 0;
        for (auto& text : log_->Texts()) n += text.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    // The queue asks for the size with HEAD before it downloads with GET, so the method has to be
    // filtered or each try would show up twice. The list keeps the order of the requests, which
    // lets a test follow how a download resumed.
    std::vector<std::string> RangesAskedFor(const std::string& path) const {
        std::vector<std::string> ranges;
        for (auto& r : server_.RequestsTo(path))
            if (r.method == "GET") ranges.push_back(r.Header("Range"));
        return ranges;
    }

    // Each try of a queued download makes one HEAD request, so this number is also the number of
    // tries that reached the server. It checks along the way that the size is asked for without a
    // Range header.
    size_t HeadsTo(const std::string& path) const {
        size_t n = 0;
        for (auto& r : server_.RequestsTo(path)) {
            if (r.method != "HEAD") continue;
            EXPECT_FALSE(r.HasHeader("Range"));
            ++n;
        }
        return n;
    }

    // Queues name from url; completions are counted in calls.
    std::shared_ptr<DownloadInfo> Queue(const std::string& name, const std::string& url,
                                        const std::string& md5, int* calls) {
        // The url is filled in after the info has been queued, which works because downloads start
        // from the frame step and not inside this call. Set it before stepping a frame. The
        // callback keeps the raw pointer, so the counter has to outlive the download.
        auto info = Manager()->DownloadInSeconds(name, md5, [calls](DownloadInfo&) { ++*calls; });
        info->url = url;
        return info;
    }

    TestHttpServer server_;
};

TEST(DownloadManagerProgressInfo, ProgressFollowsTheCurrentFile) {
    ProgressInfo p;
    EXPECT_FLOAT_EQ(p.progress(), 1) << "a pass without files is complete";
    p.totalCount = 3;
    // With three files and nothing loaded yet, the value is 0.03 and not 0. At a curProgress of
    // 0.5 it is 0.5, not a share of the three files.
    EXPECT_FLOAT_EQ(p.progress(), 0.03f);
    p.curProgress = 0.5f;
    EXPECT_FLOAT_EQ(p.progress(), 0.5f);

    p.set_curIndexDone(true);
    p.set_curIndex(0);
    EXPECT_TRUE(p.curIndexDone()) << "the same index keeps its state";
    p.set_curIndex(2);
    EXPECT_FALSE(p.curIndexDone());

    p.set_curIndexDone(true);
    p.start = p.sucess = p.fail = true;
    // Reset() goes from index 2 to 0, and it is this change of index that clears the done flag.
    // When the index is 0 already the flag survives, as the end of the test shows, so a caller
    // that reuses an object on its first file must clear the flag itself.
    p.Reset();
    EXPECT_EQ(p.curIndex(), 0);
    EXPECT_FALSE(p.curIndexDone());
    EXPECT_FALSE(p.start || p.sucess || p.fail);
    EXPECT_EQ(p.totalCount, 0);
    EXPECT_FLOAT_EQ(p.curProgress, 0);

    p.set_curIndexDone(true);
    p.Reset();
    EXPECT_TRUE(p.curIndexDone()) << "the index was already 0";
}

TEST_F(DownloadManagerTest, WholeFileFetchWritesTheBytesFromEveryKindOfSource) {
    // 100 * 1024 + 7 is 102407, the length expected in the log line below. The odd 7 bytes keep
    // the size from being a multiple of any likely buffer size.
    const std::string content = Pattern(100 * 1024 + 7);
    server_.AddFile("/bundles/ui/main", content);
    const std::string local = *temp_ / "shipped/ui/main";
    ASSERT_TRUE(Files::WriteBytesAtomic(local, content));
    // The same content is offered through HTTP, through a local path turned into a url, and as a
    // bare path. Each goes to its own destination folder, so no turn can pass on a file left by
    // the one before.
    const std::vector<std::string> urls = {server_.Url("/bundles/ui/main"),
                                           engine::HttpClient::NormalizeUrl(local), local};

    for (size_t i = 0; i < urls.size(); ++i) {
        SCOPED_TRACE(urls[i]);
        log_->Clear();
        const std::string dest = *temp_ / ("dest" + std::to_string(i));
        auto progress = std::make_shared<ProgressInfo>();
        int completed = 0;
        Manager()->StartRoutine(
            Manager()->DownLoadFile("ui/main", urls[i], dest, progress, [&] { ++completed; }));
        EXPECT_EQ(completed, 0) << "nothing ends inside the start call";

        ASSERT_TRUE(RunUntil([&] { return completed > 0; }));
        // Five more frames give a routine that reports twice the chance to do so before the count
        // is compared with 1.
        StepFrames(5);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(Files::ReadBytes(dest + "/ui/main"), content);
        EXPECT_TRUE(progress->curIndexDone());
        EXPECT_FLOAT_EQ(progress->curProgress, 1);
        EXPECT_TRUE(log_->Contains("[I]> DownloadManager.DownLoadFile(filePath):" + urls[i]));
        EXPECT_TRUE(
            log_->Contains("[I]> DownLoadManager: DownLoadFile : create fold " + dest + "/ui sucess"));
        EXPECT_TRUE(
            log_->Contains("[I]> DownLoadManager: DownLoadFile :write sucess: ui/main,length:102407"));
        EXPECT_TRUE(log_->Contains("[I]> DownLoadManager: DownLoadFile: complete copy:" + dest + "/ui/main"));
    }
}

TEST_F(DownloadManagerTest, WholeFileFetchFailuresEndInTheErrorPath) {
    // A null fault means that the server behaves normally and the row fails because of its name
    // alone.
    struct Case {
        std::string label, fileName;
        std::function<void(TestHttpServer&)> fault;
        std::string errorLog;
    };
    const std::vector<Case> cases = {
        {"not found", "missing.bin", nullptr, "[E]> DownLoadFile: copy error:"},
        {"stalled", "file.bin", [](TestHttpServer& s) { s.Stall("/b/file.bin", 5); },
         "[E]> DownLoadFile: copy error:"},
        {"stalled mid-body", "file.bin", [](TestHttpServer& s) { s.Stall("/b/file.bin", 5, 1000); },
         "[E]> DownLoadFile: copy error:"},
        {"cut short", "file.bin", [](TestHttpServer& s) { s.CutShort("/b/file.bin", 1000); },
         "[E]> DownLoadFile: copy error:"},
        {"name outside the folder", "../file.bin", nullptr,
         "[E]> DownLoadFile: refused file name :../file.bin"},
        {"absolute name", "/tmp/file.bin", nullptr, "[E]> DownLoadFile: refused file name :/tmp/file.bin"},
    };
    // Both paths exist on the server, so "../file.bin" would find something to fetch if the name
    // were let through. The row for a file that is not found needs no entry here.
    server_.AddFile("/b/file.bin", Pattern(50000));
    server_.AddFile("/file.bin", Pattern(50000));

    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        log_->Clear();
        server_.ClearRequests();
        // Several rows set a fault on the same path, so the previous one has to be cleared before
        // the next is applied.
        server_.ClearFault("/b/file.bin");
        if (c.fault) c.fault(server_);
        // The destination is one level below the folder that is listed at the end of the loop. A
        // file written through "../" would land in "dest" and be found there.
        const std::string dest = *temp_ / "dest/inner";
        auto progress = std::make_shared<ProgressInfo>();
        // The flag starts as true so that the check for false proves that a failed fetch clears
        // it. The completion callback runs on failure too; this flag is how the caller tells the
        // two outcomes apart.
        progress->set_curIndexDone(true);
        int completed = 0;
        Manager()->StartRoutine(Manager()->DownLoadFile(c.fileName, server_.Url("/b/" + c.fileName), dest,
                                                        progress, [&] { ++completed; }));

        ASSERT_TRUE(RunUntil([&] { return completed > 0; }));
        StepFrames(5);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(progress->curIndexDone());
        EXPECT_TRUE(log_->ContainsSubstring(c.errorLog));
        EXPECT_TRUE(Files::ListFiles(*temp_ / "dest", true).empty()) << "nothing is written";
    }
    EXPECT_TRUE(server_.RequestsTo("/file.bin").empty()) << "a refused name is never fetched";
}

TEST_F(DownloadManagerTest, StoppingTheFetchAbortsItsRequest) {
    server_.AddFile("/slow", "x");
    server_.Stall("/slow", 5);
    // The limit is raised from the 1 second of SetUp, so the request cannot end through its own
    // timeout here. If it is gone after the stop, stopping the routine is what ended it.
    DownloadManager::fetchStallSeconds = 20;
    int completed = 0;
    auto handle = Manager()->StartRoutine(Manager()->DownLoadFile(
        "slow", server_.Url("/slow"), *temp_ / "dest", nullptr, [&] { ++completed; }));
    StepFrames(3);
    ASSERT_EQ(GetEngine().Http().ActiveCount(), 1u);

    Manager()->StopRoutine(handle);
    StepFrames(1);
    EXPECT_EQ(GetEngine().Http().ActiveCount(), 0u);
    // A stopped routine does not report completion, so code that waits for the callback must not
    // be left waiting after StopRoutine.
    EXPECT_EQ(completed, 0);
}

TEST_F(DownloadManagerTest, BatchCopyReplacesTheDestinationWithTheListedFiles) {
    const std::string source = FilePathTools::streamingAssetsPath_Platform();
    const std::string dest = FilePathTools::persistentDataPath_Platform();
    const std::vector<std::string> names = {"ui/main", "tables/level/t1", "Version.txt"};
    // The files differ in size (3000, 3001 and 3002 bytes) and in seed, so one file copied under
    // another's name would be noticed.
    for (size_t i = 0; i < names.size(); ++i)
        ASSERT_TRUE(
            Files::WriteBytesAtomic(source + "/" + names[i], Pattern(3000 + i, static_cast<unsigned>(i))));
    // Stale content is placed at the top level, in a nested folder, and under a name that is also
    // in the list. The first two must vanish and the third must be replaced.
    ASSERT_TRUE(Files::WriteTextAtomic(dest + "/stale.bin", "old"));
    ASSERT_TRUE(Files::WriteTextAtomic(dest + "/old/sub/x.bin", "old"));
    ASSERT_TRUE(Files::WriteTextAtomic(dest + "/ui/main", "old"));

    int completed = 0;
    DownloadManager::DownloadBatchFiles(source, dest, names, [&] { ++completed; });
    // The destination is emptied inside the call itself, before a frame has run. A caller must not
    // need anything from that folder once it has asked for the copy.
    EXPECT_FALSE(Files::FileExists(dest + "/stale.bin")) << "emptied before anything is fetched";
    ASSERT_TRUE(RunUntil([&] { return completed > 0; }));
    StepFrames(10);

    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Files::DirectoryExists(dest + "/old"));
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(Files::ReadBytes(dest + "/" + names[i]), Pattern(3000 + i, static_cast<unsigned>(i)))
            << names[i];
    // The recursive count equals the number of listed names, which also rules out temporary files
    // left behind by the copy.
    EXPECT_EQ(Files::ListFiles(dest, true).size(), names.size());
    EXPECT_TRUE(log_->Contains("[I]> DownLoadManager: sourceFolderName:" + source));
    EXPECT_TRUE(log_->Contains("[I]> DownLoadManager: desFolderName:" + dest));
    EXPECT_TRUE(log_->Contains("[I]> DownLoadManager: file Names:tables/level/t1"));
}

TEST_F(DownloadManagerTest, BatchCopyCompletesOnceWhenEveryFileFails) {
    const std::string source = *temp_ / "shipped";
    const std::string dest = *temp_ / "dest";
    ASSERT_TRUE(Files::WriteTextAtomic(source + "/escape", "secret"));
    int completed = 0;
    // Two names that do not exist and one that leaves the folder all fail, yet the batch still
    // ends with one callback for the whole list. That callback says nothing about success, so the
    // caller has to look at the files.
    DownloadManager::DownloadBatchFiles(source, dest, {"missing1", "sub/missing2", "../escape"},
                                        [&] { ++completed; });
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(RunUntil([&] { return completed > 0; }));
    StepFrames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Files::ListFiles(dest, true).empty());
    // From the destination folder, "../escape" points to this path, so it is where a copy would
    // turn up if the name were accepted.
    EXPECT_FALSE(Files::FileExists(*temp_ / "escape"));

    int emptyCompleted = 0;
    DownloadManager::DownloadBatchFiles(source, dest, {}, [&] { ++emptyCompleted; });
    StepFrames(2);
    EXPECT_EQ(emptyCompleted, 1) << "an empty list ends at once";
}

TEST_F(DownloadManagerTest, QueueRunsFourDownloadsAtOnce) {
    const std::string content = Pattern(4000);
    const std::string md5 = engine::Crypto::Md5Hex(content);
    for (const char* name : {"a", "b", "c", "d", "e"}) server_.AddFile(std::string("/q/") + name, content);
    // "a" and "e" can finish while "b", "c" and "d" keep their places, so a single place becomes
    // free, and "e" must be the one to take it.
    for (const char* name : {"b", "c", "d"}) server_.Stall(std::string("/q/") + name, 5);

    int calls[5] = {};
    std::vector<std::shared_ptr<DownloadInfo>> infos;
    for (int i = 0; i < 5; ++i) {
        std::string name(1, static_cast<char>('a' + i));
        infos.push_back(Queue(name, server_.Url("/q/" + name), md5, &calls[i]));
    }
    EXPECT_EQ(CountLogs("Start Download:"), 0u) << "downloads start from the frame step";

    bool fifthStartedBeforeFirstEnded = true;
    // The callback is replaced before the first frame, so the new one is sure to be used. It looks
    // at the log while the first download is ending, to show that "e" does not start until that
    // place has been given up.
    infos[0]->onComplete = [&](DownloadInfo&) {
        ++calls[0];
        fifthStartedBeforeFirstEnded = log_->Contains("Start Download:e");
    };
    StepFrames(1);
    // One frame fills all four places and leaves the fifth download in pendingDownloads.
    EXPECT_EQ(CountLogs("Start Download:"), 4u);
    EXPECT_EQ(Manager()->downloadThreads, 4);
    EXPECT_EQ(Manager()->pendingDownloads.size(), 1u);

    ASSERT_TRUE(RunUntil([&] { return calls[0] > 0; }));
    EXPECT_FALSE(fifthStartedBeforeFirstEnded);
    EXPECT_EQ(infos[0]->result, DownloadResult::Success);
    EXPECT_TRUE(log_->Contains("Start Download:e")) << "started in the frame the first one ended";
    ASSERT_TRUE(RunUntil([&] { return calls[4] > 0; }));
    EXPECT_EQ(infos[4]->result, DownloadResult::Success);
    EXPECT_EQ(Files::ReadBytes(Persistent("e")), content);
    EXPECT_EQ(calls[1] + calls[2] + calls[3], 0);
    EXPECT_EQ(Manager()->downloadThreads, 3);
    // Three downloads are still stalled and their callbacks point into the local array. They are
    // ended here so that none of them can run after the test has returned.
    Manager()->AbortAllDownloadTask();
}

TEST_F(DownloadManagerTest, QueueResumesFromThePartialFile) {
    // retriesLeft begins at 3 and drops by one for each failed try. The expected numbers of
    // requests and error lines are worked out from it, so a new row needs just this value and its
    // list of ranges.
    struct Case {
        std::string label;
        size_t size;
        long partial;  // bytes already in the partial file; -1: none
        size_t cutShortAfter;
        std::vector<std::string> ranges;
        int retriesLeft;
        std::string errorLog;  // written once per failed try
    };
    // The order of the rows matters, because the error texts name row2 and row3 by position. The
    // end of each range is the file size, one past the last byte: 50000 bytes end at 49999. A full
    // partial file thus asks from 50000, gets 416 and starts again from 0. With answers cut after
    // 20000 bytes, three tries start at 0, 20000 and 40000, leaving one retry. An empty file needs
    // no GET at all.
    const std::vector<Case> cases = {
        {"fresh", 50000, -1, 0, {"bytes=0-50000"}, 3, ""},
        {"resumed", 50000, 12345, 0, {"bytes=12345-50000"}, 3, ""},
        {"partial holds the whole file",
         50000,
         50000,
         0,
         {"bytes=50000-50000", "bytes=0-50000"},
         2,
         "Unexpected response from server: " + server_.Url("/pack/row2") + ", StatusCode = 416"},
        {"cut short twice",
         50000,
         -1,
         20000,
         {"bytes=0-50000", "bytes=20000-50000", "bytes=40000-50000"},
         1,
         "Response null. Server unreachable? Try again later. pack/row3"},
        {"empty file", 0, -1, 0, {}, 3, ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.label);
        log_->Clear();
        // The row number is the seed, so the content differs from row to row and bytes from
        // another row would fail the comparison.
        const std::string content = Pattern(c.size, static_cast<unsigned>(i));
        const std::string path = "/pack/row" + std::to_string(i);
        const std::string name = "pack/row" + std::to_string(i);
        server_.AddFile(path, content);
        if (c.cutShortAfter > 0) server_.CutShort(path, c.cutShortAfter);
        if (c.partial >= 0) {
            ASSERT_TRUE(Files::WriteBytesAtomic(Persistent(name + ".temp"), content.substr(0, c.partial)));
        }

        int calls = 0;
        // The name is queued with a backslash and must come back with a forward slash, since
        // fileName is used for the path on disk, for the log and as the key of running tasks.
        auto info = Queue("pack\\row" + std::to_string(i), server_.Url(path), engine::Crypto::Md5Hex(content),
                          &calls);
        EXPECT_EQ(info->fileName, name);
        ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
        StepFrames(3);

        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(info->isFinished);
        EXPECT_EQ(info->result, DownloadResult::Success);
        EXPECT_FLOAT_EQ(info->currProgress, 1);
        EXPECT_EQ(info->retry, c.retriesLeft);
        EXPECT_EQ(Files::ReadBytes(Persistent(name)), content);
        EXPECT_FALSE(Files::FileExists(Persistent(name + ".temp")));
        EXPECT_EQ(RangesAskedFor(path), c.ranges);
        // Three retries left means one try, two means two and one means three, which is what 4
        // minus the rest gives. A retry asks for the size again before it continues.
        EXPECT_EQ(HeadsTo(path), static_cast<size_t>(4 - c.retriesLeft));
        EXPECT_TRUE(log_->Contains("Will download " + std::to_string(c.size) + " bytes for  '" + name + "'"));
        EXPECT_TRUE(log_->Contains("Download finished : " + Persistent(name)));
        if (c.size > 0) {
            const std::string size = std::to_string(c.size);
            EXPECT_TRUE(
                log_->Contains("Downloading " + name + " Status: Range " + size + "/" + size + " (1.00)"));
        }
        if (!c.errorLog.empty()) {
            // The try that succeeds writes no error, so this is one less than the number of tries:
            // with one retry left there were three tries and two errors.
            EXPECT_EQ(CountLogs(c.errorLog), static_cast<size_t>(3 - c.retriesLeft));
        }
        EXPECT_EQ(Manager()->downloadThreads, 0);
        EXPECT_TRUE(Manager()->m_DownloadingTasks.empty());
    }
}

TEST_F(DownloadManagerTest, QueueFailuresRetryThreeTimesThenFinishWithTheirResult) {
    int closedPort = 0;
    {
        // This server lives just long enough to be given a port. Once it is destroyed nothing
        // listens there, so a connection to that number is refused.
        TestHttpServer gone;
        closedPort = gone.Port();
    }
    const std::string content = Pattern(30000);
    server_.AddFile("/f/md5", content);
    server_.AddFile("/f/status", content);
    server_.RespondStatus("/f/status", 404);

    struct Case {
        std::string name, url, md5;
        DownloadResult result;
        std::string errorLog;
        size_t gets;
    };
    // A wrong digest is found only after the whole file has arrived, hence four GETs, and its log
    // line gives the digest received before the one expected. A 404 already answers the question
    // for the size, so no GET follows. The unreachable row goes to the closed port and leaves no
    // trace on this server.
    const std::vector<Case> cases = {
        {"md5", server_.Url("/f/md5"), engine::Crypto::Md5Hex("other"), DownloadResult::Md5Error,
         "md5 error, retry download:" + Persistent("md5.temp") + " =>" + engine::Crypto::Md5Hex(content) +
             " ## " + engine::Crypto::Md5Hex("other"),
         4},
        {"status", server_.Url("/f/status"), engine::Crypto::Md5Hex(content), DownloadResult::Failed,
         "Response is not ok! for: " + server_.Url("/f/status"), 0},
        {"unreachable", "http://127.0.0.1:" + std::to_string(closedPort) + "/f/x",
         engine::Crypto::Md5Hex(content), DownloadResult::ServerUnreachable,
         "Download failed due to network for :unreachable", 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_->Clear();
        int calls = 0;
        auto info = Queue(c.name, c.url, c.md5, &calls);
        ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
        StepFrames(5);

        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(info->isFinished);
        EXPECT_EQ(info->result, c.result);
        // The callback comes once, after the last retry is used up, and not for each failed try.
        // Until then isFinished stays false, so polling it is as good as waiting for the callback.
        EXPECT_EQ(info->retry, 0);
        EXPECT_EQ(CountLogs(c.errorLog), 4u) << "the first try and three retries";
        EXPECT_EQ(CountLogs("Start Download:" + c.name), 4u);
        EXPECT_FALSE(Files::FileExists(Persistent(c.name)));
        EXPECT_EQ(RangesAskedFor("/f/" + c.name).size(), c.gets);
        EXPECT_EQ(Manager()->downloadThreads, 0);
    }
    EXPECT_FALSE(Files::FileExists(Persistent("md5.temp"))) << "a mismatching file is deleted";
}

TEST_F(DownloadManagerTest, AFileAlreadyRunningIsRefused) {
    const std::string content = Pattern(5000);
    server_.AddFile("/dup", content);
    int first = 0, second = 0;
    auto a = Queue("pack/dup", server_.Url("/dup"), engine::Crypto::Md5Hex(content), &first);
    // Both entries are accepted into the queue. The clash is noticed when the second one is about
    // to start while the first is running.
    auto b = Queue("pack/dup", server_.Url("/dup"), engine::Crypto::Md5Hex(content), &second);
    StepFrames(1);
    EXPECT_TRUE(log_->Contains("task already in progress :pack/dup"));
    ASSERT_TRUE(RunUntil([&] { return first > 0; }));
    StepFrames(5);
    EXPECT_EQ(first, 1);
    // The refused entry gets no callback, no result and no retry, and its info stays unfinished,
    // so a caller must not wait for it. It must not take a download place either, or the count
    // below would not return to zero.
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(b->isFinished);
    EXPECT_EQ(HeadsTo("/dup"), 1u);
    EXPECT_EQ(Manager()->downloadThreads, 0);
}

TEST_F(DownloadManagerTest, AQueuedNameOutsideTheFolderIsRefused) {
    server_.AddFile("/x", "x");
    int calls = 0;
    // The backslash is turned into a slash before the name is checked, so "..\\outside" is
    // recognised as leaving the folder. Unlike a duplicate, this entry does end: its callback runs
    // with Failed, before any request is made.
    auto info = Queue("..\\outside", server_.Url("/x"), engine::Crypto::Md5Hex("x"), &calls);
    StepFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(info->result, DownloadResult::Failed);
    EXPECT_TRUE(log_->Contains("refused file name :../outside"));
    EXPECT_EQ(server_.RequestCount(), 0u);
    EXPECT_FALSE(Files::FileExists(temp_->Path() + "/persistent/DownLoad/outside.temp"));
    EXPECT_EQ(Manager()->downloadThreads, 0);
}

TEST_F(DownloadManagerTest, ACancelledRangeDownloadGoesBackToTheQueueOnce) {
    const std::string content = Pattern(8000);
    server_.AddFile("/q/a", content);
    server_.Stall("/q/a", 5, 1000);
    int calls = 0;
    auto info = Queue("a", server_.Url("/q/a"), engine::Crypto::Md5Hex(content), &calls);
    // Waiting for 1000 bytes makes sure that the size has been asked for and the range download is
    // running, so there is a Downloader to fetch from the task.
    ASSERT_TRUE(RunUntil([&] { return info->downloadedSize >= 1000; }));

    // The downloader is held in a local because cancelling sends the download back to the queue,
    // and the second call still needs the object.
    auto downloader = Manager()->m_DownloadingTasks.at("a")->Downloader;
    ASSERT_TRUE(downloader);
    downloader->CancelDownload(true);
    // The second call must have no effect. If it counted, retry would fall to 1, the download
    // would be queued twice and the number of running downloads would drop below zero.
    downloader->CancelDownload(true);  // a second report of the same failure
    EXPECT_EQ(info->retry, 2);
    EXPECT_EQ(Manager()->pendingDownloads.size(), 1u);
    EXPECT_EQ(Manager()->downloadThreads, 0);
    EXPECT_EQ(GetEngine().Http().ActiveCount(), 0u);
    EXPECT_EQ(CountLogs("Cancelling download: a"), 1u);

    server_.ClearFault("/q/a");
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    EXPECT_EQ(info->result, DownloadResult::Success);
    EXPECT_EQ(Files::ReadBytes(Persistent("a")), content);
    // The second range starts at 1000, exactly where the first one stopped, so cancelling keeps
    // the partial file and no byte is fetched twice.
    EXPECT_EQ(RangesAskedFor("/q/a"), (std::vector<std::string>{"bytes=0-8000", "bytes=1000-8000"}));
}

TEST_F(DownloadManagerTest, AbortAllEndsEveryDownloadWithoutACallback) {
    const std::string content = Pattern(8000);
    const std::string md5 = engine::Crypto::Md5Hex(content);
    for (const char* name : {"a", "b", "c", "d", "e"}) server_.AddFile(std::string("/q/") + name, content);
    // The five downloads are caught in three states: "a" is receiving data, the next three are
    // waiting for their size, and "e" has no place yet. Aborting has to deal with each of them.
    server_.Stall("/q/a", 5, 1000);  // in the range download
    for (const char* name : {"b", "c", "d"})
        server_.Stall(std::string("/q/") + name, 5);  // asking for the size

    int calls = 0;
    std::vector<std::shared_ptr<DownloadInfo>> infos;
    for (char c = 'a'; c <= 'e'; ++c)
        infos.push_back(Queue(std::string(1, c), server_.Url(std::string("/q/") + c), md5, &calls));
    ASSERT_TRUE(RunUntil([&] { return infos[0]->downloadedSize >= 1000; }));

    Manager()->AbortAllDownloadTask();
    EXPECT_TRUE(log_->Contains("Cancelling download: a"));
    EXPECT_EQ(GetEngine().Http().ActiveCount(), 0u);
    EXPECT_EQ(Manager()->downloadThreads, 0);
    EXPECT_TRUE(Manager()->m_DownloadingTasks.empty());
    EXPECT_TRUE(Manager()->pendingDownloads.empty());
    for (auto& info : infos) EXPECT_TRUE(info->isFinished) << info->fileName;
    // The four running downloads lose their retries, or cancelling them would put them back in the
    // queue. "e" had not started, so it is left out of this check.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(infos[i]->retry, 0);

    log_->Clear();
    // Thirty frames with a clean log show that nothing starts again. Aborting marks every info as
    // finished but runs no callback, so code that needs to know must look at isFinished.
    StepFrames(30);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(CountLogs("Start Download:"), 0u);
    EXPECT_EQ(Files::FileSize(Persistent("a.temp")), 1000) << "the partial file stays for a later resume";
}

}  // namespace
