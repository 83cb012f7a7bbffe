/*
 * Runs whole levels inside tests. SetUp boots the game on a copy of its content, a level is
 * entered by number or from JSON built here, and the board is then driven by single taps or by the
 * scripted player. EnterDesign and EnterLevel both end in StepUntilInput, which waits for the
 * session to want a move and then for the board's input to open, so a test should act only after
 * they return true. FixedLevel and ColorGoal build the level JSON, which lets a test lay out an
 * exact board and goal.
 */
#include "app/PlayFixture.h"

#include <filesystem>

#include "app/GameScene.h"
#include "app/SceneLoadManager.h"
#include "app/SceneName.h"
#include "app/StartScene.h"
#include "app/UIRoot.h"
#include "board/ControlAssistant.h"
#include "board/Slot.h"
#include "core/GameConfig.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/ui/PointerInput.h"
#include "level/LevelsManager.h"
#include "tables/Table.h"

namespace playtest {

using namespace Vexmor::GameCore;

namespace {
// Fills in every key of a parameter record, so callers name only the value or colour that matters
// to them.
Json Param(const std::string& name, double value = 0, const std::string& color = "Unknown") {
    return {{"name", name}, {"Float", value}, {"ItemColor", color}, {"Coordinate", "(0, 0)"}, {"Text", ""}, {"Direction", 1}};
}

std::string ColourName(char c) {
    switch (c) {
        case 'R': return "Red";
        case 'G': return "Green";
        case 'B': return "Blue";
        case 'Y': return "Yellow";
        case 'P': return "Purple";
        case 'O': return "Orange";
    }
    return "Unknown";
}
}  // namespace

// The first parameter tells how many colours follow, and each colour then gets an indexed count.
// {{"Red", 4}} gives targetColorCount 1 and count_0 with Float 4 and ItemColor Red.
Json ColorGoal(const std::vector<std::pair<std::string, int>>& colours) {
    Json params = Json::array({Param("targetColorCount", static_cast<double>(colours.size()))});
    for (size_t i = 0; i < colours.size(); ++i)
        params.push_back(Param("count_" + std::to_string(i), colours[i].second, colours[i].first));
    return {{"prefabName", "ColorCollectionGoal"}, {"goalId", 21}, {"parameters", params}};
}

// Needs at least one row, and each row must be as long as the first, because the width is taken
// from that one alone. A letter that ColourName does not list becomes "Unknown".
Json FixedLevel(const std::vector<std::string>& rowsFromTop, int colours, int moves, Json goals) {
    const int h = static_cast<int>(rowsFromTop.size());
    const int w = static_cast<int>(rowsFromTop.front().size());
    Json slots = Json::array();
    for (int row = 0; row < h; ++row) {
        // Rows are written from the top but y counts from the bottom: with four rows, row 0 gets y
        // = 3 and row 3 gets y = 0.
        const int y = h - 1 - row;
        for (int x = 0; x < w; ++x) {
            Json chip = {{"name", "SimpleChip"}, {"elementId", 21}, {"type", "Chip"}, {"modifier", ""}, {"layer", 1},
                         {"parameters", Json::array({Param("color", 0, ColourName(rowsFromTop[static_cast<size_t>(row)][static_cast<size_t>(x)]))})}};
            Json content = Json::array({chip});
            if (y == h - 1)
                content.push_back({{"name", "Generator"}, {"elementId", 40}, {"type", "Modifier"}, {"modifier", ""},
                                   {"layer", 1}, {"parameters", Json::array({Param("generatorGroupsIndex")})}});
            slots.push_back({{"position", "(" + std::to_string(x) + ", " + std::to_string(y) + ")"}, {"content", content}});
        }
    }
    // The generator group stores its lists as text. Four colours give keys "[0,1,2,3]" and values
    // "[10,10,10,10]", so each colour has the same weight.
    std::string keys = "[", values = "[";
    for (int i = 0; i < colours; ++i) {
        keys += (i ? "," : "") + std::to_string(i);
        values += i ? ",10" : "10";
    }
    return {{"ID", 900}, {"number", 900}, {"colorCount", colours}, {"firstStarScore", 10}, {"secondStarScore", 20},
            {"thirdStarScore", 30}, {"rocketHorizontalProbability", 0.5}, {"movesCount", moves}, {"width", w},
            {"height", h}, {"path", ""}, {"elementGroups", Json::array()},
            {"generatorGroups", Json::array({{{"id", 0}, {"number", 0}, {"keys", keys + "]"}, {"values", values + "]"},
                                              {"ExtGroupType", ""}}})},
            {"generatorExtension", {{"elementId", -1}, {"amount", 0}, {"max", 0}, {"min", 0}}},
            {"parameters", Json::array()}, {"goals", goals}, {"slots", slots}};
}

void PlayTest::SetUp() {
    BundleTest::SetUp();
    // The content has to be in its folder before Boot, and the storage is started before the
    // default profile values are set.
    std::filesystem::copy(std::string(CHIPFALL_SOURCE_DIR) + "/content", ContentDir(),
                          std::filesystem::copy_options::recursive);
    Boot();
    Table::Init();
    Framework::Storage::StorageManager::Inst()->Init();
    DataManager::Inst()->SetDefaultValue();
    GameConfig::Inst()->DebugEnable = true;
    // The scripted player taps no tutorial step; the tutorial tests turn them back on.
    GameConfig::Inst()->HideGuide = true;
    GetEngine().RegisterScene("Game", BuildGameScene);
}

bool PlayTest::EnterDesign(const Json& level) {
    auto* levels = LevelsManager::Inst();
    // 900 is the number FixedLevel writes into its JSON. If no design is found under it after
    // loading, the result is false and no frame is stepped.
    levels->loadLevel(900, level.dump());
    auto it = levels->designs.find(900);
    if (it == levels->designs.end()) return false;
    levels->StartLevel(it->second);
    return StepUntilInput();
}

bool PlayTest::EnterLevel(int number) {
    LevelsManager::Inst()->StartLevel(number);
    return StepUntilInput();
}

bool PlayTest::StepUntilInput() {
    if (!StepUntilWait()) return false;
    // The board's input reaches the rule once control has been allowed for 0.2 s.
    StepFrames(15);
    return true;
}

bool PlayTest::StepUntilWait(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Everything is looked up again on each pass, since the session and the board may appear
        // only after some frames. The i > 0 condition forces at least one step, so a waiting state
        // left from before the call is not taken for the new one.
        auto* control = ControlAssistant::main();
        if (Rule() && Rule()->GetMode() == PlayingMode::Wait && !Rule()->matching && control && control->IsControl() &&
            i > 0 && Session()->isPlaying())
            return true;
        StepFrames(1);
    }
    return false;
}

