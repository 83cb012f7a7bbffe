/*
 * Pins down how calendar time converts between Unix time, separate date fields and text, and how
 * arithmetic behaves at its edges. Times carry a fraction counted in ticks, ten million to the
 * second, and run from year 1 to year 9999. Tests mostly build expected values from fields with
 * one helper and compare them with values reached another way. The last group changes the
 * process's time zone and its offset override, so it runs in a fixture that puts both back.
 */
#include "engine/DateTime.h"

#include "engine/TextFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// EXPECT_TRUE is used because ASSERT_TRUE would need a function returning void. Invalid fields
// therefore mark the test as failed and yield DateTime(), the Unix epoch, so that the rest of the
// test can still run.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
            std::int64_t ticks = 0) {
    const auto value = DateTime::FromParts(year, month, day, hour, minute, second, ticks);
    EXPECT_TRUE(value.has_value()) << year << "-" << month << "-" << day;
    return value.value_or(DateTime());
}

// One instant written twice, as Unix seconds and as calendar fields, so that a row can be checked
// in both directions.
struct EpochCase {
    std::int64_t seconds;
    int year, month, day, hour, minute, second;
    DayOfWeek weekday;
};

TEST(DateTimeTest, EpochSecondsRoundTrip) {
    // The rows cover the second on each side of the epoch, leap days, the years 1900 and 2100,
    // which have no leap day, and both ends of the range. Second -1 has to round down to 23:59:59
    // of the day before; rounding toward zero would land on the wrong day.
    const EpochCase cases[] = {
        {0, 1970, 1, 1, 0, 0, 0, DayOfWeek::Thursday},
        {-1, 1969, 12, 31, 23, 59, 59, DayOfWeek::Wednesday},
        {-31536000, 1969, 1, 1, 0, 0, 0, DayOfWeek::Wednesday},
        {951782400, 2000, 2, 29, 0, 0, 0, DayOfWeek::Tuesday},
        {1709164800, 2024, 2, 29, 0, 0, 0, DayOfWeek::Thursday},
        {1709251199, 2024, 2, 29, 23, 59, 59, DayOfWeek::Thursday},
        {1700000000, 2023, 11, 14, 22, 13, 20, DayOfWeek::Tuesday},
        {-2208988800, 1900, 1, 1, 0, 0, 0, DayOfWeek::Monday},
        {4107542400, 2100, 3, 1, 0, 0, 0, DayOfWeek::Monday},
        {-62135596800, 1, 1, 1, 0, 0, 0, DayOfWeek::Monday},
        {253402300799, 9999, 12, 31, 23, 59, 59, DayOfWeek::Friday},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const DateTime t = DateTime::FromUnixSeconds(c.seconds);
        EXPECT_EQ(t.Year(), c.year);
        EXPECT_EQ(t.Month(), c.month);
        EXPECT_EQ(t.Day(), c.day);
        EXPECT_EQ(t.Hour(), c.hour);
        EXPECT_EQ(t.Minute(), c.minute);
        EXPECT_EQ(t.Second(), c.second);
        EXPECT_EQ(t.Weekday(), c.weekday);
        EXPECT_EQ(t.TicksInSecond(), 0);
        EXPECT_EQ(t.ToUnixSeconds(), c.seconds);
        EXPECT_EQ(t.ToUnixMilliseconds(), c.seconds * 1000);
        EXPECT_EQ(At(c.year, c.month, c.day, c.hour, c.minute, c.second), t);
        EXPECT_EQ(DateTime::FromUnixMilliseconds(c.seconds * 1000), t);
        // These second counts are far below 2 to the power 53, so the cast to double is exact and
        // strict equality is fair.
        EXPECT_EQ(DateTime::FromUnixSeconds(static_cast<double>(c.seconds)), t);
    }
}

TEST(DateTimeTest, CivilDaysAgreeWithMonthLengthsOverTheWholeRange) {
    // The counter goes up by one for each calendar day, so this also proves that day numbers have
    // no gaps or repeats at month and year ends, whatever number the first day has.
    std::int64_t days = DaysFromCivil(1, 1, 1);
    for (int year = 1; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day, ++days) {
                std::int64_t y = 0;
                int m = 0, d = 0;
                CivilFromDays(days, y, m, d);
                // Plain test first: a gtest assertion per day would dominate the run time.
                if (DaysFromCivil(year, month, day) != days || y != year || m != month || d != day) {
                    // FAIL returns from the test, so one wrong day is reported instead of
                    // millions.
                    FAIL() << year << "-" << month << "-" << day << " vs day " << days << " = " << y << "-"
                           << m << "-" << d;
                }
            }
        }
    }
    // The loop has stepped one past 9999-12-31. The day functions accept year 10000 although
    // DateTime::FromParts refuses it.
    EXPECT_EQ(days, DaysFromCivil(10000, 1, 1));
}

