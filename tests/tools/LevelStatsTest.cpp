/*
 * Runs the chipfall_levelstats tool through a shell and looks for fixed phrases in the text it
 * prints, once for a run of three plays and once for a call without --level.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}

TEST(LevelStatsTest, PlaysTheSeedsInWorkersAndSumsThemUp) {
    const std::string tool = std::string(CHIPFALL_BINARY_DIR) + "/chipfall_levelstats";
    const std::string out = Output(tool + " --level 1 --plays 3 -j2 --max-seconds 120 2>/dev/null");
    EXPECT_NE(out.find("level 1: 3 plays by the autopilot, seeds 1..3, 2 at once"), std::string::npos) << out;
    EXPECT_NE(out.find("0 failed"), std::string::npos) << out;
    EXPECT_NE(out.find("moves left   mean"), std::string::npos) << out;
    EXPECT_NE(out.find("specials     "), std::string::npos) << out;

    // popen reads standard output alone, so 2>&1 is needed to catch a message sent to the error
    // stream as well.
    const std::string bad = Output(tool + " --plays 3 2>&1");
    EXPECT_NE(bad.find("--level needs a level number"), std::string::npos) << bad;
}

}  // namespace
