/*
 * Collects independent helpers for text filtering, time arithmetic and formatting, weighted random
 * picks and scene nodes. The text filters share one path: RemoveCodePoints decodes UTF-8 step by
 * step and asks a category test what to drop. The weighted picks share another: negative weights
 * count as 0, DrawBelow draws a number under the total, and a running sum finds its owner. Random
 * keeps one generator, seeded from the engine's own source and discarded on engine reset.
 */
#include "core/Utils.h"

#include "engine/CloneNode.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <regex>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/ui/Rect.h"
#include "engine/WallClock.h"

namespace Framework::Utils {

namespace {

// Lies above 0x10FFFF, so it cannot be mistaken for a decoded code point.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// One code point from the UTF-8 text at pos; kInvalid for a malformed, overlong or surrogate
// sequence, which then counts as one byte.
char32_t DecodeUtf8(const std::string& text, size_t pos, size_t& length) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    length = 1;
    if (lead < 0x80) return lead;
    size_t extra;
    char32_t cp, min;
    // The lead byte's high bits give the number of continuation bytes, and min is the smallest
    // value that needs that length. E2 82 AC starts with cp = 2, then becomes 0x82 and 0x20AC,
    // with length 3.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        return kInvalid;
    }
    // The last continuation byte must lie inside the text; a sequence cut off at the end is
    // malformed.
    if (pos + extra >= text.size()) return kInvalid;
    for (size_t i = 1; i <= extra; ++i) {
        unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80) return kInvalid;
        cp = (cp << 6) | (c & 0x3F);
    }
    // C0 80 decodes to 0, below its min of 0x80, and is rejected as overlong. The length is still
    // 1 here, so the caller moves on by a single byte.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalid;
    length = extra + 1;
    return cp;
}

bool In(char32_t cp, char32_t lo, char32_t hi) {
    return cp >= lo && cp <= hi;
}

bool IsEmojiBlock(char32_t cp) {
    return In(cp, 0x1F000, 0x1FAFF) || In(cp, 0x2600, 0x27BF);
}

// Includes the zero-width joiner 0x200D and the byte order mark 0xFEFF, so Validate removes both.
bool IsFormat(char32_t cp) {
    return cp == 0x00AD || In(cp, 0x0600, 0x0605) || cp == 0x061C || cp == 0x06DD || cp == 0x070F ||
           In(cp, 0x0890, 0x0891) || cp == 0x08E2 || cp == 0x180E || In(cp, 0x200B, 0x200F) ||
           In(cp, 0x202A, 0x202E) || In(cp, 0x2060, 0x206F) || cp == 0xFEFF || In(cp, 0xFFF9, 0xFFFB) ||
           cp == 0x110BD || cp == 0x110CD || In(cp, 0x13430, 0x1343F) || In(cp, 0x1BCA0, 0x1BCA3) ||
           In(cp, 0x1D173, 0x1D17A) || cp == 0xE0001 || In(cp, 0xE0020, 0xE007F);
}

// Unassigned code points are approximated by blocks known to be empty. The emoji blocks count too
// (they are symbols, not "Other"), so that the filter takes out emoji as it is meant to.
bool IsUnassigned(char32_t cp) {
    if (In(cp, 0xFDD0, 0xFDEF) || (cp & 0xFFFE) == 0xFFFE) return true;  // noncharacters
    if (In(cp, 0xFFF0, 0xFFF8)) return true;
    if (In(cp, 0x40000, 0xDFFFF)) return true;  // planes 4 to 13
    // In this plane the tag characters are left to IsFormat, and the variation selectors 0xE0100
    // to 0xE01EF are kept.
    if (In(cp, 0xE0000, 0xEFFFF))
        return !(cp == 0xE0001 || In(cp, 0xE0020, 0xE007F) || In(cp, 0xE0100, 0xE01EF));
    return IsEmojiBlock(cp);
}

bool IsOtherCategory(char32_t cp) {
    if (cp < 0x20 || In(cp, 0x7F, 0x9F)) return true;                      // controls
    if (In(cp, 0xE000, 0xF8FF) || In(cp, 0xF0000, 0x10FFFF)) return true;  // private use
    return IsFormat(cp) || IsUnassigned(cp);
}

