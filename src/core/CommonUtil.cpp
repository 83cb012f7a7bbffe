/*
 * Gathers stateless helpers for version texts, countdowns, time stamps, Base64, curve points,
 * delayed calls and goods icons. The version functions share Split and ParseInt, but differ on bad
 * parts: comparing reads them as 0, while increasing refuses a bad third part and returns the text
 * unchanged. Time, encoding and delays are passed on to the engine and core services, and the icon
 * look-up goes through the itemSprite function, which has to be set first.
 */
#include "core/CommonUtil.h"

#include <charconv>
#include <cmath>

#include "core/DebugUtil.h"
#include "core/RoutineManager.h"
#include "core/SystemClock.h"
#include "engine/Crypto.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/WallClock.h"

namespace {

// Keeps empty parts, so "1..3" gives three and an empty text gives one. The parts are views into
// text and are valid only as long as it is.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

std::optional<int> ParseInt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars accepts a leading minus but no plus, so the plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "3b" is refused rather than read as 3.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Missing parts and parts that are not a 32-bit number read as 0, so "1.2" equals "1.2.0" and
// "1.x.3" equals "1.0.3".
int VersionPart(const std::vector<std::string_view>& parts, size_t index) {
    return index < parts.size() ? ParseInt(parts[index]).value_or(0) : 0;
}

}  // namespace

int CommonUtil::CompareVersion(std::string_view a, std::string_view b) {
    auto pa = Split(a, '.');
    auto pb = Split(b, '.');
    for (size_t i = 0; i < 3; ++i) {
        int x = VersionPart(pa, i), y = VersionPart(pb, i);
        // The first differing part decides, and as a number: "1.10.0" against "1.9.9" gives 1
        // because 10 > 9, though as text it would sort lower.
        if (x != y) return x > y ? 1 : -1;
    }
    return 0;
}

std::string CommonUtil::SubAssetVersionIncrease(const std::string& version) {
    auto parts = Split(version, '.');
    // A third part that is not a number is refused like a short version.
    std::optional<int> patch = parts.size() >= 3 ? ParseInt(parts[2]) : std::nullopt;
    if (!patch) {
        DebugUtil::LogError("Asset version formate error ");
        return version;
    }
    // Added in 64 bits, so a part of 2147483647 becomes 2147483648 instead of overflowing. The
    // first two parts are copied as text and need not be numbers.
    return engine::Format("{0}.{1}.{2}", parts[0], parts[1], static_cast<std::int64_t>(*patch) + 1);
}

std::string CommonUtil::ParseId(const std::string& id) {
    size_t at = id.find(':');
    // "12:3" gives "12"; a text without a colon comes back whole.
    return at == std::string::npos ? id : id.substr(0, at);
}

std::string CommonUtil::fillFormat(int value) {
    return value > 9 ? std::to_string(value) : "0" + std::to_string(value);
}

std::string CommonUtil::SecondToTimeFormat(int seconds) {
    if (seconds <= 0) return "00:00";
    // For 3725 seconds, 3725 % 3600 = 125 gives 2 minutes and 3725 % 60 gives 5 seconds, so the
    // result is "01:02:05".
    int minutes = seconds % 3600 / 60, secs = seconds % 60;
    if (seconds < 3600) return fillFormat(minutes) + ":" + fillFormat(secs);
    return fillFormat(seconds / 3600) + ":" + fillFormat(minutes) + ":" + fillFormat(secs);
}

// Units that are zero are left out and only seconds are padded: 3605 gives "1H05S" and 120 gives
// "2M".
std::string CommonUtil::TimeFormat(int seconds) {
    std::string out;
    if (seconds >= 3600) out += std::to_string(seconds / 3600) + "H";
    if (seconds % 3600 >= 60) out += std::to_string(seconds % 3600 / 60) + "M";
    int secs = seconds % 60;
    if (secs > 0) out += (secs < 10 ? "0" : "") + std::to_string(secs) + "S";
    return out;
}

std::int64_t CommonUtil::GetTimeStamp(bool isServerTime) {
    if (isServerTime) return SystemClock::ServerTime();
    return static_cast<std::int64_t>(std::floor(engine::WallClock::NowSeconds()));
}

std::string CommonUtil::ToBase64String(std::string_view text) {
    return text.empty() ? std::string() : engine::Crypto::Base64Encode(text);
}

std::optional<std::string> CommonUtil::ToBytes(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return std::string(text);
}

std::string CommonUtil::UnBase64String(std::string_view text) {
    if (text.empty()) return {};
    return engine::Crypto::Base64Decode(text).value_or(std::string());
}

// Samples a quadratic curve: each point lies at t between a point on p1-p2 and one on p2-p3, so p2
// pulls the curve without generally lying on it. With a vertexCount of 4 the step is 0.25, the
// loop adds points for 0, 0.25, 0.5, 0.75 and 1, and the closing p3 makes six.
std::vector<engine::Vec3> CommonUtil::GetBezierCurveWithThreePoints(engine::Vec3 p1, engine::Vec3 p2,
                                                                    engine::Vec3 p3, int vertexCount) {
    std::vector<engine::Vec3> points;
    // A count of zero or less would step by infinity or never end: only the first point is taken.
    float step = vertexCount > 0 ? 1.0f / static_cast<float>(vertexCount) : 2.0f;
    for (float t = 0; t <= 1;) {
        points.push_back(engine::Lerp(engine::Lerp(p1, p2, t), engine::Lerp(p2, p3, t), t));
        float next = t + step;
        if (next == t) break;  // a step too small for the float sum to move on
        t = next;
    }
    // Rounded float sums can pass 1 before the loop samples it, so the end point is added
    // separately.
    points.push_back(p3);
    return points;
}

engine::RoutineHandle CommonUtil::DelayCall(float seconds, std::function<void()> callback) {
    return RoutineManager::Inst()->DelayCall(std::move(callback), seconds);
}

engine::Sprite* CommonUtil::GetItemSprite(const Int3& goods) {
    // Calling an empty std::function would throw, so an unset look-up is logged and answered with
    // null.
    if (!itemSprite) {
        engine::Log::Error("GetItemSprite: no goods icons before start-up");
        return nullptr;
    }
    return itemSprite(goods);
}
