/*
 * Checks the list of bomb pairs and their resulting mixes, first as loaded into the board settings
 * and then through the parser on short texts. The parser reports failure with an empty optional
 * plus an error message, so both are compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/FieldFixture.h"

using namespace fieldtest;

using BombMixTest = FieldTest;

TEST_F(BombMixTest, TheBoardSettingsTakeTheShippedMixList) {
    ASSERT_EQ(project->bombMixes.size(), 6u);
    EXPECT_EQ(project->bombMixes.back(), (BombMix{"HorVGrayBomb", "HorVGrayBomb", "CrossExplosionMix"}));
    // Both ingredients must be one of three bomb chips; a failure prints the offending name.
    for (const auto& mix : project->bombMixes)
        for (const std::string& chip : {mix.firstBomb, mix.secondBomb})
            EXPECT_TRUE(chip == "HorVGrayBomb" || chip == "GrayBomb" || chip == "DiscoBomb") << chip;
}

TEST_F(BombMixTest, AListThatDoesNotReadGivesNoMixes) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{\"firstBomb\": \"GrayBomb\"}", "not a JSON array"},
        {"[1]", "an entry is not an object"},
        {R"([{"firstBomb": "GrayBomb", "secondBomb": "GrayBomb"}])", "an entry has no name in \"mix\""},
        {R"([{"firstBomb": "", "secondBomb": "GrayBomb", "mix": "BigExplosionMix"}])", "an entry has no name in \"firstBomb\""},
        {"[{", "not a JSON array"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Project::ParseBombMixes(c.text, &error).has_value()) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    // An empty array is a valid list with no mixes, which callers can tell apart from a failed
    // read.
    auto empty = Project::ParseBombMixes("[]");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}
