/*
 * Tests nickname cleaning and the panels reached around the settings: renaming, sound switches,
 * language, rating and quitting. Panels are opened through the UI manager, driven by invoking
 * their buttons, and then judged by their labels, the stored records, the preferences and the
 * engine's own state. Scene loads pass through a recorder that the fixture puts into
 * LevelsManager, so a test can tell whether a restart was requested and still see the scene come
 * up. Since closing and some effects need frames to pass, the tests step the engine before they
 * look at the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/SyncPlayDataBody.h"
#include "data/UserInfo.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "core/GameConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "home/ExitGame.h"
#include "home/GameChangeNamePanel.h"
#include "home/GameLanguagePanel.h"
#include "home/NickNameTool.h"
#include "home/RateUsPanel.h"
#include "home/UISetting.h"
#include "level/LevelsManager.h"
#include "ui/BackEventManager.h"
#include "ui/LanguageTool.h"
#include "ui/PanelTestKit.h"
#include "ui/SoundPlay.h"
#include "ui/UITextLanguage.h"

namespace {

using Lang = LanguageTool::LangType;

class SettingPanelsTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        BootShippedGame(1'700'000'000);
        // The hook is static and outlives the fixture, so the old value is kept for TearDown. The
        // replacement notes the scene name and still starts the load, which lets registered scene
        // builders run.
        savedLoadScene_ = LevelsManager::loadScene;
        LevelsManager::loadScene = [this](const std::string& scene) {
            loads_.push_back(scene);
            GetEngine().LoadSceneAsync(scene);
        };
    }
    void TearDown() override {
        // The replacement captures this fixture, so it has to go before the fixture does; a later
        // scene load would otherwise call into a destroyed object.
        LevelsManager::loadScene = savedLoadScene_;
        PanelTest::TearDown();
    }
    template <class T>
    T* Open(const std::string& path, UIArgs args = {}) {
        // Two frames are stepped before the panel is handed back. The result is null if the panel
        // is not a T, which the cast decides.
        auto* panel = dynamic_cast<T*>(Manager()->ShowUI(path, false, args));
        StepFrames(2);
        return panel;
    }
    UserInfo* user() { return DataManager::Inst()->userInfo(); }
    // Every text shown in the toast layer.
    std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        // Walks the tree depth first; std::function is needed because the lambda calls itself.
        // Labels under an inactive parent are left out, since ActiveInHierarchy takes the parents
        // into account.
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            if (auto* l = n->GetComponent<engine::ui::Label>(); l && n->ActiveInHierarchy()) out.push_back(l->Text());
            for (engine::Node* c : n->Children()) walk(c);
        };
        walk(tips_);
        return out;
    }
    bool Toasted(const std::string& text) {
        for (const auto& t : Toasts())
            if (t == text) return true;
        return false;
    }
    // A missing image counts as not shown. Only the node's own flag is read, so a hidden parent
    // makes no difference.
    static bool Shown(const engine::Ref<engine::ui::Image>& image) { return image && image->GetNode()->ActiveSelf(); }

    std::function<void(const std::string&)> savedLoadScene_;
    std::vector<std::string> loads_;
};

TEST(NickNameTool, CleansLimitsAndTrimsWhatIsTyped) {
    // Each smiley is one character of four bytes, so 17 of them are 68 bytes and a limit counted
    // in bytes would cut far too early.
    auto smileys = [](int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += "\xf0\x9f\x98\x80";
        return out;
    };
    struct Case {
        const char* what;
        std::string typed, stored;
    };
    // The limit is 16 characters, whatever their byte length: 18 three-byte characters shrink from
    // 54 to 48 bytes. Trimming also happens after the cut, as 15 letters and a blank fill the
    // limit and the blank then goes. Some literals are split in two because a hex escape swallows
    // every hex digit after it, so "\x01" followed directly by d would become one other character.
    const Case cases[] = {
        {"blanks round the name", "  Ann \t", "Ann"},
        {"quotes, braces and a backslash stay: the JSON escapes them", "Bo\"b{}\\", "Bo\"b{}\\"},
        {"control characters go, also inside", "a\tb\nc\x01" "d\x7f" "e\xc2\x85", "abcde"},
        {"line separators go", "a\xe2\x80\xa8" "b", "ab"},
        {"over-long ASCII is cut", std::string(40, 'x'), std::string(16, 'x')},
        {"over-long multi-byte is cut by characters",
         "\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e"
         "\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e"
         "\xe6\x9d\x8e\xe6\x9d\x8e",
         "\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e"
         "\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e\xe6\x9d\x8e"},
        {"four-byte characters count once", smileys(17), smileys(16)},
        {"broken and overlong bytes go", "\xff\xfe" "Al\xc0\xaf\xed\xa0\x80\xc3", "Al"},
        {"a cut that ends on a blank is trimmed", "abcdefghijklmno pq", "abcdefghijklmno"},
        {"no-break and ideographic spaces trim", "\xe3\x80\x80Mei\xc2\xa0", "Mei"},
        {"blanks only", " \t \xe3\x80\x80 ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string clean = NickNameTool::Clean(c.typed);
        EXPECT_EQ(clean, c.stored);
        // With its default settings dump() throws on invalid UTF-8, so this shows that no cut or
        // removal left half a character behind.
        EXPECT_NO_THROW((void)nlohmann::json(clean).dump()) << "valid UTF-8";
    }
}

TEST(NickNameTool, BlankAndUnsetNames) {
    // Blanks around the name are accepted, while a blank inside it makes the call return false.
    EXPECT_TRUE(NickNameTool::SetNickName(" Ann "));
    EXPECT_FALSE(NickNameTool::SetNickName("A nn"));
    struct Case {
        std::optional<std::string> stored;
        bool unset;
    };
    // The default name "Player" counts as no name, with or without blanks around it. The whole
    // name is compared, so "Player1" is a real one.
    for (const Case& c : {Case{std::nullopt, true}, Case{"", true}, Case{"Player", true}, Case{" Player\t", true},
                          Case{"Player1", false}, Case{"Mia", false}}) {
        SCOPED_TRACE(c.stored.value_or("<none>"));
        EXPECT_EQ(NickNameTool::IsUnset(c.stored), c.unset);
    }
}

TEST_F(SettingPanelsTest, AConfirmedNicknameIsStoredCleanAndTheProfileBodyCarriesItIntact) {
    auto* panel = Open<GameChangeNamePanel>(GameChangeNamePanel::kPath, {true});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->inputField && panel->ConfirmButton);

    panel->inputField->SetText(" \t ");
    EXPECT_FALSE(panel->ConfirmButton->Interactable()) << "blanks only cannot be confirmed";
    // Invoked although the button is disabled, to show that a press cannot store a blank name
    // either. The check after it accepts a name that is absent or empty.
    panel->ConfirmButton->Invoke();
    EXPECT_FALSE(user()->NickName() && !user()->NickName()->empty());

    // The field stops at the stored length; confirming cleans what it holds.
    panel->inputField->SetText("\t\xe6\x9d\x8e\"},{\"_L\":9\n\x01" "abcdefghij");
    ASSERT_TRUE(panel->ConfirmButton->Interactable());
    panel->ConfirmButton->Invoke();
    // The field keeps the first 16 characters typed, counting the tab, the newline and the control
    // character, and so stops after "ab". Cleaning then drops those three, which leaves 13. Had
    // the text been cleaned before the cut, more letters would have survived.
    const std::string expected = "\xe6\x9d\x8e\"},{\"_L\":9ab";
    EXPECT_EQ(user()->NickName(), expected);
    EXPECT_TRUE(Toasted(LanguageTool::Get("change_success")));
    EXPECT_NE(Manager()->GetUI(GameChangeNamePanel::kPath), nullptr) << "the panel stays open";

    // The stored record and the request that pushes it read back with the same name.
    auto* record = Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>();
    // The name holds quotes and braces that would close the string and open a second object with a
    // "_L" key if they were written unescaped. Parsing the text back shows whether they stayed
    // inside the name.
    nlohmann::ordered_json document;
    document["StorageUserInfo"] = record->ToJson();
    const auto text = document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    const auto doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc["StorageUserInfo"]["_NickName"], expected);
    EXPECT_FALSE(doc["StorageUserInfo"].contains("_L")) << "the name stays one text";
    SyncPlayDataBody body("PushUserData", text);
    const auto sent = nlohmann::json::parse(body.ToJsonText());
    // The play data travels as a string that itself contains JSON, so it is parsed a second time,
    // and the name has to survive both rounds of escaping.
    EXPECT_EQ(nlohmann::json::parse(sent["playdata"].get<std::string>())["StorageUserInfo"]["_NickName"], expected);
}

TEST_F(SettingPanelsTest, TheNamePanelClosesFreelyOnlyWhenAllowedOrNamed) {
    struct Case {
        const char* what;
        bool canClose;
        std::optional<std::string> stored;
        bool closes;
    };
    // Closing is refused only when the panel was opened with false and the stored name counts as
    // unset. Either a real name or the true argument is enough to let the player out.
    const Case cases[] = {
        {"gate, no name", false, std::nullopt, false},
        {"gate, empty", false, "", false},
        {"gate, the placeholder name with blanks", false, " Player ", false},
        {"gate, a name", false, "Mia", true},
        {"from the settings, no name", true, std::nullopt, true},
        {"from the settings, placeholder", true, "Player", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user()->NickName(c.stored);
        auto* panel = Open<GameChangeNamePanel>(GameChangeNamePanel::kPath, {c.canClose});
        ASSERT_NE(panel, nullptr);
        // The field shows the stored text as it is, so " Player " keeps its blanks here even
        // though it counts as unset.
        EXPECT_EQ(panel->inputField->Text(), c.stored.value_or(""));
        panel->CloseButtonClick();
        StepFrames(2);
        const bool open = Manager()->GetUI(GameChangeNamePanel::kPath) != nullptr;
        EXPECT_EQ(!open, c.closes);
        // The request for a name has to appear exactly when closing was refused, and not on a
        // normal close.
        EXPECT_EQ(Toasted(GameChangeNamePanel::kAskForName), !c.closes);
        // A panel that refused to close is removed by force, so the next case opens its own with
        // its own argument.
        if (open) Manager()->Clear(0);
        // About 3.3 seconds at 60 frames each; a toast still on screen would be counted for the
        // next case.
        StepFrames(200);  // the toasts fade
    }
}

TEST_F(SettingPanelsTest, SwitchesAreTheStoredOnesAndTheSocialLabelFollowsTheBinding) {
    SoundPlay::isMusicOpen(true);
    SoundPlay::isSoundOpen(true);
    auto* account = Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageAccountInfo>();
    // The account is filled in before the panel opens, and the label then offers to unbind because
    // a Facebook id is present.
    account->Uid(std::string("u-42"));
    account->FbId(std::string("fb-7"));
    auto* panel = Open<UISetting>(UISetting::kPath);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_uidValue->Text(), "u-42");
    EXPECT_EQ(panel->title->Text(), LanguageTool::Get("setting"));
    EXPECT_EQ(panel->_fbText->Text(), LanguageTool::Get("unbund"));
    EXPECT_FALSE(panel->appleSign->GetNode()->ActiveSelf());
    EXPECT_FALSE(Shown(panel->musicOff));
    EXPECT_FALSE(Shown(panel->soundOff));

    panel->musicBtn->Invoke();
    EXPECT_FALSE(SoundPlay::isMusicOpen());
    // The fallback is 1, so reading 0 proves that the press really wrote the preference.
    EXPECT_EQ(engine::Prefs::GetInt(SoundPlay::MusicOpenKey, 1), 0);
    EXPECT_TRUE(Shown(panel->musicOff));
    panel->soundBtn->Invoke();
    EXPECT_FALSE(SoundPlay::isSoundOpen());
    EXPECT_EQ(engine::Prefs::GetInt(SoundPlay::SoundOpenKey, 1), 0);
    EXPECT_TRUE(Shown(panel->soundOff));

    panel->closeBtn->Invoke();
    StepFrames(2);
    // Cleared while the panel is closed, so the reopened one has to pick the label anew, and now
    // offers Facebook instead of unbinding.
    account->FbId(std::string());
    panel = Open<UISetting>(UISetting::kPath);
    EXPECT_TRUE(Shown(panel->musicOff)) << "a reopened panel shows the stored switches";
    EXPECT_TRUE(Shown(panel->soundOff));
    EXPECT_EQ(panel->_fbText->Text(), LanguageTool::Get("facebook"));
    panel->soundBtn->Invoke();
    EXPECT_TRUE(SoundPlay::isSoundOpen());
    EXPECT_FALSE(Shown(panel->soundOff));
}

TEST_F(SettingPanelsTest, ConfirmingAnotherLanguageReloadsTheStartSceneInIt) {
    LanguageTool::SetLangType(Lang::EN);
    std::vector<std::string> startTitles;
    // The builder notes the title at the moment the scene is built, which shows the language in
    // force by then and counts how often the scene came up.
    GetEngine().RegisterScene(GameLanguagePanel::kStartScene, [&] {
        startTitles.push_back(LanguageTool::Get("setting"));
    });
    // Finds the toggle by its language and not by its position, so the order of the items may
    // change. A language that is not listed gives null.
    auto toggleOf = [](GameLanguagePanel* panel, Lang lang) -> engine::ui::Toggle* {
        for (auto& item : panel->items)
            if (item->langType == lang) return item->GetNode()->GetComponent<engine::ui::Toggle>();
        return nullptr;
    };

    // Confirm without a change, then close after a switch: no restart either time.
    auto* panel = Open<GameLanguagePanel>(GameLanguagePanel::kPath);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->items.size(), 2u);
    ASSERT_TRUE(toggleOf(panel, Lang::EN)->IsOn());
    ASSERT_FALSE(toggleOf(panel, Lang::CHN)->IsOn());
    panel->ConfirmButton->Invoke();
    StepFrames(2);
    EXPECT_EQ(Manager()->GetUI(GameLanguagePanel::kPath), nullptr);

    panel = Open<GameLanguagePanel>(GameLanguagePanel::kPath);
    toggleOf(panel, Lang::CHN)->SetOn(true);
    EXPECT_EQ(LanguageTool::GetLangType(), Lang::CHN) << "current at once";
    EXPECT_EQ(engine::Prefs::GetInt(LanguageTool::DefaultLangKey), static_cast<int>(Lang::CHN)) << "and stored";
    // Closing keeps the language already switched to but asks for no reload; the next opening
    // finds the Chinese toggle on.
    panel->CloseButton->Invoke();
    StepFrames(5);
    // The first list would show a requested load, the second a scene that was built; both must
    // stay empty.
    EXPECT_TRUE(loads_.empty());
    EXPECT_TRUE(startTitles.empty());

    // Back to English and confirm: every panel goes and the start scene comes up in English.
    Manager()->ShowUI(UISetting::kPath);
    panel = Open<GameLanguagePanel>(GameLanguagePanel::kPath);
    ASSERT_TRUE(toggleOf(panel, Lang::CHN)->IsOn());
    // This panel was opened in Chinese, so going back to English is a change and the confirm must
    // restart.
    toggleOf(panel, Lang::EN)->SetOn(true);
    panel->ConfirmButton->Invoke();
    // Checked before any frame is stepped, so confirming has to remove every panel at once,
    // including the settings opened underneath.
    EXPECT_EQ(Manager()->GetUI(UISetting::kPath), nullptr);
    EXPECT_EQ(Manager()->GetUI(GameLanguagePanel::kPath), nullptr);
    // The load is asynchronous and needs frames before the scene is active and its builder has
    // run.
    StepFrames(5);
    EXPECT_EQ(loads_, std::vector<std::string>{GameLanguagePanel::kStartScene});
    EXPECT_EQ(GetEngine().ActiveSceneName(), GameLanguagePanel::kStartScene);
    ASSERT_EQ(startTitles.size(), 1u);
    // Compared with the literal English text, since asking LanguageTool again would pass in
    // whatever language is current.
    EXPECT_EQ(startTitles[0], "Settings");
    EXPECT_NE(startTitles[0], LanguageTool::Get("setting", Lang::CHN));
}

TEST_F(SettingPanelsTest, RatingOpensTheStorePageAndCloses500MsLater) {
    auto* panel = Open<RateUsPanel>(RateUsPanel::kPath);
    ASSERT_NE(panel, nullptr);
    panel->okButton->Invoke();
    ASSERT_EQ(GetEngine().OpenedUrls().size(), 1u);
    EXPECT_EQ(GetEngine().OpenedUrls()[0], "market://details?id=" + GameConfig::Inst()->Appid);
    // The two checks bracket the delay: after 24 frames, 0.4 s, the panel is still there, and
    // after 12 more, 0.6 s in all, it has gone.
    StepFrames(24);  // 0.4 s
    EXPECT_NE(Manager()->GetUI(RateUsPanel::kPath), nullptr);
    StepFrames(12);
    EXPECT_EQ(Manager()->GetUI(RateUsPanel::kPath), nullptr) << "closed for the gain panel";
}

// Counts the application's quit notices.
class QuitProbe final : public engine::Component {
public:
    // Shared by all probes and readable without one, so the test sets it back to zero before it
    // counts.
    static inline int quits = 0;
    void OnApplicationQuit() override { ++quits; }
};

TEST_F(SettingPanelsTest, TheBackKeyAsksBeforeQuittingAndQuitWorksOnce) {
    // The handlers are subscribed through static calls and not tied to the fixture, so the test
    // takes them off again at its end.
    BackEventManager::SubscribeStandardHandlers();
    engine::Node::Create("QuitProbe")->AddComponent<QuitProbe>();
    QuitProbe::quits = 0;

    BackEventManager::Back();
    StepFrames(2);
    auto* exit = dynamic_cast<ExitGame*>(Manager()->GetUI(ExitGame::kPath));
    ASSERT_NE(exit, nullptr) << "the back key with nothing else open asks";
    EXPECT_EQ(exit->exitgametitle->Text(), LanguageTool::Get("tip_sure"));
    EXPECT_EQ(exit->NextLifeText->Text(), LanguageTool::Get("exit_tips"));
    EXPECT_FALSE(GetEngine().QuitRequested());

    // With the prompt open, the same key dismisses it instead of asking again or quitting.
    BackEventManager::Back();  // the back key again closes the prompt
    StepFrames(2);
    EXPECT_EQ(Manager()->GetUI(ExitGame::kPath), nullptr);
    EXPECT_FALSE(GetEngine().QuitRequested());

    BackEventManager::Back();
    StepFrames(2);
    // Fetched again, because the prompt closed above is not the one now on screen.
    exit = dynamic_cast<ExitGame*>(Manager()->GetUI(ExitGame::kPath));
    ASSERT_NE(exit, nullptr);
    exit->quitButton->Invoke();
    EXPECT_FALSE(exit->valid);
    // The first press clears valid, so this second one must do nothing; the probe confirms it by
    // counting a single quit notice.
    exit->quitButton->Invoke();
    EXPECT_TRUE(GetEngine().QuitRequested());
    EXPECT_EQ(QuitProbe::quits, 1);
    BackEventManager::UnSubscribeStandardHandlers();
}

}  // namespace
