/*
 * Turns a format string and typed arguments into text. FormatText scans the format from left to
 * right; a placeholder that parses sends its argument to FormatArg::AppendTo, which parses the
 * spec and picks a writer by the stored type. Finite reals, and integers with a fixed-decimal
 * spec, pass through Decimal, so rounding works on decimal digits and not on binary fractions.
 * Plain and D integers skip that step. Results are appended to the string passed in, and no state
 * is kept between calls.
 */
#include "engine/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <type_traits>

namespace engine {
namespace {

// Most zeros a custom fmtSpec may hold on either side of the point.
constexpr std::size_t kMaxPrecision = 99;

// A decimal number: value = 0.digits x 10^point.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading or trailing zeros; empty for zero
    int point = 0;
};

// Keeps one form per value: 1200 is digits "12" with point 4, and zero is empty digits with point
// 0. Later code tests for zero with digits.empty().
void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

Decimal FromUnsigned(std::uint64_t magnitude, bool negative) {
    // The largest 64-bit value has 20 digits, so the conversion cannot run out of room.
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, magnitude).ptr;
    Decimal d;
    d.negative = negative;
    d.digits.assign(buf, end);
    // Taken before the zeros are stripped, since it must count all integer digits.
    d.point = static_cast<int>(d.digits.size());
    if (magnitude == 0) d.digits.clear();
    StripTrailingZeros(d);
    return d;
}

std::uint64_t Magnitude(std::int64_t v) {
    // The negation is done in unsigned arithmetic because the magnitude of the lowest int64 does
    // not fit a signed 64-bit value.
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// Shortest digits that read back as the same value; v must be finite.
template <typename T>
Decimal FromShortest(T v) {
    char buf[64];
    // Scientific form has one digit before the point, whatever the size. 0.00125 comes out as
    // "1.25e-03", which gives digits "125", exponent -3 and point -2.
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific).ptr;
    Decimal d;
    const char* p = buf;
    if (p < end && *p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') d.digits += *p;
    }
    int exponent = 0;
    // from_chars accepts a minus but not a plus, so a plus is stepped over first.
    if (p < end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    d.point = exponent + 1;
    StripTrailingZeros(d);
    return d;
}

// Rounds to the given number of decimals, half away from zero.
void RoundTo(Decimal& d, int decimals) {
    // The number of digits that survive. For 1.005 at two decimals, point 1 gives keep 3; the
    // digit at index 3 is '5', so "100" becomes "101" and the result is 1.01.
    const long keep = static_cast<long>(d.point) + decimals;
    if (keep >= static_cast<long>(d.digits.size())) return;
    // The first digit lies more than one place below the last decimal kept, so the value rounds to
    // zero: 0.004 at one decimal has keep -1. With keep 0 the value can still round up, as 0.06
    // does to 0.1.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
        // The carry ran through every kept digit, or none was kept. 9.99 at one decimal keeps
        // "99", which becomes "1" with the point moved from 1 to 2: 10.
        if (d.digits.empty()) {
            d.digits = "1";
            d.point += 1;
        } else {
            ++d.digits.back();
        }
    }
    StripTrailingZeros(d);
}

// Positions outside the stored digits read as zero. This supplies both the stripped trailing zeros
// and the zeros after the point of small values.
char DigitAt(const Decimal& d, long position) {
    return position >= 0 && position < static_cast<long>(d.digits.size())
               ? d.digits[static_cast<std::size_t>(position)]
               : '0';
}

// Takes d by value because rounding changes it.
void AppendFixed(std::string& out, Decimal d, int decimals, int minIntegerDigits, bool grouped) {
    RoundTo(d, decimals);
    std::string integer;
    // Stays empty for values below 1; the padding that follows then supplies the "0" before the
    // point, as callers pass a minimum of at least 1.
    for (long i = 0; i < d.point; ++i) integer += DigitAt(d, i);
    if (static_cast<int>(integer.size()) < minIntegerDigits) {
        integer.insert(0, static_cast<std::size_t>(minIntegerDigits) - integer.size(), '0');
    }
    if (grouped) {
        // Works from the right so that positions still to be visited do not shift: 1234567 becomes
        // 1234,567 and then 1,234,567.
        for (std::size_t i = integer.size(); i > 3; i -= 3) integer.insert(i - 3, 1, ',');
    }
    // A value that rounds to zero loses its sign.
    if (d.negative && !d.digits.empty()) out += '-';
    out += integer;
    if (decimals > 0) {
        out += '.';
        // Decimals start at index point, which may be negative: 0.05 has point -1, so indices -1
        // and 0 give "05".
        for (int i = 0; i < decimals; ++i) out += DigitAt(d, static_cast<long>(d.point) + i);
    }
}