TEST(DateTimeTest, LeapYears) {
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    // A month that does not exist has zero days, so no day number can pass a check against this
    // length.
    EXPECT_EQ(DaysInMonth(2024, 13), 0);
    EXPECT_EQ(At(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(At(2023, 12, 31).DayOfYear(), 365);
    // 31 days of January, 29 of February and 1 make 61; the count starts at 1.
    EXPECT_EQ(At(2024, 3, 1).DayOfYear(), 61);
}

TEST(DateTimeTest, FractionsTruncateToTheirSecond) {
    const DateTime t = DateTime::FromUnixSeconds(59.9);
    EXPECT_EQ(t.ToUnixSeconds(), 59);
    EXPECT_EQ(t.Second(), 59);
    EXPECT_EQ(t.Minute(), 0);
    // 0.75 is exact in binary, so the tick count can be compared exactly: 0.75 times 10,000,000.
    EXPECT_EQ(DateTime::FromUnixSeconds(59.75).TicksInSecond(), 7'500'000);

    // Before the epoch the second rounds down and the fraction stays positive: -0.5 is second -1
    // plus 5,000,000 ticks. That is why the whole seconds read -1 while the double still reads
    // -0.5.
    const DateTime before = DateTime::FromUnixSeconds(-0.5);
    EXPECT_EQ(before, At(1969, 12, 31, 23, 59, 59, 5'000'000));
    EXPECT_EQ(before.ToUnixSeconds(), -1);
    EXPECT_EQ(before.ToUnixSecondsDouble(), -0.5);

    // The fraction is 2,345,678.9 ticks; the part below one tick is cut off, not rounded up.
    EXPECT_EQ(DateTime::FromUnixSeconds(1.23456789).TicksInSecond(), 2'345'678);
    EXPECT_EQ(DateTime::FromUnixSeconds(1709251199.5), At(2024, 2, 29, 23, 59, 59, 5'000'000));
    // This is a tenth of a tick before the epoch. Parts of a tick are dropped toward zero, unlike
    // whole seconds, which round down.
    EXPECT_EQ(DateTime::FromUnixSeconds(-1e-8), DateTime());
    EXPECT_EQ(DateTime::FromUnixMilliseconds(std::int64_t{-1}), At(1969, 12, 31, 23, 59, 59, 9'990'000));
    EXPECT_EQ(DateTime::FromUnixMilliseconds(std::int64_t{-1}).ToUnixMilliseconds(), -1);
    // 1500.25 ms is 15,002,500 ticks; taking away one full second leaves 5,002,500.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1500.25).TicksInSecond(), 5'002'500);

    const DateTime fine = At(2024, 3, 7, 9, 5, 3, 1'234'567);
    // 1,234,567 ticks are 123.4567 ms. Microsecond() gives the three digits that follow the
    // milliseconds, not the total within the second.
    EXPECT_EQ(fine.Millisecond(), 123);
    EXPECT_EQ(fine.Microsecond(), 456);
}

TEST(DateTimeTest, FromPartsRejectsOutOfRangeFields) {
    struct Parts {
        int year, month, day, hour, minute, second;
        std::int64_t ticks;
    };
    // Each row has one field out of range and the rest valid, so a missing check shows up as its
    // own failure. Leap seconds are refused as well: second 60 is in the list.
    const Parts bad[] = {
        {2023, 2, 29, 0, 0, 0, 0}, {1900, 2, 29, 0, 0, 0, 0}, {2024, 2, 30, 0, 0, 0, 0},
        {2024, 4, 31, 0, 0, 0, 0}, {2024, 0, 1, 0, 0, 0, 0},  {2024, 13, 1, 0, 0, 0, 0},
        {2024, 1, 0, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, 0, 60, 0, 0},
        {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, -1, 0}, {2024, 1, 1, 0, 0, 0, 10'000'000},
        {2024, 1, 1, 0, 0, 0, -1}, {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0},
    };
    for (const auto& p : bad) {
        EXPECT_FALSE(DateTime::FromParts(p.year, p.month, p.day, p.hour, p.minute, p.second, p.ticks))
            << p.year << "-" << p.month << "-" << p.day << " " << p.hour << ":" << p.minute << ":"
            << p.second;
    }
    // The highest value of each time field together with a leap day must still be accepted, so the
    // limits above are not one too strict.
    EXPECT_TRUE(DateTime::FromParts(2000, 2, 29, 23, 59, 59, 9'999'999));
}

TEST(DateTimeTest, FormatPatterns) {
    // Month, day, hour, minute and second are all single digits, so a padded pattern such as MM
    // and a plain one such as M give different text.
    const DateTime t = At(2024, 3, 7, 9, 5, 3, 1'234'567);
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy", "2024"},
        {"MM", "03"},
        {"M", "3"},
        {"dd", "07"},
        {"d", "7"},
        {"HH", "09"},
        {"H", "9"},
        {"mm", "05"},
        {"m", "5"},
        {"ss", "03"},
        {"s", "3"},
        {"yyyyMMdd", "20240307"},
        {"yyyy-MM-dd HH:mm:ss", "2024-03-07 09:05:03"},
        {"yyyy/M/d H:m:s", "2024/3/7 9:5:3"},
        {"yy", "24"},
        {"ddd dd MMM", "Thu 07 Mar"},
        {"dddd, MMMM d", "Thursday, March 7"},
        {"hh:mm tt", "09:05 AM"},
        {"ss.fff", "03.123"},
        {"ss.fffffff", "03.1234567"},
        {"'yyyy' yyyy \"MM\"", "yyyy 2024 MM"},
        {"\\d d", "d 7"},
        {"%d", "7"},
        {"[xyz!]", "[x24z!]"},
    };
    // Quotes and the backslash protect letters from being read as fields, and the percent sign is
    // left out of the result. Letters without a meaning are copied: in [xyz!] only the y changes,
    // to the two-digit year 24.
    for (const auto& [pattern, expected] : cases) EXPECT_EQ(t.Format(pattern), expected) << pattern;

    EXPECT_EQ(At(5, 1, 2).Format("yyyy-MM-dd"), "0005-01-02");
    EXPECT_EQ(At(2024, 1, 1, 15).Format("h tt"), "3 PM");
    // Hour 0 shows as 12 on the twelve-hour clock, and a single t keeps just the first letter of
    // AM.
    EXPECT_EQ(At(2024, 1, 1, 0).Format("h t"), "12 A");
    // Capital F leaves out trailing zeros. With a zero fraction nothing remains, and the dot
    // before it goes too.
    EXPECT_EQ(At(2024, 1, 1, 0, 0, 3).Format("ss.FFF"), "03");
    EXPECT_EQ(At(2024, 1, 1, 0, 0, 3, 5'000'000).Format("ss.FFF"), "03.5");
    EXPECT_EQ(At(2024, 2, 29, 23, 59, 59).ToString(), "2024-02-29 23:59:59");
}

TEST(DateTimeTest, DateKeyStyleText) {
    const DateTime t = At(2024, 3, 7, 23, 59);
    // This is the free function with numbered slots, not the DateTime member. Numbers come out
    // without padding, so the key has 3 and not 03.
    EXPECT_EQ(Format("{0}_{1}_{2}", t.Year(), t.Month(), t.Day()), "2024_3_7");
}

TEST(DateTimeTest, ParsesAcceptedForms) {
    // White space around the text, one-digit months and hours, T or a space before the time and a
    // closing Z are all accepted. Fraction digits count from the left, so .5 is 5,000,000 ticks
    // and not 5.
    const std::pair<const char*, DateTime> cases[] = {
        {"2024-02-29 23:59:59", At(2024, 2, 29, 23, 59, 59)},
        {"2024-02-29", At(2024, 2, 29)},
        {"2024/02/29 23:59:59", At(2024, 2, 29, 23, 59, 59)},
        {"2024-02-29T23:59:59Z", At(2024, 2, 29, 23, 59, 59)},
        {"2024-02-29T23:59:59", At(2024, 2, 29, 23, 59, 59)},
        {"  2024-3-7 9:05:03\n", At(2024, 3, 7, 9, 5, 3)},
        {"2024-03-07T09:05:03.5Z", At(2024, 3, 7, 9, 5, 3, 5'000'000)},
        {"2024-03-07 09:05:03.1234567", At(2024, 3, 7, 9, 5, 3, 1'234'567)},
        {"1969-12-31 23:59:59", DateTime::FromUnixSeconds(std::int64_t{-1})},
        {"0001-01-01", DateTime::MinValue()},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = DateTime::Parse(text);
        // Stops the test here, because the next line dereferences the result.
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, expected) << text;
    }
}

