#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Sprite;
}
struct Int3;

// Shared helpers: version texts, countdown texts, time stamps, Base64 and curve points.
class CommonUtil final {
public:
    static constexpr int m_DaySeconds = 86400;
    static constexpr engine::DateTime StampStartDateTime{};  // 1970-01-01 00:00 UTC

    static bool isAndroid() { return true; }

    // 1, -1 or 0 from the first three "."-parts compared as numbers; later parts are ignored,
    // missing or non-numeric parts read as 0.
    static int CompareVersion(std::string_view a, std::string_view b);
    // "a.b.c" becomes "a.b.(c+1)"; parts after the third are dropped.
    static std::string SubAssetVersionIncrease(const std::string& version);
    // The text before the first ":".
    static std::string ParseId(const std::string& id);

    // "mm:ss" below an hour, else "hh:mm:ss" (hours not wrapped); "00:00" for zero or less.
    static std::string SecondToTimeFormat(int seconds);
    static std::string fillFormat(int value);
    // "1H2M05S" style; empty for zero.
    static std::string TimeFormat(int seconds);

    // Server seconds, or the device's UTC seconds since 1970.
    static std::int64_t GetTimeStamp(bool isServerTime = false);

    static std::string ToBase64String(std::string_view text);
    // nullopt stands for no bytes at all (an empty text).
    static std::optional<std::string> ToBytes(std::string_view text);
    // Empty for an empty or invalid Base64 text.
    static std::string UnBase64String(std::string_view text);

    static std::vector<engine::Vec3> GetBezierCurveWithThreePoints(engine::Vec3 p1, engine::Vec3 p2,
                                                                   engine::Vec3 p3, int vertexCount);

    // The goods' icon: "goods_" and the goods table's icon name, among the public textures. Null for a goods id
    // without a row or an icon (logged), or before the tables are ready.
    static engine::Sprite* GetItemSprite(const Int3& goods);
    // The icon look-up behind GetItemSprite; the tables fill it at start-up. Unset, no goods has an icon.
    static inline std::function<engine::Sprite*(const Int3&)> itemSprite;

    // Calls the callback after the seconds of game time, on the run-long routine host.
    static engine::RoutineHandle DelayCall(float seconds, std::function<void()> callback);
};