// Plain form: positional for exponents -4..14, else d.dddE+XX.
void AppendShortest(std::string& out, const Decimal& d) {
    // Negative zero keeps its sign here and writes "-0", while AppendFixed drops it.
    if (d.negative) out += '-';
    if (d.digits.empty()) {
        out += '0';
        return;
    }
    const int exponent = d.point - 1;
    if (exponent >= -4 && exponent < 15) {
        Decimal positive = d;
        // The sign is already written; leaving it set would write it twice.
        positive.negative = false;
        // Just enough decimals for every stored digit, so AppendFixed rounds nothing away: 2.25
        // has three digits and point 1, hence two decimals.
        const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.point);
        AppendFixed(out, positive, decimals, 1, false);
        return;
    }
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += '.';
        out.append(d.digits, 1);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    // The exponent has at least two digits, as in 1E-05.
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
}

struct FmtSpec {
    enum class Kind { Plain, Custom, Digits, Fixed, Number } kind = Kind::Plain;
    int precision = 0;         // decimals, or the digit count of Digits
    int minIntegerDigits = 1;  // Custom only
};

// Each refusal returns while kind is still Plain, so an unknown spec falls back to plain output.
// Set the fields only after the text has passed its checks.
FmtSpec ParseSpec(std::string_view text) {
    FmtSpec fmtSpec;
    if (text.empty()) return fmtSpec;
    const char letter = text[0];
    if (letter == 'D' || letter == 'd' || letter == 'F' || letter == 'f' || letter == 'N' || letter == 'n') {
        const std::string_view count = text.substr(1);
        // Without a count, D adds no padding, while F and N use two decimals.
        int precision = (letter == 'D' || letter == 'd') ? 0 : 2;
        if (!count.empty()) {
            if (count.size() > 2) return fmtSpec;
            const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), precision);
            // The whole count must be consumed, so "F2x" is refused and not read as "F2".
            if (ec != std::errc() || end != count.data() + count.size()) return fmtSpec;
        }
        fmtSpec.precision = precision;
        fmtSpec.kind = (letter == 'D' || letter == 'd')   ? FmtSpec::Kind::Digits
                    : (letter == 'F' || letter == 'f') ? FmtSpec::Kind::Fixed
                                                       : FmtSpec::Kind::Number;
        return fmtSpec;
    }
    // "0", "00", "0.00": zeros before the point pad the integer part, zeros after it are the decimals.
    const std::size_t dot = text.find('.');
    const std::string_view integer = text.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    const auto allZeros = [](std::string_view s) {
        return s.find_first_not_of('0') == std::string_view::npos;
    };
    if (integer.empty() || !allZeros(integer) || !allZeros(fraction)) return fmtSpec;
    // allZeros also holds for empty text, so "0." has to be refused separately; "0" without a
    // point is valid.
    if (dot != std::string_view::npos && fraction.empty()) return fmtSpec;
    if (integer.size() > kMaxPrecision || fraction.size() > kMaxPrecision) return fmtSpec;
    fmtSpec.kind = FmtSpec::Kind::Custom;
    fmtSpec.minIntegerDigits = static_cast<int>(integer.size());
    fmtSpec.precision = static_cast<int>(fraction.size());
    return fmtSpec;
}

void AppendDecimal(std::string& out, const Decimal& d, const FmtSpec& fmtSpec) {
    switch (fmtSpec.kind) {
        case FmtSpec::Kind::Custom:
            AppendFixed(out, d, fmtSpec.precision, fmtSpec.minIntegerDigits, false);
            return;
        case FmtSpec::Kind::Fixed:
            AppendFixed(out, d, fmtSpec.precision, 1, false);
            return;
        case FmtSpec::Kind::Number:
            AppendFixed(out, d, fmtSpec.precision, 1, true);
            return;
        case FmtSpec::Kind::Plain:
        // D pads integers only, and those are written by AppendInteger. A real with "D4" therefore
        // gets the plain form.
        case FmtSpec::Kind::Digits:
            AppendShortest(out, d);
            return;
    }
}

void AppendInteger(std::string& out, std::uint64_t magnitude, bool negative, const FmtSpec& fmtSpec) {
    // Digits are written directly here because AppendShortest would turn 1000000000000000 into
    // 1E+15.
    if (fmtSpec.kind == FmtSpec::Kind::Plain || fmtSpec.kind == FmtSpec::Kind::Digits) {
        char buf[24];
        const auto end = std::to_chars(buf, buf + sizeof buf, magnitude).ptr;
        const auto length = static_cast<int>(end - buf);
        if (negative) out += '-';
        // The sign does not count towards the width: -5 with "D3" gives "-005".
        if (fmtSpec.kind == FmtSpec::Kind::Digits && length < fmtSpec.precision) {
            out.append(static_cast<std::size_t>(fmtSpec.precision - length), '0');
        }
        out.append(buf, end);
        return;
    }
    AppendDecimal(out, FromUnsigned(magnitude, negative), fmtSpec);
}

