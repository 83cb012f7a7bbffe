// chipfall_levelstats: plays one level many times by the autopilot, seeds 1..N, one forked process per
// play spread over the machine's cores, and prints how the level plays.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "app/GameComponents.h"
#include "app/LevelPlay.h"
#include "app/Scenes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

// One play as a worker reports it.
struct Record {
    // The struct crosses the pipe as raw bytes, which works because both ends are forks of one
    // process and it holds only plain numbers, no pointers.
    std::int32_t seed = 0;
    std::int32_t outcome = 0;  // 0 unfinished, 1 won, 2 lost
    std::int32_t movesUsed = 0;
    std::int32_t movesTotal = 0;
    std::int32_t specials = 0;
    std::int32_t score = 0;
    double gameSeconds = 0;
};

// Returns the exit status for bad usage, so main can return the call directly; --help discards it
// and exits with 0.
int Usage(const char* problem) {
    if (problem) std::fprintf(stderr, "chipfall_levelstats: %s\n", problem);
    std::fprintf(stderr,
                 "usage: chipfall_levelstats --level N [--plays P] [-j JOBS] [--max-seconds S]\n"
                 "  --level N          the level to play\n"
                 "  --plays P          number of plays, seeds 1..P (default 1000)\n"
                 "  -j JOBS            plays at once (default: the machine's cores)\n"
                 "  --max-seconds S    game seconds after which a play counts as unfinished (default 300)\n");
    return 2;
}

// Succeeds only if strtoll read at least one character and stopped at the end of the text: "12"
// passes, "" and "12x" fail. out is overwritten even on failure.
bool Number(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text;
}

// Interpolates linearly between the two sorted values around position q * (size - 1). For {2, 4,
// 10, 20} and q = 0.25 the position is 0.75, giving 2 + 0.75 * (4 - 2) = 3.5. The vector is taken
// by value, so sorting leaves the caller's order alone; an empty one gives 0.
double Quartile(std::vector<int> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto low = static_cast<size_t>(at);
    const size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (at - static_cast<double>(low)) * (values[high] - values[low]);
}

