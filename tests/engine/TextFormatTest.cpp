/*
 * Runs tables of format text, arguments and expected output through FormatText, and calls the
 * variadic Format where the argument list itself matters. The tables share ExpectCases, which
 * names the failing format. Together they fix two fallback rules: a placeholder that cannot be
 * filled stays in the output as text, and a spec that does not suit its value is ignored. Which
 * types may become a FormatArg is checked at compile time.
 */
#include "engine/TextFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
namespace {

// A stray pointer must not turn into a bool.
static_assert(!std::is_convertible_v<int*, FormatArg>);
static_assert(!std::is_convertible_v<const void*, FormatArg>);
static_assert(!std::is_convertible_v<wchar_t, FormatArg>);
// Null must stay convertible, because a null argument is accepted and written as empty text.
static_assert(std::is_convertible_v<char*, FormatArg> && std::is_convertible_v<std::nullptr_t, FormatArg>);

// Placeholders pick from args by zero-based index, so {1} takes the second element.
struct Case {
    std::string format;
    std::vector<FormatArg> args;
    std::string expected;
};

// EXPECT_EQ does not stop the loop, so one run reports every failing row.
void ExpectCases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(FormatText(c.format, c.args), c.expected) << "format: " << c.format;
    }
}

TEST(TextFormatTest, FillsPlaceholders) {
    ExpectCases({
        {"{0}_{1}_{2}", {2024, 3, 7}, "2024_3_7"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}{1}", {"x", 1}, "xx1"},
        {"no placeholders", {1}, "no placeholders"},
        {"{0} {1} {2}", {std::string("own"), std::string_view("view"), 'c'}, "own view c"},
        {"[{0}]", {""}, "[]"},
    });
}

TEST(TextFormatTest, PlainValues) {
    const char* nullText = nullptr;
    // Doubles print with the fewest digits that identify them and switch to an exponent at 1E+15
    // and below 0.0001. Eight-bit integers print as numbers, not characters, and negative zero
    // keeps its sign.
    ExpectCases({
        {"{0}|{1}", {true, false}, "True|False"},
        {"[{0}][{1}]", {nullptr, nullText}, "[][]"},
        {"{0} {1}", {std::int8_t{-5}, std::uint8_t{200}}, "-5 200"},
        {"{0}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
        {"{0} {1} {2} {3}", {0.5, 1.0, 2.25, -3.0}, "0.5 1 2.25 -3"},
        {"{0} {1}", {0.1f, 0.1}, "0.1 0.1"},
        {"{0}", {1.0 / 3.0}, "0.3333333333333333"},
        {"{0} {1}", {123456789012345.0, 1e15}, "123456789012345 1E+15"},
        {"{0} {1} {2}", {0.0001, 0.00001, 1.5e-7}, "0.0001 1E-05 1.5E-07"},
        {"{0}", {-1.25e300}, "-1.25E+300"},
        {"{0} {1}", {0.0, -0.0}, "0 -0"},
        {"{0} {1} {2}",
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<float>::infinity()},
         "NaN Infinity -Infinity"},
    });
}

TEST(TextFormatTest, PlainDoublesReadBack) {
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 2000; ++i) {
        const double v = mantissa(rng) * std::pow(10.0, exponent(rng));
        const std::string text = Format("{0}", v);
        // Exact equality is intended: one digit too few would parse to a neighbouring double.
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
    }
}

// Rounding goes half away from zero on the decimal digits, not the binary value: 2.675 is stored
// slightly lower, yet gives 2.68. A negative that rounds to zero drops its sign, so -0.001 becomes
// 0.00.
TEST(TextFormatTest, FixedDecimals) {
    ExpectCases({
        {"{3:0.00}", {"a", "b", "c", 1.5}, "1.50"},
        {"({0:0.00})", {0.4567}, "(0.46)"},
        {"{0:0.00} {1:0.00} {2:0.00}", {2.675, 0.125, 1.005}, "2.68 0.13 1.01"},
        {"{0:0.00} {1:0.00}", {0.995, 999.996}, "1.00 1000.00"},
        {"{0:0.00} {1:0.0}", {-0.001, -0.04}, "0.00 0.0"},
        {"{0:0} {1:0} {2:0}", {2.5, -2.5, 0.49}, "3 -3 0"},
        {"{0:00.0} {1:000}", {3.14159, 7}, "03.1 007"},
        {"{0:0.00} {1:0.0}", {5, std::int64_t{-12}}, "5.00 -12.0"},
        {"{0:0.000}", {0.1f}, "0.100"},
        {"{0:0.00}", {1e-10}, "0.00"},
        {"{0:0}", {1.5e20}, "150000000000000000000"},
        {"{0:F1} {1:F} {2:f3}", {2.25, 1, -0.0005}, "2.3 1.00 -0.001"},
        {"{0:F0}", {99.5}, "100"},
        {"{0:N0} {1:N2} {2:N0}", {1234567, 1234.5, -1234567.8}, "1,234,567 1,234.50 -1,234,568"},
        {"{0:N0} {1:N0} {2:N}", {999, 1000, 0.5}, "999 1,000 0.50"},
    });
}

