/*
 * Covers the static helpers in Utils: text filtering and time formatting, day arithmetic, array
 * searches, weighted picks, shuffles, and small node operations. Helpers that need no engine are
 * tested with plain TEST, and the rest use the engine fixture. Random results are checked by
 * reseeding engine::Random and replaying the same draw, so the order of seeding and drawing
 * matters. Tests outside the fixture that change the clock or the UTC offset must put them back
 * themselves, as both are process-wide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "engine/DateTime.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/WallClock.h"
#include "support/EngineFixture.h"

using engine::DateTime;
using engine::Vec3;
using Framework::Utils::Utils;

namespace {

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *DateTime::FromParts(y, mo, d, h, mi, s);
}

class Tag final : public engine::Component {};

}  // namespace

TEST(UtilsText, ValidateRemovesOtherCategoryAndEmojiButKeepsLetters) {
    struct Case {
        const char* in;
        const char* out;
    };
    // DEL is written as octal \177 because an octal escape ends after three digits, while \x7F
    // would take the following d as one more hex digit.
    const Case cases[] = {
        {"你好\x01😀世界\u200B", "你好世界"},  // CJK kept; control, emoji, zero-width space gone
        {"a\tb\nc\177d", "abcd"},             // controls
        {"\u0085x\u00ADy", "xy"},             // C1 control, soft hyphen
        {"\uFEFFok\u2060", "ok"},             // byte order mark, word joiner
        {"p\uE000q\U000F0000", "pq"},         // private use, plane 15
        {"❤️!", "!"},                     // heart with its presentation selector
        {"ok👍🏻", "ok"},                 // thumbs up with skin tone
        {"👨\u200D👩", ""},                     // joined family
        {"\uFDD0z\uFFFE", "z"},               // noncharacters
        {"bad\xFF\xC3(", "bad("},             // malformed bytes
        {"üñΩ 한국어", "üñΩ 한국어"},         // accented, Greek, Hangul
        {"\uFE0Fa", "\uFE0Fa"},               // a selector on its own stays
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::Validate(c.in), c.out) << c.in;
}

TEST(UtilsText, RemoveEmojiWithAnAsciiPattern) {
    // The second argument is a regular expression, and whatever it matches is deleted.
    EXPECT_EQ(Utils::RemoveEmoji("a1b22c", "[0-9]"), "abc");
    EXPECT_EQ(Utils::RemoveEmoji("a1b", "["), "a1b") << "a broken pattern changes nothing";
    // Octal again, since \x01b would be read as the single character 0x1B.
    EXPECT_EQ(Utils::RemoveEmoji("a\001b", "\\p{C}"), "ab");
}

// Validate drops the \x01 and the grinning face that ValidateEx leaves in place.
TEST(UtilsText, ValidateExRemovesOnlyTheNamedEmojiBlocks) {
    // apple U+1F34E, zipper mouth U+1F910, crab U+1F980, cheese U+1F9C0 go; sparkles U+2728,
    // grinning U+1F600, a control and CJK stay.
    EXPECT_EQ(Utils::ValidateEx("hi🍎🤐🦀🧀✨😀\x01世"), "hi✨😀\x01世");
}

TEST(UtilsText, GetTimeString) {
    struct Case {
        const char* format;
        int64_t seconds;
        const char* out;
    };
    // The largest unit present in the format takes everything above it: 3725 seconds is 62:05
    // without an hours token but 01:02:05 with one, and a whole day shows as 24 hours when there
    // is no day token. Milliseconds follow the same rule, giving 2000 alone but 0 beside seconds.
    // A doubled letter pads to two digits, a single one does not.
    const Case cases[] = {
        {"%dd:%hh:%mm:%ss", 86400, "01:00:00:00"},
        {"%hh:%mm", 86400, "24:00"},
        {"%mm:%ss", 3725, "62:05"},
        {"%hh:%mm:%ss", 3725, "01:02:05"},
        {"%d:%h:%m:%s", 90061, "1:1:1:1"},
        {"%dd", 863999, "09"},
        {"%dd", 864000, "10"},
        {"%dd %hh", 867600, "10 01"},
        {"%ss.%ms", 2, "02.0"},
        {"%ms", 2, "2000"},
        {"%m|%ms", 61, "1|61000"},  // the minutes token does not take the "%m" of "%ms"
        {"no tokens", 5, "no tokens"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::GetTimeString(c.format, c.seconds), c.out) << c.format;
}

TEST(UtilsTime, DayNumbersDivideTowardZero) {
    EXPECT_EQ(Utils::GetDayBySeconds(86399), 0);
    EXPECT_EQ(Utils::GetDayBySeconds(86400), 1);
    // A floor division would give -1 here; cutting toward zero puts the whole day before the epoch
    // into day 0 as well.
    EXPECT_EQ(Utils::GetDayBySeconds(-86399), 0);
    EXPECT_EQ(Utils::GetDayInterval(0, 3 * 86400), 3);
    // The interval has no sign, so the order of the arguments does not matter.
    EXPECT_EQ(Utils::GetDayInterval(3 * 86400, 0), 3);
    EXPECT_TRUE(Utils::IsSameDay(0, 86399));
    EXPECT_FALSE(Utils::IsSameDay(86399, 86400));
}

TEST(UtilsTime, ParseFromTheEpochAndConvert) {
    EXPECT_EQ(Utils::ParseTime(86400 + 61), At(1970, 1, 2, 0, 1, 1));
    EXPECT_EQ(Utils::ParseTimeMilliSecond(1500), DateTime().AddMilliseconds(1500));
    EXPECT_EQ(Utils::ConvertTime("2024-03-07 10:20:30", DateTime()), At(2024, 3, 7, 10, 20, 30));
    // Text that cannot be parsed, the empty string included, yields the second argument.
    EXPECT_EQ(Utils::ConvertTime("not a date", At(2000, 1, 1)), At(2000, 1, 1));
    EXPECT_EQ(Utils::ConvertTime("", At(2000, 1, 1)), At(2000, 1, 1));
}

TEST(UtilsTime, NowReadsTheWallClock) {
    engine::WallClock::SetFixed(100.75);
    // TotalSeconds rounds to the nearest second, so 100.75 becomes 101 and 100.25 becomes 100.
    // ParseTimeFromNow keeps the fraction: 100.75 plus 60 is 160.75 seconds.
    EXPECT_EQ(Utils::TotalSeconds(), 101);
    EXPECT_EQ(Utils::ParseTimeFromNow(60), DateTime().AddMilliseconds(160'750));
    engine::WallClock::SetFixed(100.25);
    EXPECT_EQ(Utils::TotalSeconds(), 100);
    // Without this the fixed time would stay in force for tests that run later in the same
    // process.
    engine::WallClock::UseRealClock();
}

TEST(UtilsTime, DateStringUsesTheLocalOffset) {
    engine::SetLocalUtcOffsetOverride(3600);
    EXPECT_EQ(Utils::GetTimeStampDateString(0), "1970-01-01 01:00:00");
    // The stamp is in milliseconds: one day and 90 seconds is 00:01:30 on the second in UTC, and
    // the offset of 3600 seconds moves it to 01:01:30.
    EXPECT_EQ(Utils::GetTimeStampDateString(86'400'000 + 90'000, "dd HH:mm:ss"), "02 01:01:30");
    engine::SetLocalUtcOffsetOverride(-7200);
    EXPECT_EQ(Utils::GetTimeStampDateString(0), "1969-12-31 22:00:00");
    engine::SetLocalUtcOffsetOverride(std::nullopt);
}

TEST(UtilsMisc, MonthNames) {
    EXPECT_EQ(Utils::GetMonthName(1), "January");
    EXPECT_EQ(Utils::GetMonthName(12), "December");
    EXPECT_EQ(Utils::GetMonthName(0), "error");
    EXPECT_EQ(Utils::GetMonthName(13), "error");
}

TEST(UtilsMisc, MiddlePointMovesAtARightAngle) {
    EXPECT_EQ(Utils::GetMiddlePoint({0, 0}, {2, 0}), Vec3(1, 0));
    // The direction is scaled to length 1 before it is turned left, so the third argument is a
    // plain distance. From (0,0) to (2,0) the turned direction is (0,1), which lifts the midpoint
    // (1,0) to (1,1).
    EXPECT_EQ(Utils::GetMiddlePoint({0, 0}, {2, 0}, 1), Vec3(1, 1)) << "left of the way from begin to end";
    EXPECT_EQ(Utils::GetMiddlePoint({0, 0}, {0, 4}, 0.5f), Vec3(-0.5f, 2));
    EXPECT_EQ(Utils::GetMiddlePoint({3, 3}, {3, 3}, 1), Vec3(3, 3)) << "no direction, no move";
}

TEST(UtilsArray, FindIndexAndAdd) {
    const std::vector<int> values{4, 7, 7};
    auto isSeven = [](int v) { return v == 7; };
    EXPECT_EQ(Utils::ArrayFindIndex(values, isSeven), 1);
    EXPECT_EQ(Utils::ArrayFindIndex(values, [](int v) { return v > 9; }), -1);
    EXPECT_EQ(Utils::ArrayFindIndex(std::vector<int>{}, isSeven), -1);
    // A null array counts as an empty one. The cast gives the pointer an element type, which a
    // bare nullptr lacks.
    EXPECT_EQ(Utils::ArrayFindIndex(static_cast<const std::vector<int>*>(nullptr), isSeven), -1);

    EXPECT_EQ(Utils::ArrayAdd(values, 1), (std::vector<int>{4, 7, 7, 1}));
    EXPECT_EQ(values.size(), 3u) << "the source array stays as it was";
    EXPECT_EQ(Utils::ArrayAdd(static_cast<const std::vector<std::string>*>(nullptr), "x"),
              std::vector<std::string>{"x"});
}

TEST(UtilsArray, FindGivesTheFirstMatchOrNull) {
    std::vector<std::string> names{"ab", "cd", "ce"};
    auto startsWithC = [](const std::string& s) { return s[0] == 'c'; };
    std::string* found = Utils::ArrayFind(names, startsWithC);
    ASSERT_NE(found, nullptr);
    // The result points into the vector itself and not to a copy, so it is valid only while that
    // element stays where it is.
    EXPECT_EQ(found, &names[1]);
    EXPECT_EQ(Utils::ArrayFind(names, [](const std::string& s) { return s.empty(); }), nullptr);
    EXPECT_EQ(Utils::ArrayFind(static_cast<const std::vector<std::string>*>(nullptr), startsWithC), nullptr);
}

TEST(UtilsArray, ToStringJoinsWithCommas) {
    EXPECT_EQ(Utils::ArrayToString(std::vector<std::string>{"a", "b", "c"}), "a,b,c");
    EXPECT_EQ(Utils::ArrayToString(std::vector<double>{1, 2.5, -3}), "1,2.5,-3");
    EXPECT_EQ(Utils::ArrayToString(std::vector<int>{}), "");
    EXPECT_EQ(Utils::ArrayToString(static_cast<const std::vector<int>*>(nullptr)), "");
    EXPECT_EQ(Utils::ArrayToString(std::vector<const char*>{"x", "y"}), "x,y");
}

class UtilsTest : public testsupport::EngineTest {};

TEST_F(UtilsTest, RandomByWeightWalksTheRunningSum) {
    // Weights 3 and 2: draws 0..2 pick the first entry, 3..4 the second.
    const std::vector<int> weights{3, 2};
    // The map form returns the chosen key, while the vector and span forms return an index.
    const std::map<int, int> idWeights{{10, 3}, {20, 2}};
    const std::array<int, 2> fixed{3, 2};
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(seed);
        // Range excludes its upper bound, so the draw is 0 to 4. The test makes this draw itself,
        // then reseeds before each call so that every overload sees the same number.
        int expected = engine::Random::Range(0, 5) < 3 ? 0 : 1;
        seen.insert(expected);
        engine::Random::Seed(seed);
        EXPECT_EQ(Utils::RandomByWeight(weights), expected) << seed;
        engine::Random::Seed(seed);
        EXPECT_EQ(Utils::RandomByWeight(idWeights), expected == 0 ? 10 : 20) << seed;
        engine::Random::Seed(seed);
        EXPECT_EQ(Utils::RandomByWeight(std::span<const int>(fixed)), expected) << seed;
    }
    // Guards the loop above: if all forty seeds fell on one entry, the other branch would go
    // untested.
    EXPECT_EQ(seen.size(), 2u) << "both entries came up";
}

TEST_F(UtilsTest, RandomByWeightSkipsZeroWeightsAndFallsBack) {
    for (int i = 0; i < 20; ++i) {
        // No seed is set because only one entry has a positive weight, so the answer must be the
        // same for whatever is drawn.
        EXPECT_EQ(Utils::RandomByWeight(std::vector<int>{0, 5, 0}), 1);
        EXPECT_EQ(Utils::RandomByWeight(std::map<int, int>{{1, 0}, {2, 0}, {3, 4}}), 3);
        EXPECT_EQ(Utils::RandomByWeight(std::vector<int>{-5, 2}), 1) << "a negative weight counts as 0";
    }
    // With nothing to pick from, the forms differ: a map falls back to its last key, a vector to
    // index 0. An empty container gives 0 in both.
    EXPECT_EQ(Utils::RandomByWeight(std::map<int, int>{{4, 0}, {9, 0}}), 9) << "all zero: the last id";
    EXPECT_EQ(Utils::RandomByWeight(std::vector<int>{0, 0}), 0);
    EXPECT_EQ(Utils::RandomByWeight(std::map<int, int>{}), 0);
    EXPECT_EQ(Utils::RandomByWeight(std::vector<int>{}), 0);
}

TEST_F(UtilsTest, RandomListIsAPermutationFromTheEngineSource) {
    std::vector<int> sorted(7);
    std::iota(sorted.begin(), sorted.end(), 3);
    bool shuffled = false;
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        engine::Random::Seed(seed);
        // Both bounds are included, so 3 to 9 gives the seven values that sorted holds.
        auto list = Utils::GetRandomList(3, 9);
        engine::Random::Seed(seed);
        EXPECT_EQ(Utils::GetRandomList(3, 9), list) << "same seed, same order";
        // A shuffle may by chance leave the order unchanged, so one differing list among the five
        // seeds is enough.
        shuffled = shuffled || list != sorted;
        std::sort(list.begin(), list.end());
        EXPECT_EQ(list, sorted);
    }
    EXPECT_TRUE(shuffled);
    EXPECT_EQ(Utils::GetRandomList(5, 5), std::vector<int>{5});
    // A range whose end lies before its start gives an empty list.
    EXPECT_TRUE(Utils::GetRandomList(5, 4).empty());
}

TEST_F(UtilsTest, NotchTestByScreenShape) {
    // Pairs are width and height. 1080x2400 is even taller in proportion than 1125x2436 and still
    // answers false, so height alone does not decide. A width of zero must also be handled and
    // answers false.
    const std::array<std::pair<int, int>, 4> sizes{{{1125, 2436}, {720, 1280}, {1080, 2400}, {0, 100}}};
    const bool expected[] = {true, false, false, false};
    for (size_t i = 0; i < sizes.size(); ++i) {
        engine::Screen::SetSize(sizes[i].first, sizes[i].second);
        EXPECT_EQ(Utils::IsIphoneX(), expected[i]) << sizes[i].first << "x" << sizes[i].second;
        EXPECT_EQ(Utils::IsChinScreen(), expected[i]);
    }
}

TEST_F(UtilsTest, SharedGeneratorIsKeptAndStartsFreshWithTheNextEngine) {
    std::mt19937& first = Utils::Random();
    EXPECT_EQ(&Utils::Random(), &first);
    // Copying an mt19937 copies its whole state, and comparing two of them compares that state, so
    // one draw is enough to make them differ.
    const std::mt19937 before = first;
    first();
    EXPECT_NE(Utils::Random(), before) << "draws advance the shared generator";
    // Taken as a copy and not a reference, because the state before the restart is needed for the
    // comparison after it.
    const std::mt19937 advanced = Utils::Random();
    StartEngine(Options());
    EXPECT_NE(Utils::Random(), advanced);
}

TEST_F(UtilsTest, ClearChildsDestroysTheChildrenAtFrameEnd) {
    auto* parent = engine::Node::Create("parent");
    // A Ref turns false once its node is destroyed, which a raw pointer could not show.
    engine::Ref<engine::Node> a = engine::Node::Create("a", parent);
    engine::Ref<engine::Node> b = engine::Node::Create("b", parent);
    Utils::ClearChilds(parent);
    Utils::ClearChilds(nullptr);
    // Children are only marked for destruction at this point and stay usable until the frame ends.
    EXPECT_TRUE(a && b);
    StepFrames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(parent->ChildCount(), 0u);
}

TEST_F(UtilsTest, GetComponentAddsOnlyWhenMissing) {
    auto* node = engine::Node::Create("n");
    Tag* added = Utils::GetComponent<Tag>(node);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Utils::GetComponent<Tag>(node), added);
    // Counting the components proves that the second call found the first Tag and did not add
    // another.
    EXPECT_EQ(node->GetComponents<Tag>().size(), 1u);
    EXPECT_EQ(Utils::GetComponent<Tag>(nullptr), nullptr);
}

TEST_F(UtilsTest, SharedGeneratorFollowsTheEngineSeed) {
    engine::EngineOptions options = Options();
    options.seed = 42;
    StartEngine(options);
    const std::uint32_t first = Utils::Random()();
    // Starting again with the same options resets the shared generator, so its first draw repeats.
    StartEngine(options);
    EXPECT_EQ(Utils::Random()(), first) << "the same seed, the same shared generator";
    for (std::uint32_t seed : {7u, 8u}) {
        engine::Random::Seed(seed);
        // The value is drawn from engine::Random, which is why reseeding that source reproduces
        // it.
        const std::int32_t drawn = Utils::GetRandomSeed();
        engine::Random::Seed(seed);
        EXPECT_EQ(Utils::GetRandomSeed(), drawn) << seed;
    }
}