ScriptedPlayer::Outcome PlayTest::PlayOut(int maxFrames) {
    // The player acts before each frame, so its tap is handled in that frame. If the frames run
    // out first, the result is still Playing.
    for (int i = 0; i < maxFrames && player.outcome() == ScriptedPlayer::Outcome::Playing; ++i) {
        player.Step();
        StepFrames(1);
    }
    return player.outcome();
}

void PlayTest::Tap(int x, int y) {
    // A failed ASSERT leaves only Tap, so the calling test goes on without the tap having been
    // made.
    Slot* slot = Slot::HasSlot(x, y);
    ASSERT_NE(slot, nullptr);
    auto* control = ControlAssistant::main();
    ASSERT_NE(control, nullptr);
    const engine::Vec2 screen = control->controlCamera->WorldToScreenPoint(slot->GetNode()->Position());
    engine::ui::PointerInput::InjectDown(screen);
    StepFrames(1);
    engine::ui::PointerInput::InjectUp(screen);
    StepFrames(1);
}

void PlayTest::UseHomeScene() {
    GetEngine().RegisterScene(SceneName::HomeScene, [] { engine::Node::Create("HomeScene")->AddComponent<HomeScene>(); });
    // The intermediate scene can stay empty here: the loader only passes through it on the way to
    // the target.
    GetEngine().RegisterScene(SceneName::IntermediaScene, [] {});
    BuildUIRoot();
    engine::Node::Create("Services")->AddComponent<SceneLoadManager>();
    StepFrames(2);
}

}  // namespace playtest
