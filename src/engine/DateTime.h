#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Days since 1970-01-01 of a proleptic Gregorian date, and back; valid far beyond years 1..9999.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day);
void CivilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day);

bool IsLeapYear(int year);
// 0 for a month outside 1..12.
int DaysInMonth(int year, int month);

// A UTC date and time at 100-ns resolution, years 1 to 9999. Stored as ticks since 1970-01-01 00:00:00;
// conversions and arithmetic that would leave the range stop at MinValue or MaxValue.
class DateTime final {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

    // 1970-01-01 00:00:00.
    constexpr DateTime() = default;

    static DateTime MinValue();  // 0001-01-01 00:00:00
    static DateTime MaxValue();  // 9999-12-31 23:59:59.9999999
    static DateTime UtcNow();
    // UtcNow moved by LocalUtcOffsetSeconds.
    static DateTime LocalNow();

    // nullopt when a field is out of range (Feb 30, hour 24, ...). ticks: 100-ns units within the second.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, std::int64_t ticks = 0);
    static DateTime FromTicks(std::int64_t ticksSinceEpoch);
    template <std::integral T>
    static DateTime FromUnixSeconds(T seconds) {
        return DateTime().AddSeconds(seconds);
    }
    // Truncated toward zero to 100 ns; NaN gives the epoch.
    static DateTime FromUnixSeconds(double seconds);
    template <std::integral T>
    static DateTime FromUnixMilliseconds(T milliseconds) {
        return DateTime().AddMilliseconds(milliseconds);
    }
    static DateTime FromUnixMilliseconds(double milliseconds);

    // Accepts "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss" and "yyyy-MM-ddTHH:mm:ssZ";
    // month, day and time fields may have one digit, seconds may carry up to seven decimals, the
    // trailing "Z" is optional and blanks around the text are ignored. nullopt for anything else.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return ticks_; }
    // Whole seconds, rounded down so that the result names the second the fields show.
    std::int64_t ToUnixSeconds() const;
    double ToUnixSecondsDouble() const;
    std::int64_t ToUnixMilliseconds() const;  // rounded down

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int Microsecond() const;             // within the millisecond, 0..999
    std::int64_t TicksInSecond() const;  // 0..9'999'999
    std::int64_t SecondsOfDay() const;   // 0..86'399
    int DayOfYear() const;               // 1..366
    DayOfWeek Weekday() const;
    DateTime Date() const;  // midnight of the same day

    DateTime AddTicks(std::int64_t ticks) const;
    template <std::integral T>
    DateTime AddSeconds(T seconds) const {
        return AddScaled(ToInt64(seconds), TicksPerSecond);
    }
    DateTime AddSeconds(double seconds) const;  // truncated toward zero to 100 ns; NaN adds nothing
    template <std::integral T>
    DateTime AddMilliseconds(T milliseconds) const {
        return AddScaled(ToInt64(milliseconds), TicksPerMillisecond);
    }
    DateTime AddDays(std::int64_t days) const { return AddScaled(days, TicksPerDay); }

    // Difference in ticks (this - other), and in seconds.
    std::int64_t TicksSince(DateTime other) const { return ticks_ - other.ticks_; }
    double SecondsSince(DateTime other) const {
        return static_cast<double>(TicksSince(other)) / static_cast<double>(TicksPerSecond);
    }

    // Date pattern: yyyy (4 digits), yy (2), y; MM, M; dd, d; ddd, dddd (day names); MMM, MMMM (month
    // names); HH, H; hh, h (12-hour); tt, t (AM/PM); mm, m; ss, s; f to fffffff (fraction), F to FFFFFFF
    // (fraction without trailing zeros). Text in quotes and characters after a backslash are written as
    // they stand, "%" alone is skipped, any other character is written as is.
    std::string Format(std::string_view pattern) const;
    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;

    friend constexpr bool operator==(DateTime, DateTime) = default;
    friend constexpr auto operator<=>(DateTime, DateTime) = default;

private:
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}

    template <std::integral T>
    static constexpr std::int64_t ToInt64(T value) {
        if constexpr (std::unsigned_integral<T> && sizeof(T) >= sizeof(std::int64_t)) {
            constexpr auto kMax = static_cast<T>(std::numeric_limits<std::int64_t>::max());
            return static_cast<std::int64_t>(value > kMax ? kMax : value);
        } else {
            return static_cast<std::int64_t>(value);
        }
    }
    DateTime AddScaled(std::int64_t count, std::int64_t ticksPerUnit) const;

    std::int64_t ticks_ = 0;
};

std::ostream& operator<<(std::ostream& out, DateTime value);

// The local time zone's present offset from UTC in seconds (east positive), or the override when set.
int LocalUtcOffsetSeconds();
// Replaces the time zone's offset for LocalUtcOffsetSeconds; nullopt restores it.
void SetLocalUtcOffsetOverride(std::optional<int> offsetSeconds);

}  // namespace engine
