/*
 * Holds an instant as one signed count of 100-ns ticks and derives each calendar or clock field
 * from it on demand. Floor division splits the ticks into a day number, which goes through the
 * calendar conversion, and a non-negative time of day. Building a value runs the other way: bad
 * fields are rejected and sums saturate, so the count stays within years 1 to 9999, and the
 * helpers depend on that range to avoid overflow. The one piece of shared state is an atomic
 * override of the local offset.
 */
#include "engine/DateTime.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <ostream>

namespace engine {
namespace {

constexpr std::int64_t kTicksPerMinute = 60 * DateTime::TicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;

// 0001-01-01 and 10000-01-01 in days since 1970-01-01.
constexpr std::int64_t kMinDays = -719'162;
constexpr std::int64_t kEndDays = 2'932'897;
constexpr std::int64_t kMinTicks = kMinDays * DateTime::TicksPerDay;
constexpr std::int64_t kMaxTicks = kEndDays * DateTime::TicksPerDay - 1;
// Any offset beyond this leaves the range from every starting point.
constexpr std::int64_t kSpan = kMaxTicks - kMinTicks + 1;

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

// Rounds toward negative infinity, where C++ division truncates toward zero. One tick before 1970
// thus falls on day -1 instead of day 0, which keeps the time of day from going negative.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t Clamp(std::int64_t ticks) {
    return ticks < kMinTicks ? kMinTicks : ticks > kMaxTicks ? kMaxTicks : ticks;
}

// Compares delta with the room left before adding, so no delta can overflow the sum. ticks must
// already be in range; both differences then fit in 64 bits.
std::int64_t SaturatingAdd(std::int64_t ticks, std::int64_t delta) {
    if (delta > kMaxTicks - ticks) return kMaxTicks;
    if (delta < kMinTicks - ticks) return kMinTicks;
    return ticks + delta;
}

// value * factor, capped at +-kSpan.
std::int64_t Scale(std::int64_t value, std::int64_t factor) {
    // Dividing the limit tests the product before it is formed; factor must be positive.
    if (value > kSpan / factor) return kSpan;
    if (value < -kSpan / factor) return -kSpan;
    return value * factor;
}

// units * ticksPerUnit truncated toward zero, capped at +-kSpan; NaN gives 0. The whole units are
// scaled in integers so that large values stay exact.
std::int64_t ScaleReal(double units, std::int64_t ticksPerUnit) {
    if (std::isnan(units)) return 0;
    const double limit = static_cast<double>(kSpan / ticksPerUnit);
    if (units >= limit) return kSpan;
    if (units <= -limit) return -kSpan;
    // Both parts carry the sign of units: -1.5 seconds gives -10,000,000 plus -5,000,000 ticks.
    const double whole = std::trunc(units);
    return static_cast<std::int64_t>(whole) * ticksPerUnit +
           static_cast<std::int64_t>((units - whole) * static_cast<double>(ticksPerUnit));
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilOf(std::int64_t ticks) {
    std::int64_t year = 0;
    int month = 0;
    int day = 0;
    CivilFromDays(FloorDiv(ticks, DateTime::TicksPerDay), year, month, day);
    return {static_cast<int>(year), month, day};
}

// The result is 0 to TicksPerDay - 1 even before 1970: tick -1 gives 863,999,999,999, the last
// tick of its day.
std::int64_t TimeOfDayTicks(std::int64_t ticks) {
    return ticks - FloorDiv(ticks, DateTime::TicksPerDay) * DateTime::TicksPerDay;
}

// width is a minimum: month 12 with width 1 is still written as "12".
void AppendPadded(std::string& out, std::int64_t value, int width) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

// Reads between minDigits and maxDigits decimal digits at pos.
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits,
                int& value, std::size_t* count = nullptr) {
    // pos moves past the digits read even when there are too few, so callers give up on failure
    // and do not retry from there. They ask for at most seven digits, which keeps value within an
    // int.
    const std::size_t start = pos;
    value = 0;
    while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    if (count != nullptr) *count = pos - start;
    return pos - start >= minDigits;
}

// Leaves pos alone on a mismatch, which lets Parse test alternatives and optional characters in
// turn.
bool ReadChar(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// A marker no int offset can equal, so 0 remains usable as an override.
constexpr std::int64_t kNoOverride = std::numeric_limits<std::int64_t>::min();
std::atomic<std::int64_t> g_offsetOverride{kNoOverride};

}  // namespace

// Calendar arithmetic over eras of 400 years (146097 days), with years starting on March 1 so that the
// leap day comes last.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // January and February belong to the previous shifted year: 1970-01-01 becomes year 1969,
    // month index 10. That is era 4, year 369, day 306, hence day 135080 of the era, and 4 *
    // 146097 + 135080 - 719468 = 0.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // (153 * m + 2) / 5 is the number of days before month m counted from March: 0, 31, 61, 92 and
    // so on.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // The corrections take out the leap days passed so far, so that dividing by 365 gives the
    // year. The last one keeps the era's final day in year 399: (146096 - 100 + 4 - 1) / 365 =
    // 399.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula of DaysFromCivil: day 306 gives 1532 / 153 = 10, which is January.
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::MinValue() {
    return DateTime(kMinTicks);
}
DateTime DateTime::MaxValue() {
    return DateTime(kMaxTicks);
}

DateTime DateTime::UtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return FromTicks(std::chrono::duration_cast<Ticks>(since).count());
}

