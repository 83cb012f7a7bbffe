/*
 * Counts the special chips made and mixed during play, first in LevelHelper's LevelBehaviour tally
 * and later in the profile's day records. GenerateMix sorts a pair of chips into a kind and passes
 * it to GenerateBomb, which touches only the tally. The counts reach the profile when
 * SaveLevelBehaviour runs, so GetBehaviourCount does not include the attempt still being tallied.
 * The two parse functions map table names to the same kinds.
 */
#include "level/MatchBIHelper.h"

#include <array>
#include <cctype>
#include <map>
#include <utility>

#include "board/IChip.h"
#include "core/DebugUtil.h"
#include "core/SystemClock.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "level/LevelHelper.h"
#include "tables/Table.h"

namespace MatchBIHelper {

namespace {

// The profile, or none before the storage is up (a board played without a profile).
Framework::Storage::StorageUserInfo* StoredUser() {
    // Storage is asked for the profile only once Inited holds; callers must expect null and do
    // without the record.
    auto* storage = Framework::Storage::StorageManager::Inst();
    return storage->Inited() ? storage->GetStorage<Framework::Storage::StorageUserInfo>() : nullptr;
}

// Today's day record, made empty when absent.
std::map<int, int> TodayRecord(Framework::Storage::StorageUserInfo& user, const std::string& today) {
    if (!user.DailyBI().ContainsKey(today)) user.DailyBI().Item(today, {});
    // The map is returned by value, so a caller's changes reach the profile only when it writes
    // the map back, as SaveLevelBehaviour does.
    return user.DailyBI().Item(today);
}

}  // namespace

void GenerateBomb(MatchBIType type, std::int32_t count) { LevelHelper::Inst()->LevelBehaviour[type] += count; }

void GenerateMix(const Vexmor::GameCore::IChip* first, const Vexmor::GameCore::IChip* second, std::int32_t count) {
    if (!first || !second) return;
    if (auto* user = StoredUser()) TodayRecord(*user, SystemClock::DateKey());
    auto& ids = Table::MatchElementId;
    const int rocket = ids.HorVGrayBomb(), bomb = ids.GrayBomb(), disco = ids.DiscoBomb();
    const int a = first->elementId, b = second->elementId;
    // Matches either order, so one row per mix is enough: bomb then rocket and rocket then bomb
    // both count as rocket_bomb.
    auto pair = [a, b](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
    const std::pair<std::pair<int, int>, MatchBIType> kinds[] = {
        {{disco, rocket}, MatchBIType::discobomb_rocket}, {{disco, bomb}, MatchBIType::discobomb_bomb},
        {{disco, disco}, MatchBIType::discobomb_discobomb}, {{bomb, bomb}, MatchBIType::bomb_bomb},
        {{rocket, rocket}, MatchBIType::rocket_rocket},   {{bomb, rocket}, MatchBIType::rocket_bomb},
    };
    for (const auto& [kinds2, type] : kinds)
        if (pair(kinds2.first, kinds2.second)) {
            GenerateBomb(type, count);
            return;
        }
}

std::optional<MatchBIType> ParseType(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, MatchBIType>, 11> kNames{{
        {"None", MatchBIType::None},
        {"rocket", MatchBIType::rocket},
        {"bomb", MatchBIType::bomb},
        {"discobomb", MatchBIType::discobomb},
        {"rocket_rocket", MatchBIType::rocket_rocket},
        {"rocket_bomb", MatchBIType::rocket_bomb},
        {"bomb_bomb", MatchBIType::bomb_bomb},
        {"discobomb_discobomb", MatchBIType::discobomb_discobomb},
        {"discobomb_rocket", MatchBIType::discobomb_rocket},
        {"discobomb_bomb", MatchBIType::discobomb_bomb},
        {"three_star", MatchBIType::three_star},
    }};
    // Equal sizes are required first, so the loop cannot read past the end of b. The casts are
    // needed because std::tolower is undefined for a negative char.
    auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    for (const auto& [text, type] : kNames)
        if (same(text, name)) return type;
    return std::nullopt;
}

MatchBIType ParseTargetType(const std::optional<std::string>& name) {
    if (name)
        if (auto type = ParseType(*name)) return *type;
    engine::Log::Error(engine::Format("DailyTarget: the TargetType \"{0}\" names no behaviour; counting nothing", name.value_or("")));
    return MatchBIType::None;
}

void SaveLevelBehaviour() {
    auto* user = StoredUser();
    if (!user) return;
    // Read once, so the record is loaded and stored under the same key even if the date changes in
    // between.
    const std::string today = SystemClock::DateKey();
    std::map<int, int> record = TodayRecord(*user, today);
    auto& tally = LevelHelper::Inst()->LevelBehaviour;
    // The record's keys are the enum's numbers, so renumbering the enum would misread saved days.
    // With 3 stored under key 1 and 2 rockets in the tally, key 1 becomes 5.
    for (const auto& [type, count] : tally) record[static_cast<int>(type)] += count;
    // Emptied so that a second save cannot add the same counts again. Without a profile the early
    // return above leaves the tally untouched.
    tally.clear();
    user->DailyBI().Item(today, std::move(record));
    user->DailyBI().StorageChanged();
}

std::int32_t GetBehaviourCount(const std::string& dateKey, MatchBIType type) {
    const auto* user = StoredUser();
    if (!user) return 0;
    // Uses find rather than TodayRecord, so asking about a day without a record does not create
    // one.
    const auto& days = user->DailyBI().Items();
    const auto day = days.find(dateKey);
    if (day == days.end()) return 0;
    const auto it = day->second.find(static_cast<int>(type));
    return it == day->second.end() ? 0 : it->second;
}

}  // namespace MatchBIHelper
