#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

// Integer types written as numbers; char is written as a character, the other character types are refused.
template <typename T>
concept FormatSigned = std::signed_integral<T> && !std::same_as<T, char> && !std::same_as<T, wchar_t>;
template <typename T>
concept FormatUnsigned = std::unsigned_integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                         !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                         !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// One argument of a composite format. Built implicitly from texts, bools, integers and floating-point
// values; a null text or nullptr writes nothing.
class FormatArg final {
public:
    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(const char* text) {
        if (text != nullptr) value_ = std::string(text);
    }
    FormatArg(char* text) : FormatArg(static_cast<const char*>(text)) {}
    FormatArg(std::string text) : value_(std::move(text)) {}
    FormatArg(std::string_view text) : value_(std::string(text)) {}
    FormatArg(bool value) : value_(value) {}
    FormatArg(char c) : value_(std::string(1, c)) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(long double value) : value_(static_cast<double>(value)) {}

    template <FormatSigned T>
    FormatArg(T value) : value_(static_cast<std::int64_t>(value)) {}
    template <FormatUnsigned T>
    FormatArg(T value) : value_(static_cast<std::uint64_t>(value)) {}

    // Any other pointer would silently turn into a bool.
    template <typename T>
    FormatArg(T*) = delete;

    // Writes the value; fmtSpec is the part after the colon of "{0:format}" (empty for none).
    void AppendTo(std::string& out, std::string_view fmtSpec) const;

private:
    std::variant<std::monostate, std::string, bool, std::int64_t, std::uint64_t, float, double> value_;
};

// Fills "{0}", "{1}", ... of format with the arguments. Never throws on a bad format:
// - "{{" and "}}" write single braces;
// - "{index[,width][:format]}" writes the argument, right-aligned in width (left-aligned when negative);
// - specs: "0", "0.00", "00.0" (fixed decimals, half away from zero, leading zeros pad the integer part),
//   "D<n>" (integers zero-padded to n digits), "F<n>" (n decimals), "N<n>" (n decimals, thousands
//   separators); an unknown format writes the value plainly;
// - stray braces, unclosed placeholders and indices without an argument are written as they stand.
// Plain values: integers in decimal, floating point as the shortest text that reads back as the same
// value (0.5, 1, 2.25; exponent form such as 1E+15 or 1E-05 from 1E+15 up and below 0.0001), bools as
// True/False. With no arguments at all the format is returned unchanged, escapes included.
std::string FormatText(std::string_view format, std::span<const FormatArg> args);  // lists built at run time
inline std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args) {
    return FormatText(format, std::span<const FormatArg>(args.begin(), args.size()));
}

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatText(format, {FormatArg(args)...});
}

}  // namespace engine
