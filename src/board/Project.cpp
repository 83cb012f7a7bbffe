/*
 * Holds the board's global set-up: the random seed, the bomb mix list, the chip tuning values and
 * the clearing of the board's events. OnCreate draws the seed and then loads the mixes, while init
 * sets the tuning values on its own. The engine reset hook drops listeners, the update callback
 * and the seed, but leaves the mixes and tuning values as they are.
 */
#include "board/Project.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "assets/Res.h"
#include "core/DebugUtil.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/TextAsset.h"

namespace Vexmor::GameCore {

namespace {
// The board's events are listened to by objects of one engine run.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Engine::AddResetHook([] {
        Project::ClearDelegates();
        Project::update = [] {};
        Project::randomSeed = 0;
    });
    return true;
}();
}  // namespace

void Project::OnCreate() {
    randomSeed = engine::Random::Range(9, 999);
    LoadBombMixes();
}

// All or nothing: one bad entry rejects the whole list, while an empty array is a valid empty
// list. The error text is written only on failure, and the pointer may be null.
std::optional<std::vector<BombMix>> Project::ParseBombMixes(const std::string& text, std::string* error) {
    auto fail = [error](const std::string& why) -> std::optional<std::vector<BombMix>> {
        if (error) *error = why;
        return std::nullopt;
    };
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) return fail("not a JSON array");
    std::vector<BombMix> mixes;
    for (const auto& entry : doc) {
        if (!entry.is_object()) return fail("an entry is not an object");
        BombMix mix;
        // Pairs each key with the field it fills, so one check serves all three. An entry with
        // only "firstBomb" and "secondBomb" fails with: an entry has no name in "mix".
        for (auto [key, member] : {std::pair{"firstBomb", &mix.firstBomb}, std::pair{"secondBomb", &mix.secondBomb},
                                   std::pair{"mix", &mix.mix}}) {
            auto it = entry.find(key);
            if (it == entry.end() || !it->is_string() || it->get<std::string>().empty())
                return fail(std::string("an entry has no name in \"") + key + "\"");
            *member = it->get<std::string>();
        }
        mixes.push_back(std::move(mix));
    }
    return mixes;
}

void Project::LoadBombMixes() {
    // Cleared first, so each early return below leaves an empty list instead of the previous
    // mixes.
    bombMixes.clear();
    if (!Framework::Asset::Res::Inited()) return;
    auto* asset = Framework::Asset::Res::LoadResource<engine::TextAsset>(kBombMixesPath, true);
    if (!asset) {
        DebugUtil::LogError("Project: no bomb mix list at " + kBombMixesPath);
        return;
    }
    std::string error;
    auto mixes = ParseBombMixes(asset->text(), &error);
    // Recycled before the result is checked, so the asset is given back on failure too. The mixes
    // hold their own strings and don't need it.
    Framework::Asset::Res::Recycle(asset);
    if (!mixes) {
        DebugUtil::LogError("Project: the bomb mix list " + kBombMixesPath + " does not read: " + error);
        return;
    }
    bombMixes = std::move(*mixes);
}

void Project::init() {
    chip_acceleration = 32;
    chip_max_velocity = 27;
    chip_start_velosity = 4.5f;
    explosion_multiplier = 1;
    slot_offset = 0.77f;
    chip_mix_turnbig_time = 0.2f;
    chip_mix_turnbig_gap = 30;
    chip_mix_waiting_time = 0.32f;
}

// The reset hook relies on this list: an event left out of it would carry its listeners over into
// the next engine run.
void Project::ClearDelegates() {
    onSlotContentDestroyed.RemoveAllListeners();
    onSlotContentPrepareToDestroy.RemoveAllListeners();
    onSlotContentIncreate.RemoveAllListeners();
    onSlotContentGenerated.RemoveAllListeners();
    onChipCrush.RemoveAllListeners();
    onStartWaitingNextMove.RemoveAllListeners();
    onLevelComplete.RemoveAllListeners();
    onLevelEnd.RemoveAllListeners();
    onLevelFailed.RemoveAllListeners();
    onAllTargetsIsReached.RemoveAllListeners();
    OnSingleTargetReached.RemoveAllListeners();
    onScoreChanged.RemoveAllListeners();
    onReachedTheStar.RemoveAllListeners();
}

}  // namespace Vexmor::GameCore
