/*
 * Does the arithmetic, distances and text form of grid cells. Sums, products and distances are
 * worked out in 64 bits and cut back to 32 by Wrap, so extreme coordinates never reach signed
 * overflow. Parse finds a bracketed pair with ScanNumber and converts it with ReadInt, which lets
 * it read back what ToString writes.
 */
#include "board/int2.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "board/Utils.h"

namespace Vexmor::GameCore {

namespace {

// Grid arithmetic wraps like the rest of the kit's 32-bit maths instead of overflowing.
std::int32_t Wrap(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// "-?\d+" at pos; the end of the number, or npos.
size_t ScanNumber(std::string_view s, size_t pos) {
    if (pos < s.size() && s[pos] == '-') ++pos;
    // Taken after the minus, so a lone "-" counts as no digits and gives npos.
    size_t start = pos;
    while (pos < s.size() && IsDigit(s[pos])) ++pos;
    return pos == start ? std::string_view::npos : pos;
}

std::int32_t ReadInt(std::string_view digits) {
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // ScanNumber has already checked the form, so only the range can fail here: 2147483648 throws,
    // -2147483648 passes.
    if (ec != std::errc() || end != digits.data() + digits.size())
        throw std::out_of_range("Value was either too large or too small for an Int32.");
    return value;
}

}  // namespace

std::int32_t int2::FourSideDistanceTo(const int2& d) const {
    return Wrap(std::llabs(std::int64_t{x} - d.x) + std::llabs(std::int64_t{y} - d.y));
}

std::int32_t int2::EightSideDistanceTo(const int2& d) const {
    return Wrap(std::max(std::llabs(std::int64_t{x} - d.x), std::llabs(std::int64_t{y} - d.y)));
}

std::string int2::ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

int2 int2::Parse(std::string_view raw) {
    // A failed candidate moves the search to the next bracket: in "((1, 2)" the first "(" is
    // followed by no digit, the second one matches.
    for (size_t open = raw.find('('); open != std::string_view::npos; open = raw.find('(', open + 1)) {
        size_t xEnd = ScanNumber(raw, open + 1);
        if (xEnd == std::string_view::npos || xEnd >= raw.size() || raw[xEnd] != ',') continue;
        size_t yStart = xEnd + 1;
        while (yStart < raw.size() && IsSpace(raw[yStart])) ++yStart;
        size_t yEnd = ScanNumber(raw, yStart);
        if (yEnd == std::string_view::npos || yEnd >= raw.size() || raw[yEnd] != ')') continue;
        // A well-formed pair ends the search even when a number is out of range: the exception
        // leaves Parse and later pairs are not tried.
        return int2(ReadInt(raw.substr(open + 1, xEnd - open - 1)), ReadInt(raw.substr(yStart, yEnd - yStart)));
    }
    throw FormatError("Can't to parse \"" + std::string(raw) +
                      "\" to int2 format. It must have next format: (int,int)");
}

int2 operator+(const int2& a, const int2& b) { return int2(Wrap(std::int64_t{a.x} + b.x), Wrap(std::int64_t{a.y} + b.y)); }

int2 operator+(const int2& a, Side side) { return a + Utils::ToInt2(side); }

int2 operator*(const int2& a, std::int32_t n) { return int2(Wrap(std::int64_t{a.x} * n), Wrap(std::int64_t{a.y} * n)); }

int2 operator*(std::int32_t n, const int2& a) { return a * n; }

}  // namespace Vexmor::GameCore
