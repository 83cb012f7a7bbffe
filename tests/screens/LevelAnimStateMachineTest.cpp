/*
 * Checks the generic StateMachine on a three-state light, then the mascot of the top bar in a
 * level that is really played. The light's states write their enters and exits to a log, so the
 * order of transitions can be read back. The mascot tests enter a level built by FixedLevel and
 * step frames until play waits for input. One then changes the move count or fires events and
 * compares the machine's state with the skeleton's animation; the other samples node placements to
 * see that the animations move something.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/PlayFixture.h"
#include "core/EventManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"
#include "screens/LevelAnimStateMachine.h"
#include "screens/LevelTop.h"
#include "screens/StateMachine.h"
#include "screens/UILevelMenu.h"
#include "ui/UIManager.h"

namespace {

enum class Light { Red, Green, Amber };

// Logs its enters and exits with the number of the enum value, so entering Red gives "enter 0" and
// leaving Green "exit 1". The log belongs to Lights and must outlive the calls to Enter and Exit.
class LightState final : public IState<Light> {
public:
    LightState(Light type, std::vector<std::string>* log) : type_(type), log_(log) {}
    Light StateType() const override { return type_; }
    bool CanEnter() override { return open; }
    void Enter() override { log_->push_back("enter " + std::to_string(static_cast<int>(type_))); }
    void Exit() override { log_->push_back("exit " + std::to_string(static_cast<int>(type_))); }
    void Update() override {}
    bool open = true;

private:
    Light type_;
    std::vector<std::string>* log_;
};

class Lights final : public StateMachine<Light> {
public:
    explicit Lights(std::vector<StateRelation<Light>> relations) : StateMachine(std::move(relations), Light::Red) {
        // Build runs here because it needs NewState, and a virtual call from the base constructor
        // would not reach this override. By now made and log are initialised, so NewState can use
        // them.
        Build();
    }
    std::unique_ptr<IState<Light>> NewState(Light type) override {
        ++made;
        return std::make_unique<LightState>(type, &log);
    }
    LightState* Of(Light type) { return static_cast<LightState*>(State(type)); }
    int made = 0;
    std::vector<std::string> log;
};

TEST(StateMachineTest, NextStateIsTheFirstSuccessorThatCanBeEnteredInRelationOrder) {
    Lights lights({{Light::Red, Light::Amber}, {Light::Red, Light::Green}, {Light::Green, Light::Red},
                   {Light::Amber, Light::Red}});
    EXPECT_EQ(lights.made, 3) << "one state object per type";
    EXPECT_EQ(lights.Successors(Light::Red), (std::vector<IState<Light>*>{lights.Of(Light::Amber), lights.Of(Light::Green)}));
    // Before Start there is no current state, so asking for its type throws, as it does after the
    // dead end further down.
    EXPECT_THROW(lights.GetCurrentStateType(), std::logic_error);

    lights.Start();
    EXPECT_EQ(lights.GetCurrentStateType(), Light::Red);
    // Amber is the first successor listed for Red; closing it makes the search go on to Green.
    lights.Of(Light::Amber)->open = false;
    lights.EnterNextState();
    EXPECT_EQ(lights.GetCurrentStateType(), Light::Green) << "a successor that cannot be entered is passed over";

    lights.log.clear();
    lights.Enter(Light::Green);
    EXPECT_EQ(lights.log, (std::vector<std::string>{"exit 1", "enter 1"})) << "the same state is left and entered again";

    // Green leads to Red alone, so closing Red leaves nothing to enter and the current state
    // becomes null.
    lights.Of(Light::Red)->open = false;
    lights.EnterNextState();
    EXPECT_EQ(lights.CurrentState(), nullptr) << "no successor can be entered";
    try {
        lights.GetCurrentStateType();
        ADD_FAILURE() << "no current state must raise";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Current State Is Null");
    }
}

}  // namespace

namespace playtest {
namespace {

using Type = LevelAnimStateType;

class MascotTest : public PlayTest {
protected:
    LevelTop* Top() {
        auto* menu = dynamic_cast<UILevelMenu*>(UIManager::Inst()->GetUI(UILevelMenu::kPath));
        return menu && menu->levelTop ? menu->levelTop.Get() : nullptr;
    }
    LevelAnimStateMachine* Mascot() {
        return Session() && Session()->rule
                   ? dynamic_cast<LevelAnimStateMachine*>(Session()->rule->_levelAnimStateMachine.get())
                   : nullptr;
    }
    std::string Anim() {
        engine::Skeleton* dog = Top() ? Top()->dog() : nullptr;
        engine::TrackEntry* entry = dog && dog->State() ? dog->State()->GetCurrent(0) : nullptr;
        return entry ? entry->animationName : "<none>";
    }
    static void Fire(EventManagerType key) { EventManager::Inst()->Fire(key); }
};

TEST_F(MascotTest, TheMascotFollowsMovesBoostersSpecialTapsAndTheGoals) {
    ASSERT_TRUE(EnterDesign(FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 7, Json::array({ColorGoal({{"Red", 40}})}))));
    ASSERT_TRUE(StepUntilWait());
    ASSERT_NE(Mascot(), nullptr) << "the session makes the mascot after the goal banner";
    ASSERT_NE(Top()->dog(), nullptr) << "the top bar holds the mascot's skeleton";
    EXPECT_TRUE(Mascot()->Running());

    SessionInfo* session = Session();
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* anim;
        Type state;
    };
    auto burn = [session] { session->BurnMove(); };
    auto add = [session] { session->AddMove(); };
    auto wait = [this] { StepFrames(150); };  // longer than any one-shot animation
    // The rows run in order on one session, so each starts from the state and move count the row
    // before it left. The count goes 7, 6, 5, 4, stays at 4 through the fight, drops to 3, then
    // rises to 5 and 6. A change that lands on 5 or less brings Feared_Loop, while the end of a
    // one-shot animation returns to Idle even with 4 moves left.
    const Step steps[] = {
        {"play begins", [] {}, "Idle", Type::Idle},
        {"6 moves left", burn, "Idle", Type::Idle},
        {"5 moves left", burn, "Feared_Loop", Type::Last5Moevs},
        {"4 moves left", burn, "Feared_Loop", Type::Last5Moevs},
        {"booster launched", [] { Fire(EventManagerType::BoosterLaunch); }, "Fighting", Type::UseBooster},
        {"fight over", wait, "Idle", Type::Idle},
        {"the next move", burn, "Feared_Loop", Type::Last5Moevs},
        {"back to 5 moves", [&] { add(); add(); }, "Feared_Loop", Type::Last5Moevs},
        {"6 moves left again", add, "Idle", Type::Idle},
        {"special chip tapped", [] { Fire(EventManagerType::ClickBomb); }, "Look", Type::Look},
        {"look over", wait, "Idle", Type::Idle},
        {"bonus moves are ignored",
         [session, burn] {
             // This burn takes the count from 6 to 5, which brings Feared_Loop in normal play; in
             // Bonus mode the mascot stays in Idle. The mode is put back for the rows that follow.
             session->rule->mode = PlayingMode::Bonus;
             burn();
             session->rule->mode = PlayingMode::Wait;
         },
         "Idle", Type::Idle},
        // Both pending callbacks run when Look completes: the first enters Idle, the second End.
        {"booster, then a special tap",
         [this] {
             Fire(EventManagerType::BoosterLaunch);
             StepFrames(10);
             Fire(EventManagerType::ClickBomb);
         },
         "Look", Type::Look},
        {"both finished", wait, "Idle", Type::End},
        {"goals complete", [] { Fire(EventManagerType::LevelComplete); }, "Excited", Type::Win},
        {"cheer over", wait, "Idle", Type::Idle},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(Anim(), s.anim) << s.what;
        EXPECT_EQ(Mascot()->GetCurrentStateType(), s.state) << s.what;
    }

    // After Exit the last state, Idle from the final row, is still the current one; a machine
    // still listening would go to UseBooster.
    session->rule->_levelAnimStateMachine->Exit();
    Fire(EventManagerType::BoosterLaunch);
    EXPECT_EQ(Mascot()->GetCurrentStateType(), Type::Idle) << "an exited mascot hears no events";
}

// Placement of every node below the mascot, as text.
std::string MascotPose(const engine::Node& node) {
    const engine::Vec3 p = node.LocalPosition();
    const engine::Vec3 s = node.LocalScale();
    std::string pose = std::to_string(p.x) + "," + std::to_string(p.y) + "," +
                       std::to_string(node.LocalEulerAngles().z) + "," + std::to_string(s.x) + "," +
                       std::to_string(s.y) + ";";
    // Children are visited in tree order, so the same placement gives the same text and two
    // strings can be compared as poses.
    for (const engine::Node* child : node.Children()) pose += MascotPose(*child);
    return pose;
}

TEST_F(MascotTest, TheMascotHasPicturesAndEveryAnimationMovesThem) {
    ASSERT_TRUE(EnterDesign(FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 30, Json::array({ColorGoal({{"Red", 40}})}))));
    ASSERT_TRUE(StepUntilWait());
    engine::Skeleton* dog = Top()->dog();
    ASSERT_NE(dog, nullptr);
    auto pictures = dog->GetNode()->GetComponentsInChildren<engine::ui::Image>();
    ASSERT_GE(pictures.size(), 2u) << "a body and a head";
    for (auto* picture : pictures)
        EXPECT_TRUE(std::filesystem::exists(std::string(CHIPFALL_SOURCE_DIR) + "/content/Export/" +
                                            picture->SpritePath() + ".png"))
            << "drawn by the build: " << picture->SpritePath();

    for (const std::string& name : dog->animations) {
        dog->State()->SetAnimation(0, name, true);
        std::set<std::string> poses;
        // Eight samples are taken six frames apart, the first before a frame is stepped. That one
        // may still show the previous animation's pose, so a motionless animation could yield two
        // poses; more than two proves movement.
        for (int i = 0; i < 8; ++i) {
            poses.insert(MascotPose(*dog->GetNode()));
            StepFrames(6);
        }
        EXPECT_GT(poses.size(), 2u) << name << " moves the mascot";
    }
    EXPECT_FALSE(log_->ContainsSubstring("Clip track")) << "every track finds its node";
}

}  // namespace
}  // namespace playtest
