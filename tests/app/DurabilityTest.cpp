// The game killed with SIGKILL at random instants of start-up and level play (mid-save, mid-copy of the
// shipped bundles) keeps a saved game that loads, never loses saved progress, and leaves no temporary
// file behind once it starts again.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Files.h"
#include "engine/Prefs.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kLevelsPerRun = 2;
constexpr int kSequences = 8;      // fresh saved games, each copying the bundles on its first start
constexpr int kKillsPerSequence = 7;
constexpr int kCopyKills = 2;      // of those, aimed at the bundle copy of the first starts

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One run of the game: "--headless --play N" on a data folder, its output in a log file.
class GameRun {
public:
    GameRun(const std::string& dataDir, std::uint32_t seed, const std::string& log) : log_(log) {
        const std::vector<std::string> args = {CHIPFALL_GAME_BINARY, "--headless", "--play",
                                               std::to_string(kLevelsPerRun), "--taps", "largest",
                                               "--data", dataDir, "--seed", std::to_string(seed)};
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (log + ".err").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~GameRun() { Kill(); }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    pid_t Pid() const { return pid_; }
    bool Started() const { return pid_ > 0; }
    bool Running() {
        if (!Started() || ended_) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) End(status);
        return !ended_;
    }
    void Kill() {
        if (!Running()) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        End(status);
    }
    // The exit code once it ends within the time, else nullopt (and it is killed).
    std::optional<int> Wait(double seconds) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (Running() && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (Running()) {
            Kill();
            return std::nullopt;
        }
        return exitCode_;
    }
    // The game prints its first line once its engine is up, which clears earlier runs' temporary files.
    bool EngineUp() const { return ReadAll(log_).find("chipfall: scripted run of") != std::string::npos; }
    std::string Output() const { return ReadAll(log_) + ReadAll(log_ + ".err").substr(0, 4000); }

private:
    void End(int status) {
        ended_ = true;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string log_;
    pid_t pid_ = -1;
    bool ended_ = false;
    int exitCode_ = -1;
};

struct Saved {
    int level = 0;  // 0: nothing saved yet
    std::string problem;
};

// The saved game as the next start reads it: the preferences file (or its last good copy) through the
// engine's own store, then the profile document in it.
Saved ReadSaved(const std::string& dataDir) {
    Saved saved;
    engine::FilePrefsStore prefs(dataDir + "/prefs.json");
    for (const auto& [key, value] : prefs.Values())
        if (key.rfind("StorageData_unreadable", 0) == 0) saved.problem = "the stored profile was unreadable";
    if (!prefs.HasKey("StorageData")) return saved;
    try {
        auto doc = nlohmann::json::parse(prefs.GetString("StorageData"));
        saved.level = doc.at("StorageUserInfo").value("_Level", 0);
    } catch (const std::exception& e) {
        saved.problem = std::string("the profile does not read: ") + e.what();
    }
    return saved;
}

std::vector<std::string> FilesMarked(const std::string& dir, const std::string& mark) {
    std::vector<std::string> out;
    for (const auto& file : engine::Files::ListFiles(dir, true))
        if (fs::path(file).filename().string().find(mark) != std::string::npos) out.push_back(file);
    return out;
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& s : items) out += (out.empty() ? "" : ", ") + s;
    return out;
}

class DurabilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = (fs::temp_directory_path() / ("chipfall-durability-" + std::to_string(::getpid()))).string();
        fs::remove_all(root_);
        fs::create_directories(root_ + "/logs");
    }
    // The folders and the runs' output stay for a look when something failed.
    void TearDown() override {
        if (HasFailure())
            std::printf("durability test: saved games and run logs kept in %s\n", root_.c_str());
        else
            fs::remove_all(root_);
    }

    std::string Log(int n) const { return root_ + "/logs/run" + std::to_string(n) + ".txt"; }

    std::string root_;
};

