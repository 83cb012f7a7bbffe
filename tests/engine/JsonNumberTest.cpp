/*
 * Checks the conversion of JSON values to C++ numbers. ToJsonNumber gives an empty optional for
 * what doesn't fit the asked type, ReadJsonNumber turns that into a default plus a warning, and
 * ReadJsonMember does the same for a member of an object but stays silent when it is missing or
 * null. LogCapture objects collect the log lines to compare.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/JsonNumber.h"
#include "engine/Log.h"

namespace {

using Json = nlohmann::ordered_json;

struct Case {
    const char* json;
    std::optional<int> asInt;  // nothing: the default, with a log line
    std::optional<float> asFloat;
    // Part of the expected warning for the int read; null means that nothing may be logged.
    const char* logged;
};

// Fractions are cut toward zero before the range counts, so 2147483647.9 still gives INT_MAX while
// 2147483648 is out. The float column has its own range: 2^70 fits there, 1e300 does not.
const Case kCases[] = {
    {"1e300", {}, {}, "out of range"},
    {"-1e300", {}, {}, "out of range"},
    {"1180591620717411303424", {}, 1.180591620717411303424e21f, "out of range"},  // 2^70 as an integer
    {"\"12\"", {}, {}, "not a number"},
    {"true", {}, {}, "not a number"},
    {"null", {}, {}, "not a number"},
    {"[1]", {}, {}, "not a number"},
    {"3.7", 3, 3.7f, nullptr},
    {"-3.7", -3, -3.7f, nullptr},
    {"-0", 0, 0.0f, nullptr},
    {"-0.0", 0, 0.0f, nullptr},
    {"2147483647", INT_MAX, 2147483647.0f, nullptr},
    {"-2147483648", INT_MIN, -2147483648.0f, nullptr},
    {"2147483648", {}, 2147483648.0f, "out of range"},  // INT_MAX + 1
    {"2147483647.9", INT_MAX, 2147483647.9f, nullptr},
    {"18446744073709551615", {}, 1.8446744073709551615e19f, "out of range"},
};

TEST(JsonNumberTest, ReadsInRangeNumbersAndGivesTheDefaultWithALogLineOtherwise) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.json);
        auto j = Json::parse(c.json);
        engine::LogCapture log;
        EXPECT_EQ(engine::ToJsonNumber<int>(j), c.asInt);
        // No row expects -7, so the default can't be mistaken for a number that was read.
        EXPECT_EQ(engine::ReadJsonNumber<int>(j, -7, "test value"), c.asInt.value_or(-7));
        if (c.logged) {
            // One warning after both calls, and it names the default, so ToJsonNumber itself logs
            // nothing.
            ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
            EXPECT_TRUE(log.ContainsSubstring(std::string("test value: ")));
            EXPECT_TRUE(log.ContainsSubstring(c.logged));
            EXPECT_TRUE(log.ContainsSubstring("using -7"));
        } else {
            EXPECT_TRUE(log.Entries().empty());
        }
        auto f = engine::ToJsonNumber<float>(j);
        EXPECT_EQ(f.has_value(), c.asFloat.has_value());
        if (f && c.asFloat) {
            EXPECT_FLOAT_EQ(*f, *c.asFloat);
        }
    }
}

TEST(JsonNumberTest, WiderTypesAndUnsignedTypesCheckTheirOwnRange) {
    EXPECT_EQ(engine::ToJsonNumber<std::int64_t>(Json::parse("9223372036854775807")), INT64_MAX);
    EXPECT_EQ(engine::ToJsonNumber<std::int64_t>(Json::parse("9223372036854775808")), std::nullopt);
    // Doubles are checked against the target's limits too: 9.3e18 is above 2^63, about 9.22e18,
    // and 1.9e19 below is above 2^64, about 1.84e19.
    EXPECT_EQ(engine::ToJsonNumber<std::int64_t>(Json::parse("9.3e18")), std::nullopt);
    EXPECT_EQ(engine::ToJsonNumber<std::int64_t>(Json::parse("-9.3e18")), std::nullopt);
    EXPECT_EQ(engine::ToJsonNumber<std::uint64_t>(Json::parse("18446744073709551615")), UINT64_MAX);
    EXPECT_EQ(engine::ToJsonNumber<std::uint64_t>(Json::parse("1.9e19")), std::nullopt);
    // A negative number is refused, not wrapped round to 4294967295.
    EXPECT_EQ(engine::ToJsonNumber<std::uint32_t>(Json::parse("-1")), std::nullopt);
    EXPECT_EQ(engine::ToJsonNumber<double>(Json::parse("1e300")), 1e300);
}

TEST(JsonNumberTest, TextIsReadOnlyWhenAskedAndMustBeANumberAsAWhole) {
    struct TextCase {
        const char* json;
        std::optional<int> value;
    } cases[] = {{"\"12\"", 12}, {"\"-12.5\"", -12}, {"\"12abc\"", {}}, {"\"\"", {}},
                 {"\"1e300\"", {}}, {"\"nan\"", {}}, {"\"inf\"", {}}, {"\"x\"", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto j = Json::parse(c.json);
        EXPECT_EQ(engine::ToJsonNumber<int>(j, engine::JsonText::Accept), c.value);
        // Without JsonText::Accept the same text gives nothing, even "12".
        EXPECT_EQ(engine::ToJsonNumber<int>(j), std::nullopt);
    }
}

TEST(JsonNumberTest, MissingOrNullMemberIsTheDefaultWithoutALogLine) {
    engine::LogCapture log;
    auto j = Json::parse(R"({"a": 5, "b": "x", "n": null})");
    EXPECT_EQ(engine::ReadJsonMember<int>(j, "a", 1, "reply"), 5);
    EXPECT_EQ(engine::ReadJsonMember<int>(j, "missing", 1, "reply"), 1);
    EXPECT_EQ(engine::ReadJsonMember<int>(j, "n", 1, "reply"), 1);
    // An array has no members, so this counts as missing.
    EXPECT_EQ(engine::ReadJsonMember<int>(Json::parse("[1]"), "a", 1, "reply"), 1);
    // Has to come before the read of "b", which logs into the same capture.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(engine::ReadJsonMember<int>(j, "b", 1, "reply"), 1);
    EXPECT_TRUE(log.ContainsSubstring("reply \"b\": \"x\" is not a number; using 1"));
}

}  // namespace