TEST(DateTimeTest, ParseRejectsGarbage) {
    // Parsing is strict about shape: a four-digit year, the same separator twice, exactly one
    // space before the time, seconds present and one to seven fraction digits. A Z is valid only
    // once and only after a time. Dates that do not exist fail even when their shape is right.
    const char* cases[] = {
        "",
        "   ",
        "garbage",
        "2023-02-29",
        "2024-02-30",
        "2024-13-01",
        "2024-00-10",
        "2024-04-31",
        "0000-01-01",
        "24-01-01",
        "-2024-01-01",
        "2024-01/01",
        "2024-01-01-",
        "2024-001-01",
        "2024-01-01 24:00:00",
        "2024-01-01 10:60:00",
        "2024-01-01 10:00:60",
        "2024-01-01 10:00",
        "2024-01-01T",
        "2024-01-01 x",
        "2024-01-01  10:00:00",
        "2024-01-01 10:00:00x",
        "2024-01-01 10:00:00ZZ",
        "2024-01-01 10:00:00.",
        "2024-01-01 10:00:00.12345678",
        "2024-01-01Z",
        "2024.01.01",
    };
    for (const char* text : cases) EXPECT_FALSE(DateTime::Parse(text).has_value()) << '"' << text << '"';
}

TEST(DateTimeTest, FormatThenParseRoundTrips) {
    // ToString writes no fraction, so only whole seconds can survive the trip. The list holds both
    // ends of the range, the seconds around the epoch and the last second of two leap days.
    for (const std::int64_t seconds :
         {std::int64_t{-62135596800}, std::int64_t{-1}, std::int64_t{0}, std::int64_t{951868799},
          std::int64_t{1709251199}, std::int64_t{253402300799}}) {
        const DateTime t = DateTime::FromUnixSeconds(seconds);
        EXPECT_EQ(DateTime::Parse(t.ToString()), t) << t;
        EXPECT_EQ(DateTime::Parse(t.Format("yyyy-MM-ddTHH:mm:ssZ")), t) << t;
    }
}