TEST_F(DurabilityTest, KilledAtRandomInstantsTheSavedGameLoadsAndNeverGoesBack) {
    ASSERT_TRUE(fs::exists(CHIPFALL_GAME_BINARY)) << CHIPFALL_GAME_BINARY;
    std::mt19937 random(20261227u);
    int runNumber = 0;

    // The length of a whole run from a fresh saved game: kills land anywhere from 0 to it.
    double runSeconds = 0;
    {
        const std::string dir = root_ + "/measure";
        GameRun run(dir, 1, Log(runNumber++));
        ASSERT_TRUE(run.Started());
        const auto start = Clock::now();
        auto code = run.Wait(60);
        runSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        ASSERT_EQ(code, 0) << run.Output();
        ASSERT_NE(run.Output().find("played " + std::to_string(kLevelsPerRun) + " of"), std::string::npos)
            << run.Output();
        ASSERT_GE(ReadSaved(dir).level, 1);
    }

    int kills = 0, copyKillsLanded = 0, killsMidWrite = 0, finalRunsWithProgress = 0;
    for (int sequence = 0; sequence < kSequences; ++sequence) {
        const std::string dir = root_ + "/game" + std::to_string(sequence);
        const std::string shippedCopyDone = dir + "/DownLoad/android/Version.txt";
        const std::uint32_t seed = 100 + static_cast<std::uint32_t>(sequence);
        int highest = 0;
        for (int k = 0; k < kKillsPerSequence; ++k) {
            SCOPED_TRACE("sequence " + std::to_string(sequence) + ", kill " + std::to_string(k));
            GameRun run(dir, seed, Log(runNumber++));
            ASSERT_TRUE(run.Started());
            const auto start = Clock::now();
            const bool aimAtCopy = k < kCopyKills && !fs::exists(shippedCopyDone);
            if (aimAtCopy) {
                // Into the copy of the shipped bundles: once the download folder appears.
                while (run.Running() && !fs::exists(dir + "/DownLoad") &&
                       Clock::now() - start < std::chrono::seconds(30))
                    std::this_thread::sleep_for(std::chrono::microseconds(500));
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 15000));
            } else {
                const double delay = std::uniform_real_distribution<double>(0, runSeconds)(random);
                while (run.Running() && Clock::now() - start < std::chrono::duration<double>(delay))
                    std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
            const Saved before = ReadSaved(dir);
            run.Kill();
            ++kills;
            if (aimAtCopy && !fs::exists(shippedCopyDone)) ++copyKillsLanded;
            const std::string own = ".tmp-" + std::to_string(run.Pid()) + "-";
            if (!FilesMarked(dir, own).empty()) ++killsMidWrite;

            const Saved after = ReadSaved(dir);
            EXPECT_EQ(after.problem, "") << run.Output();
            EXPECT_GE(after.level, before.level) << "saved progress went back";
            EXPECT_GE(after.level, highest) << "saved progress went back";
            highest = std::max(highest, after.level);
            EXPECT_EQ(Join(FilesMarked(dir, ".broken-")), "") << "a saved file was damaged";
            // What an earlier run left half-written is gone once this run's engine was up.
            if (run.EngineUp()) {
                for (const auto& file : FilesMarked(dir, ".tmp-"))
                    EXPECT_NE(file.find(own), std::string::npos) << "left by an earlier run: " << file;
            }
        }
        // A last run to its end starts from where the saved game stopped and leaves nothing behind.
        GameRun run(dir, seed, Log(runNumber++));
        ASSERT_TRUE(run.Started());
        auto code = run.Wait(60);
        const std::string out = run.Output();
        ASSERT_TRUE(code.has_value()) << "the run did not end\n" << out;
        const bool noLives = out.find("stopped: no lives left") != std::string::npos;
        EXPECT_TRUE(*code == 0 || noLives) << out;
        EXPECT_NE(out.find("start-up done at level " + std::to_string(std::max(1, highest))), std::string::npos)
            << out;
        const Saved saved = ReadSaved(dir);
        EXPECT_EQ(saved.problem, "");
        EXPECT_GE(saved.level, std::max(1, highest));
        if (saved.level > std::max(1, highest)) ++finalRunsWithProgress;
        EXPECT_EQ(Join(FilesMarked(dir, ".tmp-")), "");
        EXPECT_EQ(Join(FilesMarked(dir, ".broken-")), "");
        EXPECT_TRUE(fs::exists(shippedCopyDone)) << "the shipped bundles were never copied whole";
    }
    EXPECT_GE(kills, 50);
    EXPECT_GE(copyKillsLanded, 1) << "no kill landed inside the copy of the shipped bundles";
    std::printf("durability test: %d kills, %d inside the bundle copy, %d in the middle of a file write; "
                "%d of %d last runs went on to a higher level\n",
                kills, copyKillsLanded, killsMidWrite, finalRunsWithProgress, kSequences);
    RecordProperty("kills", kills);
    RecordProperty("kills_mid_write", killsMidWrite);
    RecordProperty("copy_kills_landed", copyKillsLanded);
    RecordProperty("final_runs_with_progress", finalRunsWithProgress);
}

}  // namespace
