#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/PlayFixture.h"
#include "board/ISlotContent.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "board/int2.h"
#include "engine/Delegate.h"
#include "engine/Node.h"

namespace playtest {

// A special chip of a fixed level: template name, cell and (colour bombs) colour.
struct Special {
    std::string name;
    int x = 0;
    int y = 0;
    std::string colour = "Unknown";
};

// The fixed level with special chips in place of the plain chips of their cells.
inline Json WithSpecials(Json level, const std::vector<Special>& specials) {
    auto id = [](const std::string& name) { return name == "HorVGrayBomb" ? 11 : name == "GrayBomb" ? 12 : 13; };
    for (auto& slot : level["slots"]) {
        for (const Special& s : specials) {
            if (slot["position"] != "(" + std::to_string(s.x) + ", " + std::to_string(s.y) + ")") continue;
            Json& chip = slot["content"][0];
            chip["name"] = s.name;
            chip["elementId"] = id(s.name);
            chip["parameters"][0]["ItemColor"] = s.colour;
        }
    }
    return level;
}

// Every content about to be destroyed: where, what, why, and at which frame.
struct Destroyed {
    Vexmor::GameCore::int2 at;
    std::string name;
    Vexmor::GameCore::HitReason reason;
    int frame;
    Vexmor::GameCore::ItemColor colour;
};

class SpecialChipTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        listener_ = engine::Delegate<void(Vexmor::GameCore::ISlotContent*)>([this](Vexmor::GameCore::ISlotContent* c) {
            if (!c || !c->GetNode()) return;
            const auto at = c->slot ? c->slot->position : Vexmor::GameCore::int2(-1, -1);
            const auto* coloured = c->colored();
            destroyed.push_back({at, c->GetNode()->Name(), c->hitReason, frame,
                                 coloured ? coloured->color() : Vexmor::GameCore::ItemColor::Unknown});
        });
    }
    // Enters the level and starts recording. A level entered over a running one ends that one and
    // with it the board events' listeners, so the recorder listens again each time.
    void Enter(const Json& level) {
        ASSERT_TRUE(EnterDesign(level));
        auto& event = Vexmor::GameCore::Project::onSlotContentPrepareToDestroy;
        event.RemoveListener(listener_);
        event.AddListener(listener_);
        destroyed.clear();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i, ++frame) StepFrames(1);
    }
    // Taps through the rule's match routine and steps until play waits again.
    bool TapAndSettle(int x, int y, int maxFrames = 1800) {
        Rule()->StartRoutine(Rule()->Match(Vexmor::GameCore::Slot::HasSlot(x, y)));
        for (int i = 0; i < maxFrames; ++i) {
            Step(1);
            if (!Rule()) return false;
            if (Rule()->GetMode() == PlayingMode::Wait && !Rule()->matching) return true;
        }
        return false;
    }
    std::vector<Destroyed> With(Vexmor::GameCore::HitReason reason) const {
        std::vector<Destroyed> out;
        std::copy_if(destroyed.begin(), destroyed.end(), std::back_inserter(out), [reason](const Destroyed& d) { return d.reason == reason; });
        return out;
    }
    static std::vector<Vexmor::GameCore::int2> Cells(std::vector<Destroyed> list) {
        std::vector<Vexmor::GameCore::int2> cells;
        for (const auto& d : list)
            if (std::find(cells.begin(), cells.end(), d.at) == cells.end()) cells.push_back(d.at);
        std::sort(cells.begin(), cells.end(), [](auto a, auto b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        return cells;
    }

    std::vector<Destroyed> destroyed;
    int frame = 0;

private:
    engine::Delegate<void(Vexmor::GameCore::ISlotContent*)> listener_;
};

}  // namespace playtest