// Runs in the forked child and ends it; the result leaves only through the pipe and the exit
// status.
[[noreturn]] void Play(engine::Engine& engine, std::int32_t level, std::int32_t seed, double maxSeconds, int out) {
    // Each child inherits the same random state from the parent, so seeding here is what makes the
    // plays differ and lets a seed be repeated.
    engine::Random::Seed(static_cast<std::uint32_t>(seed));
    const LevelPlayResult r = PlayLevelHeadless(engine, level, "", maxSeconds, true);
    Record rec;
    rec.seed = seed;
    rec.outcome = r.outcome == "won" ? 1 : r.outcome == "lost" ? 2 : 0;
    rec.movesUsed = r.movesUsed;
    rec.movesTotal = r.movesTotal;
    rec.specials = r.specialsMade;
    rec.score = r.score;
    rec.gameSeconds = r.gameSeconds;
    // One write per record, far below the size POSIX guarantees to be atomic on a pipe, so records
    // from parallel workers never mix.
    const bool sent = write(out, &rec, sizeof rec) == static_cast<ssize_t>(sizeof rec);
    // _exit skips the exit handlers and stdio flushing inherited from the parent. A play that
    // reports an error has still sent its record, but the status 1 makes the parent count it as
    // failed.
    _exit(r.error.empty() && sent ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
    long long level = 0, plays = 1000, maxSeconds = 300;
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1.
    long long jobs = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long long* target = arg == "--level" ? &level : arg == "--plays" ? &plays : arg == "-j" ? &jobs
                            : arg == "--max-seconds" ? &maxSeconds : nullptr;
        if (arg == "--help" || arg == "-h") return Usage(nullptr), 0;
        // Handles the joined form: for "-j8" the number starts two characters in. A bare "-j" is
        // too short for this branch and takes its value from the next argument.
        if (arg.size() > 2 && arg.rfind("-j", 0) == 0) {
            if (!Number(argv[i] + 2, jobs)) return Usage(("bad option '" + arg + "'").c_str());
            continue;
        }
        if (!target || i + 1 >= argc || !Number(argv[i + 1], *target)) return Usage(("bad option '" + arg + "'").c_str());
        ++i;
    }
    // level starts at 0, so leaving out --level is caught here too.
    if (level < 1) return Usage("--level needs a level number from 1");
    if (plays < 1 || jobs < 1 || maxSeconds < 1) return Usage("--plays, -j and --max-seconds need positive numbers");

    // Taken before the engine starts, so the printed time includes the boot as well as the plays.
    const auto began = std::chrono::steady_clock::now();
    GameComponents();
    engine::Engine engine(PlayEngineOptions({}, 1));
    RegisterScenes(engine);
    if (!StartContentForPlay(engine)) {
        std::fprintf(stderr, "chipfall_levelstats: the game's content did not start\n");
        return 1;
    }
    // Every worker starts from this booted state; their logs would only interleave.
    engine::Log::SetConsoleEnabled(false);
    // Empties the stdio buffers before forking, so no child carries a copy of pending output.
    std::fflush(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::perror("pipe"), 1;
    // The parent keeps its own write end open, so a blocking read on the empty pipe would wait
    // forever instead of reporting end of file.
    fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    std::vector<Record> records;
    // Collects the records waiting in the pipe and stops at the first read that does not return a
    // whole one, as when the pipe is empty.
    auto drain = [&] {
        Record rec;
        while (read(pipeEnds[0], &rec, sizeof rec) == static_cast<ssize_t>(sizeof rec)) records.push_back(rec);
    };
    long long next = 1, running = 0, failed = 0;
    while (next <= plays || running > 0) {
        // Tops the workers up to the limit: with 10 plays and 4 jobs, seeds 1 to 4 start at once,
        // then one more each time a worker ends.
        while (running < jobs && next <= plays) {
            const pid_t pid = fork();
            if (pid < 0) return std::perror("fork"), 1;
            if (pid == 0) {
                close(pipeEnds[0]);
                Play(engine, static_cast<std::int32_t>(level), static_cast<std::int32_t>(next), static_cast<double>(maxSeconds),
                     pipeEnds[1]);
            }
            ++next;
            ++running;
        }
        int status = 0;
        // Blocks until some child ends, which frees a place for the next seed.
        if (wait(&status) > 0) {
            --running;
            // A worker killed by a signal has no exit status, so it is counted as failed as well.
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
        }
        // Draining after every finished worker keeps the pipe from filling up, which would block
        // the writers.
        drain();
    }
    drain();
    close(pipeEnds[0]);
    close(pipeEnds[1]);

    int won = 0, lost = 0, unfinished = 0;
    long long specials = 0;
    std::vector<int> movesLeft;
    for (const Record& r : records) {
        specials += r.specials;
        if (r.outcome == 1) {
            ++won;
            // Only won plays enter the list, so the mean and the quartiles say nothing about lost
            // or unfinished ones.
            movesLeft.push_back(r.movesTotal - r.movesUsed);
        } else if (r.outcome == 2) {
            ++lost;
        } else {
            ++unfinished;
        }
    }
    double mean = 0;
    for (int m : movesLeft) mean += m;
    if (!movesLeft.empty()) mean /= static_cast<double>(movesLeft.size());
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // A divisor of 1 when no record arrived makes the rates print as 0 instead of dividing by
    // zero.
    const double n = records.empty() ? 1.0 : static_cast<double>(records.size());
    std::printf("level %lld: %zu plays by the autopilot, seeds 1..%lld, %lld at once, %.2f s\n", level, records.size(),
                plays, jobs, wall);
    std::printf("  win rate     %.1f %% (%d won, %d lost, %d unfinished, %lld failed)\n", 100.0 * won / n, won, lost,
                unfinished, failed);
    std::printf("  moves left   mean %.2f, quartiles %.1f / %.1f / %.1f (won plays)\n", mean, Quartile(movesLeft, 0.25),
                Quartile(movesLeft, 0.5), Quartile(movesLeft, 0.75));
    std::printf("  specials     %.2f a play (%lld made)\n", static_cast<double>(specials) / n, specials);
    // Success needs both checks: every worker exited with 0 and exactly one record per requested
    // play arrived.
    return failed == 0 && static_cast<long long>(records.size()) == plays ? 0 : 1;
}