TEST(DateTimeTest, Arithmetic) {
    EXPECT_EQ(At(2024, 2, 28, 23, 59, 59).AddSeconds(std::int64_t{1}), At(2024, 2, 29));
    EXPECT_EQ(At(2023, 2, 28, 23, 59, 59).AddSeconds(std::int64_t{1}), At(2023, 3, 1));
    EXPECT_EQ(At(2023, 12, 31, 23, 59, 59).AddSeconds(std::int64_t{1}), At(2024, 1, 1));
    EXPECT_EQ(DateTime().AddSeconds(std::int64_t{-1}), At(1969, 12, 31, 23, 59, 59));
    // 2024 is a leap year, so 366 days lead exactly to the next New Year.
    EXPECT_EQ(At(2024, 1, 1).AddDays(366), At(2025, 1, 1));
    EXPECT_EQ(At(2024, 1, 1).AddDays(-1), At(2023, 12, 31));
    EXPECT_EQ(At(2024, 1, 1).AddSeconds(1.5), At(2024, 1, 1, 0, 0, 1, 5'000'000));
    EXPECT_EQ(At(2024, 1, 1).AddMilliseconds(-1), At(2023, 12, 31, 23, 59, 59, 9'990'000));
    // One day and one hour are 25 hours, and 25 times 3600 is 90,000.
    EXPECT_EQ(At(2024, 1, 2, 1).SecondsSince(At(2024, 1, 1)), 90000.0);
    // The argument is subtracted from the receiver, so an earlier receiver gives a negative count.
    EXPECT_EQ(At(2024, 1, 1).TicksSince(At(2024, 1, 1, 0, 0, 1)), -DateTime::TicksPerSecond);
    // Midnight must be found by rounding down. Rounding toward zero would move this time forward
    // to 1970-01-01.
    EXPECT_EQ(At(1969, 12, 31, 23, 59, 59).Date(), At(1969, 12, 31));
    EXPECT_EQ(DateTime::FromUnixSeconds(std::int64_t{86399}).Date(), DateTime());
    EXPECT_NE(DateTime::FromUnixSeconds(std::int64_t{86400}).Date(), DateTime());
    EXPECT_EQ(At(2024, 3, 7, 9, 5, 3).SecondsOfDay(), 9 * 3600 + 5 * 60 + 3);
}

