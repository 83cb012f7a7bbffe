/*
 * Tests the static log calls and the writer that appends lines to a dated file under the
 * persistent data folder. The static calls are checked through the log captured by the fixture,
 * and the writer by reading its file back from disk. A writer opens its file when constructed,
 * takes lines from several threads, and ignores lines given after Release.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/DebugUtil.h"
#include "core/GameConfig.h"
#include "engine/App.h"
#include "engine/DateTime.h"
#include "engine/Files.h"
#include "support/EngineFixture.h"

using engine::Files;
using engine::LogLevel;

namespace {

class BetaLogTest : public testsupport::EngineTest {
protected:
    std::string LogsFolder() const { return engine::App::PersistentDataPath() + "/logs/"; }
    // Returns only lines closed by a newline, so a half-written tail is not counted. A missing
    // file gives no lines.
    std::vector<std::string> Lines(const std::string& path) {
        std::vector<std::string> out;
        std::string text = Files::ReadText(path).value_or("");
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            out.push_back(text.substr(start, end - start));
        return out;
    }
};

}  // namespace

TEST_F(BetaLogTest, WritesWhateverTheDebugSwitch) {
    ASSERT_FALSE(GameConfig::Inst()->DebugEnable);
    BetaLog::Log::Info("info");
    BetaLog::Log::WarningFormat("w {0}/{1}", 1, "two");
    BetaLog::Log::ErrorFormat("e {0}", 3);
    BetaLog::Log::Assert(true, "holds");
    BetaLog::Log::AssertFormat(false, "broken {0}", 4);
    BetaLog::Log::Exception(std::runtime_error("boom"));
    // Six calls leave five entries, because an assertion that holds writes nothing.
    EXPECT_EQ(log_->Texts(),
              (std::vector<std::string>{"info", "w 1/two", "e 3", "Assertion failed: broken 4", "boom"}));
    const LogLevel levels[] = {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Error,
                               LogLevel::Exception};
    for (size_t i = 0; i < std::size(levels); ++i) EXPECT_EQ(log_->Entries()[i].level, levels[i]) << i;
    EXPECT_TRUE(BetaLog::Log::LogEnable());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(BetaLog::Log::StackTrace("where").rfind("where\n", 0), 0u);
#if __has_include(<execinfo.h>)
    EXPECT_FALSE(BetaLog::Log::StackTrace().empty());
#endif
}

TEST_F(BetaLogTest, FileWriterAppendsLinesToTodaysFileFromSeveralThreads) {
    // The date is taken on both sides of the construction, as midnight may pass in between; either
    // day's name is accepted.
    const std::string before = engine::DateTime::LocalNow().Format("yyyyMMdd");
    auto writer = std::make_unique<BetaLog::LogFileWriter>();
    const std::string after = engine::DateTime::LocalNow().Format("yyyyMMdd");
    ASSERT_TRUE(writer->HasFile());
    const std::string path = writer->FilePath();
    EXPECT_TRUE(path == LogsFolder() + "log_" + before + ".txt" || path == LogsFolder() + "log_" + after + ".txt")
        << path;
    writer->WriteLog("first");
    // Read while the writer is still open, which works only if each line is flushed as it is
    // written.
    EXPECT_EQ(Lines(path), std::vector<std::string>{"first"}) << "flushed at once";

    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&writer, t] {
            for (int i = 0; i < 50; ++i) writer->WriteLog("t" + std::to_string(t) + "-" + std::to_string(i));
        });
    for (auto& thread : threads) thread.join();
    writer->Release();
    writer->WriteLog("after release");
    writer.reset();

    BetaLog::LogFileWriter second;
    second.WriteLog("second");
    second.Release();
    const auto lines = Lines(path);
    // One line from before the threads, 4 * 50 from them, and one from the second writer. The line
    // given after Release is not among them.
    ASSERT_EQ(lines.size(), 1u + 200u + 1u);
    EXPECT_EQ(lines.front(), "first");
    EXPECT_EQ(lines.back(), "second") << "a later writer appends";
    // Together with the exact count, the leading letter shows that lines from different threads
    // were not mixed or split.
    for (size_t i = 1; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i][0], 't') << "whole lines: " << lines[i];
    EXPECT_EQ(log_->Count(LogLevel::Error), 0u);
}

TEST_F(BetaLogTest, FileWriterWithoutAFileReportsOnceAndWritesNothing) {
    // A plain file takes the name of the logs folder, so the folder cannot be made.
    ASSERT_TRUE(Files::WriteTextAtomic(engine::App::PersistentDataPath() + "/logs", "a file in the way"));
    BetaLog::LogFileWriter writer;
    EXPECT_FALSE(writer.HasFile());
    EXPECT_GE(log_->Count(LogLevel::Error), 1u);
    // Taken before the later calls, so that an error repeated by WriteLog or Release would show as
    // a higher count.
    const auto errors = log_->Count(LogLevel::Error);
    writer.WriteLog("lost");
    writer.Release();
    EXPECT_EQ(log_->Count(LogLevel::Error), errors);
}