// Narrower than IsEmojiBlock: 0x1F600 is outside these ranges, so ValidateEx keeps it while
// Validate drops it.
bool IsNamedEmoji(char32_t cp) {
    return In(cp, 0x1F300, 0x1F5FF) || In(cp, 0x1F910, 0x1F918) || In(cp, 0x1F980, 0x1F984) || cp == 0x1F9C0;
}

bool IsVariationSelector(char32_t cp) {
    return cp == 0xFE0E || cp == 0xFE0F;
}

// Drops the code points the test picks and malformed bytes; a text or emoji presentation selector
// right after a dropped code point goes with it, so no stray selector is left behind.
template <class Test>
std::string RemoveCodePoints(const std::string& text, Test remove) {
    std::string out;
    out.reserve(text.size());
    bool dropped = false;
    for (size_t pos = 0; pos < text.size();) {
        size_t length;
        char32_t cp = DecodeUtf8(text, pos, length);
        // The pair 0x2764 0xFE0F goes entirely when the heart is picked, but a selector after a
        // kept letter stays unless the test picks it.
        bool drop = cp == kInvalid || remove(cp) || (dropped && IsVariationSelector(cp));
        if (!drop) out.append(text, pos, length);
        dropped = drop;
        pos += length;
    }
    return out;
}

