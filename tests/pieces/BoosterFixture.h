/*
 * Prepares a player with boosters in stock and records, with game times, what a booster does in a
 * running level. SetUp fills the stock and hooks the hit and goods listeners, EnterBoard enters
 * the level and subscribes to its booster events, and TearDown takes them all off again. A test
 * usually calls EnterBoard, queues a booster by template name, steps until the board waits for a
 * cell, and then reads the recorded lists or the counting helpers.
 */
#pragma once

#include <any>
#include <string>
#include <tuple>
#include <vector>

#include "board/Content.h"
#include "board/ControlAssistant.h"
#include "board/ISlotContent.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "board/SlotContentInterfaces.h"
#include "core/EventDispatcher.h"
#include "core/EventManager.h"
#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "engine/Delegate.h"
#include "level/IBooster.h"
#include "pieces/BombChipFixture.h"
#include "tables/Table.h"

namespace playtest {

// A content a booster destroyed: where and when (game seconds).
struct BoosterHit {
    Vexmor::GameCore::int2 at;
    double time;
};

// The level with the boosters unlocked and two of each in-level booster; records the booster hits, the
// booster events and the profile's goods changes.
class BoosterTest : public SpecialChipTest {
protected:
    // These ids are the keys of the goods counts in the profile, and GoodsChanges takes the same
    // ids.
    static constexpr int kHammer = 201, kRow = 202, kColumn = 203, kTnt = 204, kShuffle = 205;

    void SetUp() override {
        SpecialChipTest::SetUp();
        hits.clear();
        goodsChanges.clear();
        events.clear();
        listeners_.clear();
        User()->Level(20);
        // The stock is filled before the goods listener is added below, so these changes are not
        // recorded as the booster's.
        for (int id : {kHammer, kRow, kColumn, kTnt, kShuffle}) User()->SetGoodsCount(id, 2);
        hitListener_ = engine::Delegate<void(Vexmor::GameCore::ISlotContent*)>(
            [this](Vexmor::GameCore::ISlotContent* c) {
                // A cell's generator hears the hit too, and stays.
                if (c && c->slot && c->hitReason == Vexmor::GameCore::HitReason::Booster &&
                    dynamic_cast<Vexmor::GameCore::IDestroyable*>(c))
                    hits.push_back({c->slot->position, GetEngine().Time()});
            });
        Vexmor::GameCore::Project::onSlotContentPrepareToDestroy.AddListener(hitListener_);
        goodsListener_ = engine::Delegate<void(int, int, int)>(
            [this](int id, int from, int to) { goodsChanges.emplace_back(id, from, to); });
        EventUtil::EventDispatcher::AddEventListener<int, int, int>("StorageUserInfo_Change_GoodsCount",
                                                                    goodsListener_);
    }
    // Enters the level, then listens to the booster events of its bus.
    void EnterBoard(const Json& level) {
        Enter(level);
        // Cleared after entering, so goods changes caused by entering the level are not counted.
        goodsChanges.clear();
        // A filled list means the bus is already subscribed. Going on would add a second set of
        // listeners and break the index pairing that TearDown relies on.
        if (!listeners_.empty()) return;
        for (auto type : {EventManagerType::BoosterSelected, EventManagerType::BoosterLaunch,
                          EventManagerType::BoosterCancle, EventManagerType::BoosterOver}) {
            // The type is captured by value because the callback gets only the payload, which does
            // not name its event.
            listeners_.emplace_back(
                [this, type](const std::any&) { events.emplace_back(type, GetEngine().Time()); });
            EventManager::Inst()->Subscribe(type, listeners_.back());
        }
    }
    void TearDown() override {
        if (EventManager* bus = EventManager::Inst()) {
            // Must keep the same order as the list in EnterBoard: listeners are matched to types
            // by index alone. The loop is bounded by the listeners, so a test that never entered a
            // board unsubscribes nothing.
            const EventManagerType types[] = {EventManagerType::BoosterSelected,
                                              EventManagerType::BoosterLaunch,
                                              EventManagerType::BoosterCancle, EventManagerType::BoosterOver};
            for (size_t i = 0; i < listeners_.size(); ++i) bus->Unsubscribe(types[i], listeners_[i]);
        }
        listeners_.clear();
        // The listeners capture this fixture, so they have to be off the static event and the
        // dispatcher before it is destroyed.
        Vexmor::GameCore::Project::onSlotContentPrepareToDestroy.RemoveListener(hitListener_);
        EventUtil::EventDispatcher::RemoveEventListener<int, int, int>("StorageUserInfo_Change_GoodsCount",
                                                                       goodsListener_);
        SpecialChipTest::TearDown();
    }

    static UserInfo* User() { return DataManager::Inst()->userInfo(); }
    // Queues the booster template as the button would, without spending goods.
    void Queue(const std::string& templateName) {
        auto* booster = Vexmor::GameCore::Content::GetInstance<Vexmor::GameCore::IBooster>(
            templateName, Vexmor::GameCore::Content::ContentType::Booster);
        // A failed ASSERT leaves only this function, and the test itself goes on. The booster is
        // then not queued and the aiming wait runs out.
        ASSERT_NE(booster, nullptr) << templateName;
        Session()->mBooster.emplace_back(booster);
    }
    // Steps until the booster waits for its cell (board input in Click mode).
    bool StepUntilAiming(int maxFrames = 120) {
        // The mode is checked before each step, so a board that is already aiming costs no frame.
        for (int i = 0; i < maxFrames; ++i) {
            if (Aiming()) return true;
            Step(1);
        }
        return false;
    }
    static bool Aiming() {
        auto* control = Vexmor::GameCore::ControlAssistant::main();
        return control && control->currentMode == Vexmor::GameCore::ControlAssistant::ControlMode::Click;
    }
    int Count(EventManagerType type) const {
        int n = 0;
        for (const auto& [t, time] : events) n += t == type;
        return n;
    }
    // Gives the time of the first event of the type, or -1 when there was none, which no game time
    // can be.
    double TimeOf(EventManagerType type) const {
        for (const auto& [t, time] : events)
            if (t == type) return time;
        return -1;
    }
    // Counts the change events, not the amount: a drop from 2 to 0 in one go is one change.
    int GoodsChanges(int id) const {
        int n = 0;
        for (const auto& [goods, from, to] : goodsChanges) n += goods == id;
        return n;
    }

    std::vector<BoosterHit> hits;
    std::vector<std::tuple<int, int, int>> goodsChanges;
    std::vector<std::pair<EventManagerType, double>> events;

private:
    // Kept as members because removal needs the same delegates that were added.
    engine::Delegate<void(Vexmor::GameCore::ISlotContent*)> hitListener_;
    engine::Delegate<void(int, int, int)> goodsListener_;
    std::vector<EventManager::Listener> listeners_;
};

}  // namespace playtest
