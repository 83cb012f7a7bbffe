#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The player's nickname as typed: cleaned before it is stored, so whatever the keyboard gives
// (control characters, broken byte sequences, endless text) the profile and the requests that carry
// it stay readable.
class NickNameTool final {
public:
    // In characters (code points), after cleaning.
    static constexpr size_t kMaxLength = 16;
    // The placeholder name a fresh profile may carry; it counts as no name.
    static inline const std::string kDefaultName = "Player";

    // True when the trimmed name contains no blank.
    static bool SetNickName(const std::string& nickName);
    // White space off both ends (ASCII, no-break and ideographic spaces); bytes that are not UTF-8 go.
    static std::string Trim(std::string_view text);
    // Valid UTF-8 only, control and line-separator characters dropped, trimmed, then cut to
    // kMaxLength characters (and trimmed again).
    static std::string Clean(std::string_view text);
    // Empty, absent or, trimmed, the placeholder name.
    static bool IsUnset(const std::optional<std::string>& stored);
};