// The fields read as local wall-clock time, but the value keeps no zone, so its Ticks and
// ToUnixSeconds are shifted by the offset too.
DateTime DateTime::LocalNow() {
    return UtcNow().AddSeconds(static_cast<std::int64_t>(LocalUtcOffsetSeconds()));
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t ticks) {
    // The month is tested before DaysInMonth uses it. With all fields in bounds the sum below is
    // in range, so it needs no clamping.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || ticks < 0 ||
        ticks >= TicksPerSecond) {
        return std::nullopt;
    }
    return DateTime(DaysFromCivil(year, month, day) * TicksPerDay + hour * kTicksPerHour +
                    minute * kTicksPerMinute + second * TicksPerSecond + ticks);
}

DateTime DateTime::FromTicks(std::int64_t ticksSinceEpoch) {
    return DateTime(Clamp(ticksSinceEpoch));
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime().AddSeconds(seconds);
}

DateTime DateTime::FromUnixMilliseconds(double milliseconds) {
    return DateTime().AddTicks(ScaleReal(milliseconds, TicksPerMillisecond));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);

    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, pos, 4, 4, year) || pos >= text.size()) return std::nullopt;
    // The same separator must also stand before the day, so "2024-05/06" is refused.
    const char separator = text[pos];
    if (separator != '-' && separator != '/') return std::nullopt;
    ++pos;
    if (!ReadDigits(text, pos, 1, 2, month) || !ReadChar(text, pos, separator) ||
        !ReadDigits(text, pos, 1, 2, day)) {
        return std::nullopt;
    }
    std::int64_t ticks = 0;
    if (pos < text.size()) {
        if (!ReadChar(text, pos, ' ') && !ReadChar(text, pos, 'T')) return std::nullopt;
        if (!ReadDigits(text, pos, 1, 2, hour) || !ReadChar(text, pos, ':') ||
            !ReadDigits(text, pos, 1, 2, minute) || !ReadChar(text, pos, ':') ||
            !ReadDigits(text, pos, 1, 2, second)) {
            return std::nullopt;
        }
        if (ReadChar(text, pos, '.')) {
            int fraction = 0;
            std::size_t count = 0;
            if (!ReadDigits(text, pos, 1, 7, fraction, &count)) return std::nullopt;
            ticks = fraction;
            // Scales the decimals to 100-ns units: ".5" reads 5 with a count of 1 and becomes
            // 5,000,000. An eighth decimal stays unread and fails the end-of-text test below.
            for (std::size_t i = count; i < 7; ++i) ticks *= 10;
        }
        ReadChar(text, pos, 'Z');
        if (pos != text.size()) return std::nullopt;
    }
    // Only digit counts were checked so far; FromParts rejects values such as month 13.
    return FromParts(year, month, day, hour, minute, second, ticks);
}

std::int64_t DateTime::ToUnixSeconds() const {
    return FloorDiv(ticks_, TicksPerSecond);
}

double DateTime::ToUnixSecondsDouble() const {
    // A double holds integers exactly up to 2^53, about 28.5 years of ticks, so times further from
    // 1970 may lose their last ticks.
    return static_cast<double>(ticks_) / static_cast<double>(TicksPerSecond);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return FloorDiv(ticks_, TicksPerMillisecond);
}

