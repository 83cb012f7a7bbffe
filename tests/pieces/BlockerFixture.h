#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/ISlotContent.h"
#include "board/Slot.h"
#include "board/SlotContentInterfaces.h"
#include "engine/Node.h"
#include "pieces/BoosterFixture.h"

namespace playtest {

// A piece of a fixed level: template name, element id, role, cell and its "layer" (none below 0).
struct Piece {
    std::string name;
    int x = 0;
    int y = 0;
    int layer = -1;
    std::string colour = "Unknown";
};

inline Json LevelParam(const std::string& name, double value = 0, const std::string& colour = "Unknown",
                       int direction = 1) {
    return {{"name", name}, {"Float", value}, {"ItemColor", colour}, {"Coordinate", "(0, 0)"}, {"Text", ""},
            {"Direction", direction}};
}

// The fixed level with the pieces in place of the plain chips of their cells; vertical rockets.
inline Json WithPieces(Json level, const std::vector<Piece>& pieces) {
    struct Kind {
        const char* name;
        int id;
        const char* type;
    };
    const Kind kinds[] = {{"Egg", 30, "Chip"},         {"Bulb", 34, "Chip"},        {"Watermelon", 33, "Chip"},
                          {"Box", 20, "Block"},        {"HoneyPot", 36, "Chip"},    {"Honey", 38, "Block"},
                          {"HorVGrayBomb", 11, "Chip"}, {"GrayBomb", 12, "Chip"},    {"DiscoBomb", 13, "Chip"}};
    for (auto& slot : level["slots"]) {
        for (const Piece& p : pieces) {
            if (slot["position"] != "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")") continue;
            for (const Kind& k : kinds) {
                if (p.name != k.name) continue;
                Json& c = slot["content"][0];
                c["name"] = k.name;
                c["elementId"] = k.id;
                c["type"] = k.type;
                c["parameters"] = Json::array({LevelParam("color", 0, p.colour), LevelParam("direction", 0, "Unknown", 2)});
                if (p.layer >= 0) c["parameters"].push_back(LevelParam("layer", p.layer));
            }
        }
    }
    return level;
}

class BlockerTest : public BoosterTest {
protected:
    static Vexmor::GameCore::Slot* At(int x, int y) { return Vexmor::GameCore::Slot::HasSlot(x, y); }
    // The cell's chip or blocker as T, or null.
    template <class T>
    static T* Get(int x, int y) {
        Vexmor::GameCore::Slot* s = At(x, y);
        if (!s) return nullptr;
        if (auto* b = dynamic_cast<T*>(s->block())) return b;
        return dynamic_cast<T*>(s->chip());
    }
    // Queues the booster, aims it at the cell and steps until play waits again.
    void AimAndSettle(const std::string& name, int x, int y) {
        Queue(name);
        ASSERT_TRUE(StepUntilAiming()) << name;
        Tap(x, y);
        ASSERT_TRUE(StepUntilWait(60 * 8)) << name;
    }
    // Taps through the rule and steps until play waits again, calling watch after every frame.
    bool TapAndWatch(int x, int y, const std::function<void()>& watch, int maxFrames = 1800) {
        Rule()->StartRoutine(Rule()->Match(At(x, y)));
        for (int i = 0; i < maxFrames; ++i) {
            Step(1);
            watch();
            if (!Rule()) return false;
            if (Rule()->GetMode() == PlayingMode::Wait && !Rule()->matching) return true;
        }
        return false;
    }
    // Whether a child of node has a name starting with prefix.
    static bool HasChild(const engine::Node* node, const std::string& prefix) {
        if (!node) return false;
        for (const engine::Node* child : node->Children())
            if (child->Name().rfind(prefix, 0) == 0) return true;
        return false;
    }
};

}  // namespace playtest