TEST(TextFormatTest, ZeroPaddedIntegers) {
    // The count covers digits without the sign, so -5 with D3 is -005, and longer numbers are not
    // cut. The smallest int64 has a magnitude that does not fit in int64, so it cannot simply be
    // negated.
    ExpectCases({
        {"{0:D2}:{1:D2}", {5, 30}, "05:30"},
        {"{0:D3} {1:D2} {2:d4}", {-5, 123, 42u}, "-005 123 0042"},
        {"{0:D}", {-7}, "-7"},
        {"{0:D20}", {std::numeric_limits<std::int64_t>::min()}, "-09223372036854775808"},
    });
}

// D needs an integer, so 1.5 with D2 prints as 1.5.
TEST(TextFormatTest, UnfitOrUnknownSpecsWritePlainly) {
    ExpectCases({
        {"{0:D2}", {1.5}, "1.5"},
        {"{0:X4} {1:#.#} {2:0.} {3:.00}", {255, 1.5, 2, 3}, "255 1.5 2 3"},
        {"{0:D100}", {7}, "7"},
        {"{0:0.00} {1:D2} {2:N0}", {"text", true, nullptr}, "text True "},
        {"{0:}", {12}, "12"},
    });
}

// Padding comes after the number spec: 1.25 becomes 1.3, then gets three spaces to reach six. A
// two-byte UTF-8 character counts as one column.
TEST(TextFormatTest, Width) {
    ExpectCases({
        {"[{0,4}]", {7}, "[   7]"},
        {"[{0,-4}]", {7}, "[7   ]"},
        {"[{0, 6:0.0}]", {1.25}, "[   1.3]"},
        {"[{0,2}]", {"long"}, "[long]"},
        {"[{0,3}]", {"\xC3\xA9"}, "[  \xC3\xA9]"},
    });
}

// Doubled braces collapse to one, so {{{0}}} is a literal brace, the value and another brace. An
// index past the arguments, or too large to parse, leaves its placeholder untouched.
TEST(TextFormatTest, MalformedTextIsWrittenAsItStands) {
    ExpectCases({
        {"{{0}} {0}", {1}, "{0} 1"},
        {"a}}b{{c", {1}, "a}b{c"},
        {"a{b", {1}, "a{b"},
        {"a}b", {1}, "a}b"},
        {"{0", {1}, "{0"},
        {"{0:0.00", {1}, "{0:0.00"},
        {"{", {1}, "{"},
        {"}", {1}, "}"},
        {"{0}{", {1}, "1{"},
        {"}{0}", {1}, "}1"},
        {"{9} {0}", {1}, "{9} 1"},
        {"{1:0.00}", {1}, "{1:0.00}"},
        {"{x}{0}", {1}, "{x}1"},
        {"{{{0}}}", {1}, "{1}"},
        {"{}{-1}{ 0}{0,}{0,x}", {1}, "{}{-1}{ 0}{0,}{0,x}"},
        {"{0:a{b}", {1}, "{0:a{b}"},
        {"{99999999999999999999}", {1}, "{99999999999999999999}"},
    });
}

// Without arguments even doubled braces stay doubled, unlike in the table above.
TEST(TextFormatTest, NoArgumentsLeavesTextUnchanged) {
    for (const std::string text : {"{0}", "a {0} and {{x}} }{", ""}) {
        EXPECT_EQ(Format(text), text);
        EXPECT_EQ(FormatText(text, {}), text);
    }
}

TEST(TextFormatTest, VariadicFormMixesArgumentTypes) {
    const std::string name = "chip";
    const std::string_view kind = "bomb";
    char buffer[] = "mutable";
    EXPECT_EQ(Format("{0}/{1}/{2}/{3}/{4}/{5:0.0}/{6}", name, kind, "lit", buffer, 3u, 2.25f, false),
              "chip/bomb/lit/mutable/3/2.3/False");
}

}  // namespace
}  // namespace engine