int DateTime::Year() const {
    return CivilOf(ticks_).year;
}
int DateTime::Month() const {
    return CivilOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilOf(ticks_).day;
}
int DateTime::Hour() const {
    return static_cast<int>(TimeOfDayTicks(ticks_) / kTicksPerHour);
}
int DateTime::Minute() const {
    // The division gives the minute of the day: 13:45 is 825, and 825 % 60 is 45.
    return static_cast<int>(TimeOfDayTicks(ticks_) / kTicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TimeOfDayTicks(ticks_) / TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(TicksInSecond() / TicksPerMillisecond);
}
int DateTime::Microsecond() const {
    return static_cast<int>(TicksInSecond() / 10 % 1000);
}
std::int64_t DateTime::TicksInSecond() const {
    return TimeOfDayTicks(ticks_) % TicksPerSecond;
}
std::int64_t DateTime::SecondsOfDay() const {
    return TimeOfDayTicks(ticks_) / TicksPerSecond;
}

int DateTime::DayOfYear() const {
    const Civil civil = CivilOf(ticks_);
    return static_cast<int>(DaysFromCivil(civil.year, civil.month, civil.day) -
                            DaysFromCivil(civil.year, 1, 1)) +
           1;
}

DayOfWeek DateTime::Weekday() const {
    // 1970-01-01 was a Thursday.
    const std::int64_t days = FloorDiv(ticks_, TicksPerDay);
    // Adding 4 makes day 0 a Thursday with Sunday as 0. The second % 7 mends negative remainders:
    // day -5 gives -1, then 6, a Saturday.
    return static_cast<DayOfWeek>(((days + 4) % 7 + 7) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(FloorDiv(ticks_, TicksPerDay) * TicksPerDay);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    return DateTime(SaturatingAdd(ticks_, ticks));
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(ScaleReal(seconds, TicksPerSecond));
}

// Scale caps the product and AddTicks caps the sum, so a huge count ends at MinValue or MaxValue
// without overflowing.
DateTime DateTime::AddScaled(std::int64_t count, std::int64_t ticksPerUnit) const {
    return AddTicks(Scale(count, ticksPerUnit));
}

// Walks the pattern once, treating a run of one letter as a single token whose length picks the
// form. The date is split once up front because Year, Month and Day would each repeat the calendar
// conversion.
std::string DateTime::Format(std::string_view pattern) const {
    const Civil civil = CivilOf(ticks_);
    const int hour = Hour();
    const std::int64_t fraction = TicksInSecond();
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            const std::size_t close = pattern.find(c, i + 1);
            // An unclosed quote takes the rest of the pattern as literal text.
            const std::size_t stop = close == std::string_view::npos ? pattern.size() : close;
            out.append(pattern, i + 1, stop - i - 1);
            i = stop == pattern.size() ? stop : stop + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < pattern.size()) out += pattern[i + 1];
            i += 2;
            continue;
        }
        if (c == '%') {
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        const int n = static_cast<int>(run);
        switch (c) {
            case 'y':
                if (n <= 2) {
                    // Keeps the last two digits: 2005 gives "5" for y and "05" for yy.
                    AppendPadded(out, civil.year % 100, n);
                } else {
                    AppendPadded(out, civil.year, n);
                }
                break;
            case 'M':
                if (n <= 2) {
                    AppendPadded(out, civil.month, n);
                } else {
                    const std::string_view name = kMonthNames[civil.month - 1];
                    out += n == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'd':
                if (n <= 2) {
                    AppendPadded(out, civil.day, n);
                } else {
                    const std::string_view name = kDayNames[static_cast<int>(Weekday())];
                    out += n == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'H':
                AppendPadded(out, hour, std::min(n, 2));
                break;
            case 'h':
                // Hours 0 and 12 both leave 0 here and are shown as 12.
                AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, std::min(n, 2));
                break;
            case 'm':
                AppendPadded(out, Minute(), std::min(n, 2));
                break;
            case 's':
                AppendPadded(out, Second(), std::min(n, 2));
                break;
            case 't':
                out += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
                break;
            case 'f':
            case 'F': {
                std::string digits;
                AppendPadded(digits, fraction, 7);
                // Cuts without rounding: 500,000 ticks pad to "0500000", and fff writes "050".
                // Runs beyond seven letters still give seven digits.
                digits.resize(std::min<std::size_t>(run, 7));
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // Nothing left: the point before it goes too.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            default:
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}

std::string DateTime::ToString() const {
    return Format("yyyy-MM-dd HH:mm:ss");
}

std::ostream& operator<<(std::ostream& out, DateTime value) {
    // Seven decimals show every tick, in a form Parse reads back to the same value.
    return out << value.Format("yyyy-MM-dd HH:mm:ss.fffffff");
}

int LocalUtcOffsetSeconds() {
    // Relaxed order is enough because the offset stands alone and publishes no other data. The
    // cast loses nothing, since the setter stores only ints besides the marker.
    const std::int64_t forced = g_offsetOverride.load(std::memory_order_relaxed);
    if (forced != kNoOverride) return static_cast<int>(forced);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r writes to the local buffer, so concurrent callers share no result. The offset is
    // the one in force at this moment, daylight saving included, or 0 when the conversion fails.
    if (localtime_r(&now, &local) == nullptr) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

void SetLocalUtcOffsetOverride(std::optional<int> offsetSeconds) {
    g_offsetOverride.store(offsetSeconds ? *offsetSeconds : kNoOverride, std::memory_order_relaxed);
}

}  // namespace engine
