/*
 * Exercises the panels a player can open or meet inside a level: quit, settings, the no-move panel
 * and the start panel in retry mode. The fixture enters a level, subscribes the back handlers and
 * counts how often the start panel opens, while the tests press buttons or the back key and then
 * step frames. What matters throughout is the session behind the panels: a cancelled quit leaves
 * the same rule object in place, a confirmed one records the result, and a retry begins again
 * within the same level screen. Sounds are checked through the call list of the headless audio
 * player.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/PlayFixture.h"
#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "engine/AudioPlayer.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/LevelHelper.h"
#include "screens/GameQuitPanel.h"
#include "screens/GameSettingView.h"
#include "screens/GameStartPanel.h"
#include "screens/GuideManager.h"
#include "screens/GuideView.h"
#include "screens/ResultPanels.h"
#include "screens/UILevelMenu.h"
#include "ui/BackEventManager.h"
#include "ui/LanguageTool.h"
#include "ui/SoundPlay.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

// Treats a panel in its exit animation as closed, and gives null for a panel of another type too.
template <class T>
T* Open(const std::string& path) {
    BaseUI* ui = UIManager::Inst()->GetUI(path);
    return ui && !ui->IsCloseing() ? dynamic_cast<T*>(ui) : nullptr;
}

std::string Text(BaseUI* panel, const char* path) {
    engine::Node* node = panel ? panel->GetNode()->Find(path) : nullptr;
    auto* label = node ? node->GetComponent<engine::ui::Label>() : nullptr;
    return label ? label->Text() : "<none>";
}

// Calls the button's handler without a touch, and even on a panel that is already closing. The
// quick double tap on the quit button depends on that. A failed ASSERT leaves this helper, not the
// test.
void Click(BaseUI* panel, const char* path) {
    engine::Node* node = panel ? panel->GetNode()->Find(path) : nullptr;
    auto* button = node ? node->GetComponent<engine::ui::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << path;
    button->Invoke();
}

// Counts the effects played whose clip name contains the text. The list keeps growing during a
// test, so take a number before the action and compare the difference.
size_t EffectCalls(const std::string& clip) {
    size_t n = 0;
    for (const auto& call : engine::AudioPlayer::Current().Headless()->Calls())
        if (call.kind == engine::AudioKind::Effect && call.clip.find(clip) != std::string::npos) ++n;
    return n;
}

// The members are public because the table of cancel actions calls PressBack through an
// InLevelPanelsTest reference, which protected access from a derived test class would not allow.
class InLevelPanelsTest : public PlayTest {
public:
    void SetUp() override {
        PlayTest::SetUp();
        // Sound is set up after the base fixture; the effect counts and the stored switches below
        // rely on it.
        SoundPlay::Init();
    }
    // Counts the openings of the start panel from the level scene on.
    bool Enter(const Json& level) {
        // Safe to repeat within a test: watching_ lets the handlers and the listener be added on
        // the first successful entry only. A second listener would count each start panel twice.
        const bool entered = EnterDesign(level);
        if (entered && !watching_) {
            watching_ = true;
            // As the start-up does: the panel manager's back first, then the level screen's.
            BackEventManager::SubscribeStandardHandlers();
            UIManager::Inst()->OnUIShow.AddListener([this](BaseUI* ui) {
                if (ui && ui->m_TemplateName == GameStartPanel::kPath) ++shown_;
            });
        }
        return entered;
    }
    // Seven moves, a goal far out of reach, two pairs that a tap leaves apart.
    bool EnterLongLevel() {
        // The pairs at y 3 and y 1 are both red, so a test can make one move, open a panel and
        // still have a second move ready.
        return Enter(
            FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 7, Json::array({ColorGoal({{"Red", 40}})})));
    }
    void PressBack() {
        // The key goes in through the input layer, so frames have to run before it has an effect.
        // Two are enough to open a panel but not to finish a close, which is why callers step
        // further.
        engine::Input::InjectBackKey();
        StepFrames(2);
    }
    UILevelMenu* Menu() { return dynamic_cast<UILevelMenu*>(UIManager::Inst()->GetUI(UILevelMenu::kPath)); }
    // Needs the level screen to be open. The two frames give the settings view time to come up
    // before a caller looks for it.
    void ClickSettingsButton() {
        ASSERT_NE(Menu(), nullptr);
        ASSERT_NE(Menu()->levelBottom, nullptr);
        Click(Menu(), "UIContainer/LevelBottom/bg/SettingButton");
        StepFrames(2);
    }

    // Openings of the start panel seen so far; a test that loops sets it back to 0 for each round.
    int shown_ = 0;
    bool watching_ = false;
};

// Makes one move first, so that there is a state to lose, then cancels the quit in two ways and
// compares that state each time.
TEST_F(InLevelPanelsTest, QuitAsksFirstAndCancellingLeavesTheLevelAsItWas) {
    ASSERT_TRUE(EnterLongLevel());
    Tap(0, 3);
    ASSERT_TRUE(StepUntilWait());
    UserInfo* user = DataManager::Inst()->userInfo();
    const int lives = user->Energy();
    // The pointer itself is compared later: a restarted level would have another rule, even if its
    // numbers happened to agree.
    LevelRule* rule = Rule();
    const int used = rule->UsedMoves;
    ASSERT_EQ(used, 1);

    struct Cancel {
        const char* name;
        // The fixture is passed in because these are plain function pointers, and pressing the
        // back key needs its helper.
        void (*act)(InLevelPanelsTest&, GameQuitPanel*);
    };
    const Cancel cancels[] = {
        {"close button", [](InLevelPanelsTest&, GameQuitPanel* p) { Click(p, "BaseBoard/CloseButton"); }},
        {"back key", [](InLevelPanelsTest& t, GameQuitPanel*) { t.PressBack(); }},
    };
    for (const Cancel& c : cancels) {
        PressBack();
        auto* quit = Open<GameQuitPanel>(GameQuitPanel::kPath);
        ASSERT_NE(quit, nullptr) << "the back key on the level screen asks first";
        EXPECT_EQ(Text(quit, "BaseBoard/TitleText"), "Are you sure?");
        EXPECT_EQ(Text(quit, "BgImage/LoseText"), "You will lose 1 life");
        EXPECT_EQ(Text(quit, "QuitButton/GreenImage/QuitText"), "Quit");
        // Taken once the panel is up, so a sound from opening it is not counted. Each way of
        // cancelling must then add exactly one back sound.
        const size_t backSounds = EffectCalls("ui_back");
        c.act(*this, quit);
        StepFrames(30);
        EXPECT_EQ(Open<GameQuitPanel>(GameQuitPanel::kPath), nullptr) << c.name;
        EXPECT_EQ(EffectCalls("ui_back"), backSounds + 1) << c.name << " plays the back sound";
        // Same rule, waiting for a tap, with the moves and lives unchanged and no start panel
        // opened.
        EXPECT_EQ(Rule(), rule) << c.name;
        EXPECT_EQ(Rule()->GetMode(), PlayingMode::Wait) << c.name;
        EXPECT_EQ(Rule()->UsedMoves, used) << c.name;
        EXPECT_EQ(Rule()->bIMatch.LevelResult, "") << c.name;
        EXPECT_EQ(user->Energy(), lives) << c.name;
        EXPECT_EQ(shown_, 0) << c.name;
    }
    // The lower red pair is still at y 1, so this tap is a valid second move and shows that the
    // board accepts input again.
    Tap(0, 1);
    ASSERT_TRUE(StepUntilWait());
    EXPECT_EQ(Rule()->UsedMoves, used + 1) << "the level plays on";
}

// While a guide view is up the level screen's home action (the back key) does nothing at all; once it
// is gone the quit panel opens.
TEST_F(InLevelPanelsTest, TheHomeActionWaitsWhileAGuideViewIsUp) {
    ASSERT_TRUE(EnterLongLevel());
    ASSERT_TRUE(StepUntilWait());
    engine::Node* viewNode = engine::Node::Create("GuideView");
    // Setting the view by hand is enough to block interaction; the next line makes sure of that
    // before the key is pressed.
    GuideManager::Inst()->guideView = engine::Ref<GuideView>(viewNode->AddComponent<GuideView>());
    ASSERT_FALSE(GuideManager::CanInteractive());
    const size_t clicks = EffectCalls("ui_click");
    PressBack();
    // Extra frames, so that a panel opening late would be noticed too.
    StepFrames(10);
    EXPECT_EQ(Open<GameQuitPanel>(GameQuitPanel::kPath), nullptr);
    EXPECT_EQ(EffectCalls("ui_click"), clicks) << "not even the click sound";

    // The manager's reference is cleared before the node is destroyed, so it is not left pointing
    // at a view that is gone.
    GuideManager::Inst()->guideView = {};
    engine::Node::Destroy(viewNode);
    PressBack();
    StepFrames(10);
    EXPECT_NE(Open<GameQuitPanel>(GameQuitPanel::kPath), nullptr);
    // Two presses, one sound: the press made during the guide was dropped and not saved for later.
    EXPECT_EQ(EffectCalls("ui_click"), clicks + 1);
}

// Follows a quit that is confirmed, from the settings view to the start panel, and checks what it
// costs and what it records.
TEST_F(InLevelPanelsTest, AConfirmedQuitRecordsItOnceKeepsTheLifeSpentAndOpensTheRetryStart) {
    UserInfo* user = DataManager::Inst()->userInfo();
    // Read before entering, since the life is taken when play begins. With five lives before, four
    // remain during the level and four after the quit.
    const int before = user->Energy();
    ASSERT_TRUE(EnterLongLevel());
    Tap(0, 3);
    ASSERT_TRUE(StepUntilWait());
    ASSERT_EQ(user->Energy(), before - 1) << "the level took its life when play began";

    // The way through the settings view: its home button asks, the view stays below.
    ClickSettingsButton();
    auto* settings = Open<GameSettingView>(GameSettingView::kPath);
    ASSERT_NE(settings, nullptr);
    Click(settings, "ButtonLayout/HomeButton");
    auto* quit = Open<GameQuitPanel>(GameQuitPanel::kPath);
    ASSERT_NE(quit, nullptr);
    // The question opens on top; asking must not close the settings view beneath it.
    EXPECT_NE(Open<GameSettingView>(GameSettingView::kPath), nullptr);

    const size_t backSounds = EffectCalls("ui_back");
    // Two quick taps.
    Click(quit, "QuitButton/GreenImage");
    // The first tap has already started the close, so this one meets a panel on its way out and
    // must add no second record, sound or start panel.
    Click(quit, "QuitButton/GreenImage");
    EXPECT_EQ(shown_, 1) << "the start panel opens once";
    EXPECT_EQ(EffectCalls("ui_back"), backSounds + 1);
    const BIMatch& record = Rule()->bIMatch;
    EXPECT_EQ(record.LevelResult, "Quit");
    // The one tap made above, as it is written into the level's record.
    EXPECT_EQ(record.PlayerMove, 1);
    EXPECT_GT(record.LevelEndTime, 0);
    // Gives the quit panel time to go, then looks again: the counts must still hold after the
    // animations have ended.
    StepFrames(60);
    auto* start = Open<GameStartPanel>(GameStartPanel::kPath);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->startType, GameStartPanel::GameStartType::Retry);
    EXPECT_EQ(Open<GameQuitPanel>(GameQuitPanel::kPath), nullptr);
    EXPECT_EQ(user->Energy(), before - 1) << "the life is neither given back nor taken again";
    EXPECT_EQ(user->ContinuedWinCount(), 0) << "the win streak is gone with the level";
    ASSERT_NE(Rule(), nullptr) << "the session runs on behind the start panel";
    // Quitting ends the record but not the session, which goes on until the start panel decides
    // what follows.
    EXPECT_TRUE(Session()->isPlaying());
    EXPECT_EQ(shown_, 1);
}

// Goes one step further than the quit: the start panel's play button has to begin a new attempt
// without reopening the level screen.
TEST_F(InLevelPanelsTest, RetryFromTheQuitRestartsTheLevelInTheSameScreen) {
    UserInfo* user = DataManager::Inst()->userInfo();
    ASSERT_TRUE(EnterLevel(1));
    // Read after entering, so the first attempt's life is already gone from it. The retry takes
    // one more, which gives lives - 1 at the end.
    const int lives = user->Energy();
    UILevelMenu* menu = Menu();
    LevelRule* first = Rule();
    // Copied now because the retry replaces the rule it is read from.
    const int moves = first->TotalMoves;
    PressBack();
    auto* quit = Open<GameQuitPanel>(GameQuitPanel::kPath);
    ASSERT_NE(quit, nullptr);
    Click(quit, "QuitButton/GreenImage");
    StepFrames(30);
    auto* start = Open<GameStartPanel>(GameStartPanel::kPath);
    ASSERT_NE(start, nullptr);
    const int retries = LevelHelper::Inst()->retryCount;

    start->PlayGameClick();
    ASSERT_TRUE(StepUntilWait());
    // The same pointer as before means the screen was kept and not closed and reopened.
    EXPECT_EQ(Menu(), menu) << "the level screen stays open";
    EXPECT_NE(Rule(), nullptr);
    EXPECT_EQ(Rule()->UsedMoves, 0);
    EXPECT_EQ(Session()->GetMovesCount(), moves) << "the level begins again with all its moves";
    EXPECT_EQ(Rule()->bIMatch.EnterMode, "RETRY");
    EXPECT_EQ(LevelHelper::Inst()->retryCount, retries + 1);
    EXPECT_EQ(user->Energy(), lives - 1) << "the new attempt takes its own life";
    EXPECT_EQ(Open<GameStartPanel>(GameStartPanel::kPath), nullptr);
    EXPECT_EQ(Open<GameQuitPanel>(GameQuitPanel::kPath), nullptr);
}

// Between the last goal and the win panel, each way to the quit question must be shut: the
// settings button, the back key and the home button of a settings view that is open anyway.
TEST_F(InLevelPanelsTest, NothingAsksToQuitOnceTheGoalsAreComplete) {
    // One tap on the red pair reaches the goal.
    ASSERT_TRUE(
        Enter(FixedLevel({"RRGG", "BBYY", "GGRR", "BBYY"}, 4, 7, Json::array({ColorGoal({{"Red", 2}})}))));
    Tap(0, 3);
    // Stops on the first frame in which the goals are complete, so the checks run before the win
    // sequence gets further. The limit is two seconds of frames.
    for (int i = 0; i < 120 && !Session()->IsCompleteTarget(); ++i) StepFrames(1);
    ASSERT_TRUE(Session()->IsCompleteTarget());

    ClickSettingsButton();
    EXPECT_EQ(Open<GameSettingView>(GameSettingView::kPath), nullptr)
        << "the settings button waits for a tap";
    PressBack();
    EXPECT_EQ(Open<GameQuitPanel>(GameQuitPanel::kPath), nullptr);
    // Opened directly, as the button refuses to, in order to reach the home button inside.
    auto* settings = dynamic_cast<GameSettingView*>(UIManager::Inst()->ShowUI(GameSettingView::kPath));
    ASSERT_NE(settings, nullptr);
    const size_t clicks = EffectCalls("ui_click");
    Click(settings, "ButtonLayout/HomeButton");
    // The home button still makes its click sound here, unlike the back key under a guide view,
    // which is silent; just the question is held back.
    EXPECT_EQ(EffectCalls("ui_click"), clicks + 1);
    EXPECT_EQ(Open<GameQuitPanel>(GameQuitPanel::kPath), nullptr);
}

// Turns each switch off and on again, and after each turn compares three things: the setting, the
// value stored in the preferences and the picture on the button.
TEST_F(InLevelPanelsTest, TheSwitchesOfTheSettingsViewFlipTheStoredSettingsAndTheirPictures) {
    ASSERT_TRUE(EnterLongLevel());
    struct Switch {
        const char* button;
        // A reference to the key held by SoundPlay, so the test follows that key if its text
        // changes.
        const std::string& key;
        bool (*open)();
        // Positions in the view's picture list: music uses 2 for on and 3 for off, sound 0 and 1.
        size_t onSprite, offSprite;
    };
    const Switch switches[] = {
        {"ButtonLayout/MusicButton", SoundPlay::MusicOpenKey, [] { return SoundPlay::isMusicOpen(); }, 2, 3},
        {"ButtonLayout/VoiceButton", SoundPlay::SoundOpenKey, [] { return SoundPlay::isSoundOpen(); }, 0, 1},
    };
    for (const Switch& s : switches) {
        ClickSettingsButton();
        auto* view = Open<GameSettingView>(GameSettingView::kPath);
        ASSERT_NE(view, nullptr);
        // Captures the view pointer by reference, so after the view is reopened and the pointer
        // replaced it reads the new view's button.
        auto sprite = [&] {
            return view->GetNode()->Find(s.button)->GetComponent<engine::ui::Image>()->SpritePath();
        };
        // Without this, two empty paths would compare equal and hide a missing picture.
        ASSERT_FALSE(view->Sprite(s.offSprite).empty()) << "the pictures are shipped";
        ASSERT_TRUE(s.open());
        EXPECT_EQ(sprite(), view->Sprite(s.onSprite));

        Click(view, s.button);
        EXPECT_FALSE(s.open()) << s.button;
        // The default of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(engine::Prefs::GetInt(s.key, -1), 0) << s.button;
        EXPECT_EQ(sprite(), view->Sprite(s.offSprite)) << s.button;

        // Closed and opened again, the view shows what is stored.
        Click(view, "CloseButton");
        StepFrames(30);
        // The old view has to be gone, so that the next one takes its picture from the stored
        // value and not from what was left on screen.
        ASSERT_EQ(Open<GameSettingView>(GameSettingView::kPath), nullptr);
        ClickSettingsButton();
        view = Open<GameSettingView>(GameSettingView::kPath);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(sprite(), view->Sprite(s.offSprite)) << s.button;

        // Back to on, the state the round started from, so the settings are left as they were
        // found.
        Click(view, s.button);
        EXPECT_TRUE(s.open()) << s.button;
        EXPECT_EQ(engine::Prefs::GetInt(s.key, -1), 1) << s.button;
        EXPECT_EQ(sprite(), view->Sprite(s.onSprite)) << s.button;
        PressBack();
        StepFrames(30);
        EXPECT_EQ(Open<GameSettingView>(GameSettingView::kPath), nullptr) << "the back key closes the view";
    }
    auto& player = engine::AudioPlayer::Current();
    // The stored flag alone would not show that the music stops, so the player is asked as well;
    // the last line turns music on again.
    SoundPlay::isMusicOpen(false);
    EXPECT_TRUE(player.MusicMuted()) << "the switch mutes the player";
    SoundPlay::isMusicOpen(true);
}

// Both buttons of the no-move panel must lead to the same place, so the whole course is run once
// for each.
TEST_F(InLevelPanelsTest, TheNoMovePanelsButtonsLeadToTheStartPanelInRetryMode) {
    for (const char* button : {"root/RetryBtn", "root/CloseButton"}) {
        // No refill: after the red pair goes, a green and a blue chip are left side by side.
        Json level = FixedLevel({"GB", "RR"}, 4, 5, Json::array({ColorGoal({{"Red", 40}})}));
        // Copies each slot's content except the "Generator" entries into a new array and puts that
        // back, which avoids erasing from an array while walking it.
        for (auto& slot : level["slots"]) {
            Json kept = Json::array();
            for (auto& content : slot["content"])
                if (content["name"] != "Generator") kept.push_back(content);
            slot["content"] = kept;
        }
        ASSERT_TRUE(Enter(level)) << button;
        // The count runs on through both rounds, so it starts again here and each button can be
        // checked for exactly one opening.
        shown_ = 0;
        Tap(0, 0);
        GameRetryPanel* retry = nullptr;
        // Up to 15 seconds of frames, since the chips have to fall and a shuffle has to be tried
        // before the panel comes up. One green and one blue chip stay without a match however they
        // are placed.
        for (int i = 0; i < 900 && !retry; ++i) {
            StepFrames(1);
            retry = Open<GameRetryPanel>(GameRetryPanel::kPath);
        }
        ASSERT_NE(retry, nullptr) << "a board without a move after the shuffle opens the no-move panel";
        EXPECT_EQ(Text(retry, "root/TitleText"), "Retry");
        EXPECT_EQ(Text(retry, "root/RetryBtn/Text"), "Retry");
        EXPECT_EQ(Text(retry, "root/content/description"), LanguageTool::Get("no_cube"));
        EXPECT_NE(LanguageTool::Get("no_cube"), "id:no_cube");
        PressBack();
        EXPECT_EQ(Open<GameRetryPanel>(GameRetryPanel::kPath), retry) << "only its buttons leave the panel";
        EXPECT_EQ(Open<GameQuitPanel>(GameQuitPanel::kPath), nullptr);
        Click(retry, button);
        StepFrames(30);
        EXPECT_EQ(Open<GameRetryPanel>(GameRetryPanel::kPath), nullptr) << button;
        auto* start = Open<GameStartPanel>(GameStartPanel::kPath);
        ASSERT_NE(start, nullptr) << button;
        EXPECT_EQ(start->startType, GameStartPanel::GameStartType::Retry) << button;
        EXPECT_EQ(shown_, 1) << button;
        // Unlike after a quit, the session ends by itself here, and the 150 frames give it 2.5
        // seconds to do so.
        StepFrames(150);
        EXPECT_EQ(Rule(), nullptr) << "the session ended itself";
        // Removes the start panel before the next round enters a level again.
        UIManager::Inst()->Clear(1);
    }
}

// Ten keys in two languages. A text equal to "id:" plus its key is taken as the sign of a missing
// row, so a new text on these panels should have its key added to this list.
TEST_F(InLevelPanelsTest, EveryTextOfThePanelsHasARowInBothLanguages) {
    for (const char* key : {"tip_sure", "you_will_lose", "life", "quit", "quit_life_cost", "retry", "no_cube",
                            "game_settings", "music", "sound"})
        for (auto lang : {LanguageTool::LangType::EN, LanguageTool::LangType::CHN}) {
            const std::string text = LanguageTool::Get(key, lang);
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_NE(text, std::string("id:") + key);
        }
}

}  // namespace
}  // namespace playtest
