/*
 * Checks and cleans typed names by working on code points instead of bytes. Decode splits the text
 * into valid UTF-8 characters, the public methods filter, trim or cut that list, and Join puts the
 * remaining bytes back together unchanged. Broken bytes vanish in Decode, so each method that
 * decodes ignores them.
 */
#include "home/NickNameTool.h"

#include <cstdint>
#include <vector>

namespace {

// One code point and its bytes.
struct CodePoint {
    char32_t value;
    // A view into the decoded text, not a copy, so that text must outlive the code points.
    std::string_view bytes;
};

// Decodes text, skipping every byte that does not start a well-formed sequence (overlong forms,
// surrogates and values past U+10FFFF included).
std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> out;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        size_t length = 0;
        char32_t value = 0;
        // Leads 0x80 to 0xC1 and above 0xF4 match no branch and keep length 0, which rejects them.
        // 0xC0 and 0xC1 could only start overlong forms.
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            value = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            value = lead & 0x07;
        }
        // The length is checked before the loop, so a sequence cut off at the end is not read past
        // the text.
        bool ok = length > 0 && i + length <= text.size();
        for (size_t k = 1; ok && k < length; ++k) {
            const auto next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) ok = false;
            // Each following byte adds six bits: C3 A9 starts with 0x03 and becomes 0xC0 | 0x29 =
            // 0xE9, which is é.
            value = (value << 6) | (next & 0x3F);
        }
        if (ok && length == 3 && (value < 0x800 || (value >= 0xD800 && value <= 0xDFFF))) ok = false;
        if (ok && length == 4 && (value < 0x10000 || value > 0x10FFFF)) ok = false;
        if (!ok) {
            // Only one byte is skipped, so good characters after a broken lead survive: E2 41 42
            // loses E2 and keeps "AB".
            ++i;
            continue;
        }
        out.push_back({value, text.substr(i, length)});
        i += length;
    }
    return out;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

bool IsSpace(char32_t c) { return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0xA0 || c == 0x3000; }

std::string Join(const std::vector<CodePoint>& points, size_t begin, size_t end) {
    std::string out;
    for (size_t i = begin; i < end; ++i) out.append(points[i].bytes);
    return out;
}

std::string TrimPoints(const std::vector<CodePoint>& points) {
    size_t begin = 0, end = points.size();
    while (begin < end && IsSpace(points[begin].value)) ++begin;
    while (end > begin && IsSpace(points[end - 1].value)) --end;
    return Join(points, begin, end);
}

}  // namespace

// Only checks the name and stores nothing. Blanks at the ends are accepted because they are
// trimmed first, and an empty name passes.
bool NickNameTool::SetNickName(const std::string& nickName) {
    const std::string trimmed = Trim(nickName);
    for (const CodePoint& c : Decode(trimmed))
        if (IsSpace(c.value)) return false;
    return true;
}

std::string NickNameTool::Trim(std::string_view text) { return TrimPoints(Decode(text)); }

std::string NickNameTool::Clean(std::string_view text) {
    std::vector<CodePoint> points;
    // Tabs and line breaks count as control characters, so they disappear inside the name too:
    // "a", tab, "b" becomes "ab".
    for (const CodePoint& c : Decode(text))
        if (!IsControl(c.value)) points.push_back(c);
    // This string must stay a named variable, because the code points decoded from it point into
    // its bytes.
    const std::string trimmed = TrimPoints(points);
    std::vector<CodePoint> clean = Decode(trimmed);
    if (clean.size() > kMaxLength) clean.resize(kMaxLength);
    // The cut can leave a blank at the end: 15 letters, a space and more letters are cut to 16
    // characters, and this trim leaves 15.
    return TrimPoints(clean);
}

bool NickNameTool::IsUnset(const std::optional<std::string>& stored) {
    if (!stored || stored->empty()) return true;
    return Trim(*stored) == kDefaultName;
}