// NaN and the infinities are handled first, as FromShortest needs a finite value; they ignore the
// spec. T stays float for floats, so 0.1f writes 0.1 and not the longer digits of its double
// value.
template <typename T>
void AppendReal(std::string& out, T v, const FmtSpec& fmtSpec) {
    if (std::isnan(v)) {
        out += "NaN";
    } else if (std::isinf(v)) {
        out += v < 0 ? "-Infinity" : "Infinity";
    } else {
        AppendDecimal(out, FromShortest(v), fmtSpec);
    }
}

std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    // Skips UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte letter such as "é" counts
    // once when padding is worked out.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

struct Placeholder {
    std::size_t index = 0;
    int width = 0;  // negative: left-aligned
    // A view into the format string, valid only as long as that text.
    std::string_view fmtSpec;
    std::size_t end = 0;  // one past the closing brace
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads "{index[,width][:fmtSpec]}" starting at the opening brace.
std::optional<Placeholder> ReadPlaceholder(std::string_view format, std::size_t open) {
    Placeholder result;
    std::size_t i = open + 1;
    const auto skipBlanks = [&] {
        while (i < format.size() && format[i] == ' ') ++i;
    };
    // Needs at least one digit and refuses more than maxDigits, which keeps the values far from
    // overflow: nine digits for an index, four for a width.
    const auto readNumber = [&](std::size_t maxDigits, std::size_t& value) {
        const std::size_t start = i;
        value = 0;
        while (i < format.size() && IsDigit(format[i])) {
            if (i - start == maxDigits) return false;
            value = value * 10 + static_cast<std::size_t>(format[i] - '0');
            ++i;
        }
        return i > start;
    };
    // No blank may stand between the brace and the index, though blanks are accepted around the
    // comma and after the width.
    if (!readNumber(9, result.index)) return std::nullopt;
    skipBlanks();
    if (i < format.size() && format[i] == ',') {
        ++i;
        skipBlanks();
        const bool left = i < format.size() && format[i] == '-';
        if (left) ++i;
        std::size_t width = 0;
        if (!readNumber(4, width)) return std::nullopt;
        result.width = left ? -static_cast<int>(width) : static_cast<int>(width);
        skipBlanks();
    }
    if (i < format.size() && format[i] == ':') {
        const std::size_t start = ++i;
        while (i < format.size() && format[i] != '}' && format[i] != '{') ++i;
        result.fmtSpec = format.substr(start, i - start);
    }
    // An opening brace inside the spec also ends up here. In "{0:a{1}" the first brace is refused
    // and written as text, and "{1}" is still filled in.
    if (i >= format.size() || format[i] != '}') return std::nullopt;
    result.end = i + 1;
    return result;
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view specText) const {
    const FmtSpec fmtSpec = ParseSpec(specText);
    // Texts and bools ignore the spec. An empty argument matches no branch and so writes nothing.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                out += v;
            } else if constexpr (std::is_same_v<T, bool>) {
                out += v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                AppendInteger(out, Magnitude(v), v < 0, fmtSpec);
            } else if constexpr (std::is_same_v<T, std::uint64_t>) {
                AppendInteger(out, v, false, fmtSpec);
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                AppendReal(out, v, fmtSpec);
            }
        },
        value_);
}

std::string FormatText(std::string_view format, std::span<const FormatArg> args) {
    if (args.empty()) return std::string(format);
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            out += '}';
            i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            // The current character is not a brace, so stop lies beyond i and the scan moves
            // forward.
            const std::size_t next = format.find_first_of("{}", i);
            const std::size_t stop = next == std::string_view::npos ? format.size() : next;
            out.append(format, i, stop - i);
            i = stop;
            continue;
        }
        // Tested before a placeholder is tried, so "{{0}}" gives "{0}" and takes no argument.
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const auto placeholder = ReadPlaceholder(format, i);
        // Only the brace is consumed; scanning resumes right behind it, so later placeholders
        // still work.
        if (!placeholder) {
            out += '{';
            ++i;
            continue;
        }
        if (placeholder->index >= args.size()) {
            out.append(format, i, placeholder->end - i);
        } else {
            // Formatted on its own first, because right alignment needs the length before the
            // value is written.
            std::string value;
            args[placeholder->index].AppendTo(value, placeholder->fmtSpec);
            const std::size_t width = static_cast<std::size_t>(std::abs(placeholder->width));
            const std::size_t length = CodePoints(value);
            // A value longer than the width is kept whole, and the test stops the unsigned
            // subtraction from wrapping. "abc" with width -6 gets three spaces after it.
            const std::size_t pad = length < width ? width - length : 0;
            if (placeholder->width > 0) out.append(pad, ' ');
            out += value;
            if (placeholder->width < 0) out.append(pad, ' ');
        }
        i = placeholder->end;
    }
    return out;
}

}  // namespace engine
