/*
 * Checks the goal counters a player sees during a level, both in the level screen's top bar and in
 * a panel node the test hangs on that screen. A test enters a level, finds the counters among a
 * container's children, taps chips and compares numbers, complete marks and the order of the child
 * nodes. Both sets of counters follow the same running goals, so one tap has to change them alike.
 * The last test leaves the board aside and walks the element table, to make sure that each
 * collectable element has a picture to show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PlayFixture.h"
#include "assets/Res.h"
#include "engine/Sprite.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "level/TargetCounter.h"
#include "level/TargetPanel.h"
#include "screens/LevelTop.h"
#include "tables/TableMatchElement.h"
#include "screens/UILevelMenu.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

// Children marked for destruction can still be in the list, so they are skipped; otherwise a
// refilled panel would seem to hold its old counters as well as the new ones.
std::vector<TargetCounter*> Counters(engine::Node* container) {
    std::vector<TargetCounter*> out;
    for (engine::Node* child : container->Children())
        if (!child->IsDestroying())
            if (auto* counter = child->GetComponent<TargetCounter>()) out.push_back(counter);
    return out;
}

// A finished goal hides its number, which reads as "<hidden>" here. The counter must have a
// "Number" child with a label, as neither is checked for null.
std::string Number(TargetCounter* counter) {
    auto* label = counter->GetNode()->Find("Number")->GetComponent<engine::ui::Label>();
    return label->GetNode()->ActiveSelf() ? label->Text() : "<hidden>";
}

// The scale is compared with exactly 1, so a mark that is still popping in does not count as
// ticked. Step past the animation before asking.
bool Ticked(TargetCounter* counter) {
    engine::Node* mark = counter->GetNode()->Find("CompleteBG");
    return counter->complete && mark && mark->ActiveSelf() && mark->LocalScale().x == 1.0f;
}

// Builds a goal in the level's JSON form. CollectGoal(12, 2) asks for two of element 12: the
// element id goes in as goalId and the amount as the parameter "count".
Json CollectGoal(int elementId, int count) {
    Json param = {{"name", "count"}, {"Float", count}, {"ItemColor", "Unknown"}, {"Coordinate", "(0, 0)"},
                  {"Text", ""}, {"Direction", 1}};
    return {{"prefabName", "CollectionGoal"}, {"goalId", elementId}, {"parameters", Json::array({param})}};
}

// Adds panels of its own to the open level screen, so its helpers need a level to be entered
// first.
class GoalPanelTest : public PlayTest {
protected:
    UILevelMenu* Menu() { return dynamic_cast<UILevelMenu*>(UIManager::Inst()->GetUI(UILevelMenu::kPath)); }
    // A panel node on the level screen, inactive until the test shows it.
    engine::Node* PanelNode(const char* name) {
        // The level screen becomes the parent, so Menu() must not be null at this point.
        engine::Node* node = engine::Node::Create(name, Menu()->GetNode());
        node->SetActive(false);
        engine::ui::Rect::Of(*node).SetSizeDelta({400, 120});
        return node;
    }
    void TapAndSettle(int x, int y) {
        Tap(x, y);
        // A failed ASSERT returns from this helper only. The calling test goes on, with the
        // failure recorded.
        ASSERT_TRUE(StepUntilWait());
    }
};

// Runs one goal from its first number to its tick, with a second goal beside it that must not
// move.
TEST_F(GoalPanelTest, ThePanelFillsOnEachShowCountsDownAsTapsLandAndTicksADoneGoal) {
    ASSERT_TRUE(EnterDesign(FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 9,
                                       Json::array({ColorGoal({{"Red", 4}, {"Blue", 30}})}))));
    ASSERT_TRUE(StepUntilWait());
    ASSERT_TRUE(Menu() && Menu()->levelTop);
    engine::Node* panel = PanelNode("goals");
    panel->AddComponent<TargetPanel>();
    // The panel is hidden and shown twice. Had the second show added counters without removing the
    // first ones, there would be four instead of two.
    for (int shown = 0; shown < 2; ++shown) {
        panel->SetActive(false);
        panel->SetActive(true);
        StepFrames(1);
        ASSERT_EQ(Counters(panel).size(), 2u) << "a new show replaces the counters, show " << shown;
    }
    // These pointers are used through both taps below, so a countdown has to update the counters
    // in place and not rebuild them.
    auto counters = Counters(panel);
    EXPECT_EQ(counters[0]->GetNode()->LocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(Number(counters[0]), "4");
    EXPECT_EQ(Number(counters[1]), "30");

    // One tap and what the red counters must show after it. The count runs 4, 2, 0, and at 0 the
    // number is hidden and the tick shown. Taking the upper pair first leaves the lower one where
    // it was, at y 1.
    struct Step {
        int x, y;
        const char* red;
        bool redDone;
    };
    // Two red pairs: the first leaves two to go, the second completes the goal.
    const Step steps[] = {{0, 3, "2", false}, {0, 1, "<hidden>", true}};
    auto top = Counters(Menu()->levelTop->goals());
    ASSERT_EQ(top.size(), 2u);
    // Proves that the order check below had something to look at; without a glow the loop would
    // pass unnoticed.
    int glowsSeen = 0;
    for (const Step& s : steps) {
        TapAndSettle(s.x, s.y);
        // The change glow lies under the count, never over it.
        engine::Node* counterNode = top[0]->GetNode();
        if (engine::Node* number = counterNode->Find("Number"); number && number->ActiveSelf())
            for (engine::Node* child : counterNode->Children()) {
                const std::string& name = child->Name();
                // These three names are the counter's fixed parts, so a child with another name is
                // taken for the effect. A lower sibling index is drawn earlier and so lies
                // underneath.
                if (name == "Icon" || name == "Number" || name == "CompleteBG") continue;
                ++glowsSeen;
                EXPECT_LT(child->SiblingIndex(), number->SiblingIndex()) << name;
            }
        StepFrames(30);  // the complete mark's pop
        // The test's own panel and the top bar must agree after each tap.
        for (TargetCounter* red : {counters[0], top[0]}) {
            EXPECT_EQ(Number(red), s.red) << "after the tap at " << s.x << "," << s.y;
            EXPECT_EQ(Ticked(red), s.redDone);
        }
        EXPECT_EQ(Number(counters[1]), "30") << "the blue goal is not touched";
        EXPECT_FALSE(Ticked(counters[1]));
    }
    EXPECT_GT(counters[0]->effectsPlayed(), 0);
    EXPECT_GT(glowsSeen, 0);
    // The search text has to match the logged message letter for letter, its spelling included, or
    // this check would pass without testing anything.
    for (const auto& entry : log_->Entries())
        EXPECT_EQ(entry.text.find("Can't find prafab"), std::string::npos) << "the change effect has its template";
}

// The preview variant is expected to remove what it finds in its node when shown, and to have
// added nothing by the next frame.
TEST_F(GoalPanelTest, ThePreviewPanelEmptiesItsContainer) {
    ASSERT_TRUE(EnterDesign(FixedLevel({"RRGG", "BBYY"}, 4, 5, Json::array({ColorGoal({{"Red", 4}})}))));
    ASSERT_TRUE(StepUntilWait());
    engine::Node* panel = PanelNode("preview");
    engine::Node::Create("leftover", panel);
    panel->AddComponent<TargetPanelPreview>();
    panel->SetActive(true);
    StepFrames(1);
    // Looks at the raw child list, where nodes waiting for destruction would still count, so the
    // frame stepped before it matters.
    EXPECT_TRUE(panel->Children().empty());
}

// Covers both outcomes of the icon lookup on a single counter: an element with a table row, then
// one without.
TEST_F(GoalPanelTest, ACollectableGoalShowsItsElementIconAndOneWithoutARowAPlainCounter) {
    // A bomb (element 12) has a goal icon.
    ASSERT_TRUE(EnterDesign(FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 9,
                                       Json::array({CollectGoal(12, 2), ColorGoal({{"Red", 6}})}))));
    ASSERT_TRUE(StepUntilWait());
    ASSERT_TRUE(Menu() && Menu()->levelTop);
    auto top = Counters(Menu()->levelTop->goals());
    ASSERT_EQ(top.size(), 2u);
    // Counters stand in the order of the level's goals, and the collection goal comes first.
    TargetCounter* bombs = top[0];
    engine::Node* icon = bombs->GetNode()->Find("Icon");
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_EQ(icon->GetComponent<engine::ui::Image>()->SpritePath(), TargetCounter::kIconFolder + "/fetureIcon_bomb");
    EXPECT_EQ(Number(bombs), "2");

    // An element without a table row (levels refuse one, a counter may still be asked).
    log_->Clear();
    // Asked twice on purpose: both calls must fail and leave the icon hidden, but just the first
    // may write to the log.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(bombs->SetElementIcon(999));
        EXPECT_FALSE(icon->ActiveSelf());
    }
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 1u) << "the missing row is logged once";
    EXPECT_EQ(Number(bombs), "2") << "the plain counter keeps its number";
}

// Checks data and shipped pictures together, so a new collectable element without a goal icon
// fails here.
TEST_F(GoalPanelTest, EveryCollectableElementHasAGoalIconPicture) {
    int collectables = 0;
    // An empty table would make the loop below pass without checking a row.
    ASSERT_GT(Framework::Tables::TableMatchElement::Count(), 0);
    for (const auto& row : Framework::Tables::TableMatchElement::Items) {
        if (!row || row->collection != "yes") continue;
        ++collectables;
        SCOPED_TRACE(row->Id);
        // The name is tested before it is dereferenced. The ASSERT stops at the first row without
        // a name, while a picture that fails to load lets the remaining rows be checked.
        ASSERT_TRUE(row->goalIcon && !row->goalIcon->empty());
        EXPECT_NE(Framework::Asset::Res::LoadResource<engine::Sprite>(
                      TargetCounter::kIconFolder + "/fetureIcon_" + *row->goalIcon, true),
                  nullptr)
            << *row->goalIcon;
    }
    // Guards the filter: if no row read "yes" any more, the loop would skip them all in silence.
    EXPECT_GT(collectables, 20);
}

}  // namespace
}  // namespace playtest