TEST(DateTimeTest, ConversionsAndArithmeticSaturate) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    // Results beyond the range stop at its nearest end instead of wrapping round or failing.
    EXPECT_EQ(DateTime::FromUnixSeconds(kMax), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(kMin), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromUnixMilliseconds(kMax), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(-std::numeric_limits<double>::infinity()), DateTime::MinValue());
    // NaN lies on neither side of the range, so it has no nearest end and becomes the epoch.
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<double>::quiet_NaN()), DateTime());
    EXPECT_EQ(DateTime::FromTicks(kMin), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddTicks(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue().AddTicks(kMax), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddTicks(kMin), DateTime::MinValue());
    // This many days cannot be expressed as 64-bit ticks, so the limit has to apply before the
    // multiplication can overflow.
    EXPECT_EQ(DateTime::MinValue().AddDays(kMax), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00");
}

TEST(DateTimeTest, Comparisons) {
    // The two 2024 values differ by one tick, and one value lies before the epoch, so the order
    // must take the fraction and the sign into account.
    std::vector<DateTime> values = {At(2024, 1, 1), At(1969, 12, 31, 23, 59, 59), At(2024, 1, 1, 0, 0, 0, 1),
                                    DateTime()};
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<DateTime>{At(1969, 12, 31, 23, 59, 59), DateTime(), At(2024, 1, 1),
                                             At(2024, 1, 1, 0, 0, 0, 1)}));
    EXPECT_LT(At(2024, 1, 1), At(2024, 1, 1, 0, 0, 0, 1));
    EXPECT_GE(At(2024, 1, 1), At(2024, 1, 1));
    EXPECT_NE(At(2024, 1, 1), At(2024, 1, 2));
}

TEST(DateTimeTest, UtcNowFollowsTheSystemClock) {
    // The clock is read before and after, so no fixed tolerance is needed. Equal values are
    // allowed since the three readings often fall in the same second.
    const std::int64_t before = std::time(nullptr);
    const std::int64_t now = DateTime::UtcNow().ToUnixSeconds();
    const std::int64_t after = std::time(nullptr);
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

// The TZ variable and the offset override belong to the whole process. Without the restore in
// TearDown, a zone set here would leak into tests that run later.
class DateTimeLocalOffsetTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // Copied into a string because a later setenv may invalidate the pointer from getenv. The
        // optional stays empty when TZ was not set, which differs from TZ set to an empty string.
        if (tz != nullptr) savedTz_ = tz;
    }
    void TearDown() override {
        SetLocalUtcOffsetOverride(std::nullopt);
        if (savedTz_) {
            setenv("TZ", savedTz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // The C library has to be told to read TZ again after it changes.
        tzset();
    }
    static void UseZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }

private:
    std::optional<std::string> savedTz_;
};

TEST_F(DateTimeLocalOffsetTest, ReadsTheTimeZone) {
    // In a POSIX zone string the number says how far the zone is behind UTC, so the sign flips:
    // XYZ-9 is 32,400 seconds ahead and ABC+5:30 is 19,800 behind.
    const std::pair<const char*, int> cases[] = {
        {"UTC0", 0}, {"XYZ-9", 9 * 3600}, {"ABC+5:30", -(5 * 3600 + 1800)}};
    for (const auto& [tz, offset] : cases) {
        UseZone(tz);
        EXPECT_EQ(LocalUtcOffsetSeconds(), offset) << tz;
    }
}

TEST_F(DateTimeLocalOffsetTest, OverrideWinsUntilCleared) {
    UseZone("XYZ-9");
    SetLocalUtcOffsetOverride(-3600);
    EXPECT_EQ(LocalUtcOffsetSeconds(), -3600);
    const DateTime utc = DateTime::UtcNow();
    const DateTime local = DateTime::LocalNow();
    // The two times come from separate clock readings, so a few seconds of slack cover the delay
    // between them.
    EXPECT_NEAR(local.SecondsSince(utc), -3600.0, 5.0);
    // Zero is a real override and not the absence of one; otherwise the zone's nine hours would
    // show here. Only std::nullopt hands control back to the zone.
    SetLocalUtcOffsetOverride(0);
    EXPECT_EQ(LocalUtcOffsetSeconds(), 0);
    SetLocalUtcOffsetOverride(std::nullopt);
    EXPECT_EQ(LocalUtcOffsetSeconds(), 9 * 3600);
}

}  // namespace
}  // namespace engine