std::string TwoDigits(std::int64_t value) {
    // Pads but never shortens: 7 gives "07" and 125 gives "125".
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

// The next token at or after from; with a guard, a token followed by it does not count ("%m" in "%ms").
size_t FindToken(const std::string& text, std::string_view token, size_t from, char guard) {
    // A token at the very end has no following character, so the guard cannot rule it out.
    for (size_t at = text.find(token, from); at != std::string::npos; at = text.find(token, at + 1))
        if (guard == 0 || at + token.size() >= text.size() || text[at + token.size()] != guard) return at;
    return std::string::npos;
}

bool HasToken(const std::string& text, std::string_view token, char guard = 0) {
    return FindToken(text, token, 0, guard) != std::string::npos;
}

void ReplaceAll(std::string& text, std::string_view token, const std::string& value, char guard = 0) {
    // Resumes after the inserted value, so a value containing the token is not replaced again.
    for (size_t at = FindToken(text, token, 0, guard); at != std::string::npos;
         at = FindToken(text, token, at + value.size(), guard))
        text.replace(at, token.size(), value);
}

// Gives a number from 0 up to but not including a positive total. Totals beyond int join two
// 32-bit draws and take the remainder, so they use up two numbers of the engine's generator.
std::int64_t DrawBelow(std::int64_t total) {
    if (total <= INT_MAX) return engine::Random::Range(0, static_cast<int>(total));
    auto& rng = engine::Engine::Current().Rng();
    std::uint64_t r = (static_cast<std::uint64_t>(rng()) << 32) | rng();
    return static_cast<std::int64_t>(r % static_cast<std::uint64_t>(total));
}

template <class Weights>
int PickIndex(const Weights& weights) {
    // The sum is 64-bit because several large int weights can exceed int.
    std::int64_t total = 0;
    for (int w : weights) total += std::max(w, 0);
    std::int64_t r = DrawBelow(total);
    std::int64_t sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += std::max(weights[i], 0);
        // For weights 2, 0, 3 the total is 5: draws 0 and 1 give index 0, draws 2 to 4 give index
        // 2. A zero weight leaves the sum unchanged and is never picked here.
        if (sum > r) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace

std::string Utils::Validate(const std::string& text) {
    return RemoveEmoji(text, "\\p{C}");
}

std::string Utils::RemoveEmoji(const std::string& text, const std::string& pattern) {
    // std::regex has no Unicode property classes, so this exact pattern is handled by hand. Other
    // patterns go to std::regex, which matches bytes, and an invalid one returns the text
    // unchanged.
    if (pattern == "\\p{C}") return RemoveCodePoints(text, IsOtherCategory);
    try {
        return std::regex_replace(text, std::regex(pattern), "");
    } catch (const std::regex_error&) {
        return text;
    }
}

std::string Utils::ValidateEx(const std::string& text) {
    return RemoveCodePoints(text, IsNamedEmoji);
}

std::int64_t Utils::TotalSeconds() {
    // Rounds to the nearest second, whereas SystemClock::Now truncates: at 10.6 this gives 11 and
    // Now gives 10.
    return std::llround(engine::WallClock::NowSeconds());
}

engine::DateTime Utils::ParseTime(std::int64_t seconds) {
    return engine::DateTime::FromUnixSeconds(seconds);
}

engine::DateTime Utils::ParseTimeMilliSecond(std::int64_t milliseconds) {
    return engine::DateTime::FromUnixMilliseconds(milliseconds);
}

engine::DateTime Utils::ParseTimeFromNow(std::int64_t seconds) {
    return engine::DateTime::FromUnixSeconds(engine::WallClock::NowSeconds()).AddSeconds(seconds);
}

std::int64_t Utils::GetDayBySeconds(std::int64_t seconds) {
    return seconds / 86400;
}

std::int64_t Utils::GetDayInterval(std::int64_t seconds1, std::int64_t seconds2) {
    // Compares day numbers, not elapsed time: 86399 and 86400 are one second apart but one day
    // apart here.
    std::int64_t diff = GetDayBySeconds(seconds1) - GetDayBySeconds(seconds2);
    return diff < 0 ? -diff : diff;
}

bool Utils::IsSameDay(std::int64_t seconds1, std::int64_t seconds2) {
    return GetDayInterval(seconds1, seconds2) == 0;
}

std::vector<int> Utils::GetRandomList(int begin, int end) {
    std::vector<int> list;
    if (begin > end) return list;
    // Widened before subtracting, since a range from a large negative to a large positive int
    // overflows int. The 64-bit loop variable likewise lets the loop end when end is INT_MAX.
    list.reserve(static_cast<size_t>(static_cast<std::int64_t>(end) - begin + 1));
    for (std::int64_t v = begin; v <= end; ++v) list.push_back(static_cast<int>(v));
    int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[engine::Random::Range(0, count - 1)]);
    return list;
}

std::string Utils::GetTimeString(std::string format, std::int64_t seconds) {
    // Each unit starts as the full total, and a larger unit's token reduces the next one below it.
    // For 3725 seconds "%hh:%mm:%ss" gives 01:02:05, while "%mm:%ss" gives 62:05 because nothing
    // took the hour out. Longer tokens are tested first, as "%d" also matches the start of "%dd".
    std::int64_t d = seconds / 86400, h = seconds / 3600, m = seconds / 60, s = seconds, ms = seconds * 1000;
    auto has = [&](std::string_view token) { return HasToken(format, token); };
    if (has("%dd")) {
        // 863999 is the last second before ten full days, so days 0 to 9 get the leading zero.
        ReplaceAll(format, "%dd", (seconds <= 863999 ? "0" : "") + std::to_string(d));
        h %= 24;
    } else if (has("%d")) {
        ReplaceAll(format, "%d", std::to_string(d));
        h %= 24;
    }
    if (has("%hh")) {
        ReplaceAll(format, "%hh", TwoDigits(h));
        m %= 60;
    } else if (has("%h")) {
        ReplaceAll(format, "%h", std::to_string(h));
        m %= 60;
    }
    // A "%m" that starts "%ms" is the milliseconds, not the minutes.
    if (has("%mm")) {
        ReplaceAll(format, "%mm", TwoDigits(m));
        s %= 60;
    } else if (HasToken(format, "%m", 's')) {
        ReplaceAll(format, "%m", std::to_string(m), 's');
        s %= 60;
    }
    if (has("%ss")) {
        ReplaceAll(format, "%ss", TwoDigits(s));
        ms %= 1000;
    } else if (has("%s")) {
        ReplaceAll(format, "%s", std::to_string(s));
        ms %= 1000;
    }
    if (has("ms")) ReplaceAll(format, "%ms", std::to_string(ms));
    return format;
}

std::string Utils::GetTimeStampDateString(std::int64_t milliseconds, std::string_view format) {
    // Adds the local offset to the timestamp, so the text shows local time.
    return engine::DateTime()
        .AddSeconds(static_cast<std::int64_t>(engine::LocalUtcOffsetSeconds()))
        .AddMilliseconds(milliseconds)
        .Format(format);
}

// Returns the id, not a position, walking ids in ascending order. An empty map gives 0; without a
// positive weight the sum never passes the draw and the highest id is returned.
int Utils::RandomByWeight(const std::map<int, int>& idWeights) {
    if (idWeights.empty()) return 0;
    std::int64_t total = 0;
    for (auto& [id, w] : idWeights) total += std::max(w, 0);
    std::int64_t r = DrawBelow(total);
    std::int64_t sum = 0;
    for (auto& [id, w] : idWeights) {
        sum += std::max(w, 0);
        if (sum > r) return id;
    }
    return idWeights.rbegin()->first;
}

int Utils::RandomByWeight(const std::vector<int>& weights) {
    return PickIndex(weights);
}

int Utils::RandomByWeight(std::span<const int> weights) {
    return PickIndex(weights);
}

bool Utils::IsIphoneX() {
    int width = engine::Screen::Width();
    if (width <= 0) return false;
    // Height over width, so only portrait matches: 2436 by 1125 gives 2.1653, while the same
    // screen in landscape gives about 0.46.
    float ratio = static_cast<float>(engine::Screen::Height()) / static_cast<float>(width);
    return std::fabs(ratio - 2.1653333f) <= 0.01f;
}

std::mt19937& Utils::Random() {
    // The static makes the hook register once, although the generator is rebuilt after each reset.
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { mRandom.reset(); });
        return true;
    }();
    (void)hooked;
    if (!mRandom) mRandom = std::make_unique<std::mt19937>(static_cast<std::uint32_t>(GetRandomSeed()));
    return *mRandom;
}

