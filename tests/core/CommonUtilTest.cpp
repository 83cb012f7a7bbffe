/*
 * Pins down small helpers for versions, text, bytes, curves and lookups with tests that need no
 * engine, then uses the CommonUtilTest fixture for calls that log, read a clock or wait for game
 * time. The plain tests feed in literal inputs, often from a table whose failure message names the
 * row. The fixture tests share log_, which collects what the helpers report, and StepFrames, which
 * moves game time on. Where a test looks at the version log, it turns DebugEnable on before the
 * call.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/CommonUtil.h"
#include "core/EliteUtil.h"
#include "core/Extend.h"
#include "core/GameConfig.h"
#include "core/StringLengthComparer.h"
#include "engine/WallClock.h"
#include "support/EngineFixture.h"

using engine::Vec3;

TEST(CommonUtilVersion, ComparesTheFirstThreePartsAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // A part that is missing or not a number counts as 0, so "1.2" equals "1.2.0" and "1.x.3"
    // equals "1.0.3"; a fourth part is ignored. The rows with 1.2.10 and 1.2.9 would fail under a
    // plain text comparison, because '1' sorts before '9'.
    const Case cases[] = {
        {"1.2.10", "1.2.9", 1}, {"1.2.9", "1.2.10", -1}, {"1.2.3.9", "1.2.3", 0}, {"10.0.0", "9.9.9", 1},
        {"1.3.0", "1.2.99", 1}, {"1.2.3", "1.2.3", 0},   {"1.2", "1.2.0", 0},     {"1.x.3", "1.0.3", 0},
        {"1.2", "1.2.1", -1},   {"", "0.0.0", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonUtil::CompareVersion(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(CommonUtilText, ParseIdTakesTheTextBeforeTheFirstColon) {
    EXPECT_EQ(CommonUtil::ParseId("12:3:4"), "12");
    EXPECT_EQ(CommonUtil::ParseId("abc"), "abc");
    EXPECT_EQ(CommonUtil::ParseId(":x"), "");
}

TEST(CommonUtilText, SecondToTimeFormat) {
    // Hours appear only from 3600 seconds on and do not wrap at a day: 360000 / 3600 gives 100.
    // 3725 splits into 3600 + 2 * 60 + 5. A negative time reads like zero.
    const std::pair<int, const char*> cases[] = {
        {59, "00:59"},       {61, "01:01"},         {3599, "59:59"}, {3600, "01:00:00"}, {3725, "01:02:05"},
        {86400, "24:00:00"}, {360000, "100:00:00"}, {0, "00:00"},    {-5, "00:00"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(CommonUtil::SecondToTimeFormat(seconds), text) << seconds;
}

TEST(CommonUtilText, TimeFormat) {
    // Units that are zero are left out, so 3605 shows no minutes and 0 gives an empty text. Only
    // the seconds are padded to two digits: 3725 gives 1H2M05S.
    const std::pair<int, const char*> cases[] = {
        {60, "1M"}, {3605, "1H05S"}, {3725, "1H2M05S"}, {0, ""},
        {5, "05S"}, {59, "59S"},     {7200, "2H"},      {7260, "2H1M"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(CommonUtil::TimeFormat(seconds), text) << seconds;
}

TEST(CommonUtilBytes, EmptyTextIsNullBytesButEmptyBase64) {
    // The optional has to be checked before use: empty text gives no value here, whereas both
    // base64 directions give an ordinary empty string.
    EXPECT_FALSE(CommonUtil::ToBytes("").has_value());
    EXPECT_EQ(CommonUtil::ToBase64String(""), "");
    EXPECT_EQ(CommonUtil::UnBase64String(""), "");
    EXPECT_EQ(CommonUtil::ToBytes("ab"), std::optional<std::string>("ab"));
}

TEST(CommonUtilBytes, Base64RoundTripsUtf8AndRefusesGarbageQuietly) {
    EXPECT_EQ(CommonUtil::ToBase64String("hi"), "aGk=");
    const std::string text = "héllo 世界";
    EXPECT_EQ(CommonUtil::UnBase64String(CommonUtil::ToBase64String(text)), text);
    // A failed decode looks the same as decoding an empty text, so a caller cannot tell them apart
    // by the result. The next input is "aGk=" without its padding, which is refused as well.
    EXPECT_EQ(CommonUtil::UnBase64String("!!not base64"), "");
    EXPECT_EQ(CommonUtil::UnBase64String("aGk"), "");
}

TEST(CommonUtilCurve, PointsRunFromTheFirstControlPointAndEndOnTheLast) {
    Vec3 p1{0, 0}, p2{1, 2}, p3{2, 0};
    auto points = CommonUtil::GetBezierCurveWithThreePoints(p1, p2, p3, 2);
    ASSERT_EQ(points.size(), 4u);  // t = 0, 0.5, 1, then p3
    EXPECT_EQ(points[0], p1);
    // At t = 0.5 the weights of the three control points are 0.25, 0.5 and 0.25, so x = 0.5 * 1 +
    // 0.25 * 2 = 1 and y = 0.5 * 2 = 1.
    EXPECT_EQ(points[1], Vec3(1, 1));
    EXPECT_EQ(points[2], p3);
    EXPECT_EQ(points[3], p3);
}

TEST(CommonUtilCurve, CountOfZeroOrLessEnds) {
    Vec3 p1{0, 0}, p2{1, 2}, p3{2, 0};
    for (int count : {0, -3}) {
        auto points = CommonUtil::GetBezierCurveWithThreePoints(p1, p2, p3, count);
        // The middle control point has no influence here; the curve shrinks to its two ends.
        EXPECT_EQ(points, (std::vector<Vec3>{p1, p3})) << count;
    }
}

TEST(CommonUtilHelpers, TrimString) {
    // The limit counts only the kept text and the suffix comes on top, so 3 gives six characters
    // here. The suffix is added only when something was cut: text of exactly the limit comes back
    // unchanged.
    EXPECT_EQ(EliteUtil::TrimString("abcdef", 3, "..."), "abc...");
    EXPECT_EQ(EliteUtil::TrimString("abcdef", 6, "..."), "abcdef");
    EXPECT_EQ(EliteUtil::TrimString("abcdef", 4), "abcd");
    EXPECT_EQ(EliteUtil::TrimString("", 0, "..."), "");
    // Cut between characters, not inside one.
    EXPECT_EQ(EliteUtil::TrimString("世界你", 2, "."), "世界.");
    // In UTF-8 this text is two characters but six bytes, so a limit applied to bytes would cut
    // it.
    EXPECT_EQ(EliteUtil::TrimString("世界", 2, "."), "世界");
}

TEST(CommonUtilHelpers, StringLengthComparerPutsLongerFirstAndNullLast) {
    std::string longer = "abc", shorter = "ab", same = "xy";
    // -1 means that the first argument sorts earlier. Equal lengths give 0 whatever the letters
    // are, so only a stable sort keeps the order of such strings.
    EXPECT_EQ(StringLengthComparer::Compare(&longer, &shorter), -1);
    EXPECT_EQ(StringLengthComparer::Compare(&shorter, &longer), 1);
    EXPECT_EQ(StringLengthComparer::Compare(&shorter, &same), 0);
    EXPECT_EQ(StringLengthComparer::Compare(&shorter, nullptr), -1);
    EXPECT_EQ(StringLengthComparer::Compare(nullptr, &shorter), 1);
    EXPECT_EQ(StringLengthComparer::Compare(nullptr, nullptr), 0);
}

TEST(CommonUtilHelpers, ExtendGetValueGivesTheDefaultWhenAbsent) {
    std::map<std::string, int> counts{{"a", 3}};
    EXPECT_EQ(Extend::GetValue(counts, "a"), 3);
    // The default is the zero value of the mapped type: 0 for int, and nullptr for the pointer map
    // below.
    EXPECT_EQ(Extend::GetValue(counts, "b"), 0);
    int target = 7;
    std::map<int, int*> pointers{{1, &target}};
    EXPECT_EQ(Extend::GetValue(pointers, 1), &target);
    EXPECT_EQ(Extend::GetValue(pointers, 2), nullptr);
}

class CommonUtilTest : public testsupport::EngineTest {};

TEST_F(CommonUtilTest, SubAssetVersionIncreaseRaisesTheThirdPart) {
    // Switched on so that the empty log at the end means nothing was reported, not that reporting
    // was off.
    GameConfig::Inst()->DebugEnable = true;
    EXPECT_EQ(CommonUtil::SubAssetVersionIncrease("1.0.9"), "1.0.10");
    EXPECT_EQ(CommonUtil::SubAssetVersionIncrease("1.2.3.4"), "1.2.4");
    EXPECT_TRUE(log_->Texts().empty());
}

TEST_F(CommonUtilTest, SubAssetVersionIncreaseLogsAndKeepsABadVersion) {
    GameConfig::Inst()->DebugEnable = true;
    for (const char* version : {"1.0", "1.0.x"}) {
        // Emptied on each pass, so that each bad version has to log its own single error.
        log_->Clear();
        EXPECT_EQ(CommonUtil::SubAssetVersionIncrease(version), version);
        EXPECT_EQ(log_->Texts(engine::LogLevel::Error),
                  std::vector<std::string>{"[E]> Asset version formate error "})
            << version;
    }
}

TEST_F(CommonUtilTest, TimeStampReadsTheDeviceOrTheServerClock) {
    // The .9 shows that the fraction is cut off; rounding would give 1'700'000'001.
    engine::WallClock::SetFixed(1'700'000'000.9);
    EXPECT_EQ(CommonUtil::GetTimeStamp(), 1'700'000'000);
    EXPECT_EQ(CommonUtil::GetTimeStamp(true), 0) << "no heartbeat yet";
}

TEST_F(CommonUtilTest, DelayCallWaitsGameTime) {
    int calls = 0;
    CommonUtil::DelayCall(0.5f, [&] { ++calls; });
    // An empty action must not throw when its time comes, which the exception count at the end
    // checks.
    CommonUtil::DelayCall(0.1f, nullptr);
    // The 0.5 s runs out between the 20th and the 40th frame. The 60 frames after that show that
    // the call is not repeated.
    StepFrames(20);
    EXPECT_EQ(calls, 0);
    StepFrames(20);
    EXPECT_EQ(calls, 1);
    StepFrames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log_->Count(engine::LogLevel::Exception), 0u);
}
