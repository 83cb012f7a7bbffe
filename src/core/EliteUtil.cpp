#include "core/EliteUtil.h"

namespace EliteUtil {

namespace {

// Byte offset of the count-th UTF-8 character, or npos when the text has no more than count.
size_t CharacterOffset(const std::string& text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // continuation byte
        if (seen == count) return i;
        ++seen;
    }
    return std::string::npos;
}

}  // namespace

// Characters are counted as UTF-8 code points, so a name in any script is cut between characters.
std::string TrimString(const std::string& source, int maxLength, const std::string& trimSign) {
    if (source.empty()) return source;
    size_t cut = CharacterOffset(source, maxLength > 0 ? static_cast<size_t>(maxLength) : 0);
    if (cut == std::string::npos) return source;
    return source.substr(0, cut) + trimSign;
}

}  // namespace EliteUtil
