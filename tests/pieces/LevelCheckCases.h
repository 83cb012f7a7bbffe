#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/LevelDesignParser.h"
#include "engine/Log.h"

namespace piecetest {

// A level text and the problem the pieces' level checks find in it (empty: the level is accepted).
struct LevelCheckCase {
    std::string text;
    std::string problem;
};

// Reads each text as the level file `file`: an accepted one gives a design; a refused one gives none
// and logs its problem after the file's name and the place of its first content, cell (1, 0).
inline void ExpectLevelChecks(engine::LogCapture& log, const std::vector<LevelCheckCase>& cases,
                              const std::string& file) {
    for (const LevelCheckCase& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        auto design = LevelDesignParser::Read(c.text, file);
        if (c.problem.empty()) {
            EXPECT_NE(design, nullptr) << ::testing::PrintToString(log.Texts());
            continue;
        }
        EXPECT_EQ(design, nullptr);
        EXPECT_TRUE(log.ContainsSubstring(file + ": slots[0].content[0]: cell (1, 0): "));
        EXPECT_TRUE(log.ContainsSubstring(c.problem));
    }
}

}  // namespace piecetest