std::int32_t Utils::GetRandomSeed() {
    // Four bytes of the engine's seeded source, so that a run's seed decides the generator too.
    return static_cast<std::int32_t>(engine::Engine::Current().Rng()());
}

void Utils::ClearChilds(engine::Node* parent) {
    if (!parent) return;
    // Destroys without detaching or deactivating first, unlike ObjectCommon::DestoryChildren.
    for (auto* child : parent->Children()) engine::Node::Destroy(child);
}

engine::DateTime Utils::ConvertTime(std::string_view text, engine::DateTime defaultValue) {
    try {
        // An empty parse result and a thrown exception both end in the default.
        return engine::DateTime::Parse(text).value_or(defaultValue);
    } catch (...) {
        return defaultValue;
    }
}

engine::Vec3 Utils::GetMiddlePoint(engine::Vec3 begin, engine::Vec3 end, float delta) {
    engine::Vec3 d = end - begin;
    // The direction turned a quarter counter-clockwise in the XY plane. From (0,0) to (4,0) with
    // delta 1 the normal is (0,1) and the result (2,1); a negative delta bends to the other side.
    engine::Vec3 normal = engine::Vec3(-d.y, d.x, 0).Normalized();
    return (begin + end) * 0.5f + normal * delta;
}

void Utils::SetRectTransformParent(engine::ui::Rect* rect, engine::Node* parent) {
    if (!rect || !parent) return;
    engine::Node* node = rect->GetNode();
    node->SetParent(parent, false);
    node->SetAsFirstSibling();
    rect->Stretch();
    node->SetLocalEulerAngles(engine::Vec3::Zero());
}

void Utils::JumpToAnimation(engine::ClipAnimator* animator, const std::string& state, float normalizedTime,
                            int layer) {
    if (animator) animator->Play(state, layer, normalizedTime);
}

std::string Utils::GetMonthName(int month) {
    static const char* const kNames[] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
    // Months count from 1, so 0 and 13 both give "error".
    return month >= 1 && month <= 12 ? kNames[month - 1] : "error";
}

engine::Node* Utils::CloneNode(const engine::Node* node, engine::Node* parent) {
    if (!node) return nullptr;
    engine::Node* copy = engine::CloneNode(*node, parent);
    if (!copy) return nullptr;
    copy->SetActive(true);
    copy->SetLocalScale(engine::Vec3::One());
    // Set after parenting, so the copy takes the source's position under its new parent; the
    // source's scale is not carried over.
    copy->SetPosition(node->Position());
    return copy;
}

}  // namespace Framework::Utils
