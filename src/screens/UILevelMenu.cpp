/*
 * Sets up the level screen in a delayed routine and ties its bars and booster tip to game events.
 * SetData only arms a flag; OnStart uses it to start SetUp, which finds the child nodes,
 * initialises the bars, subscribes the handlers and then starts the session. From there events
 * drive the screen: a chosen booster opens the tip and a created level resets the top bar. OnClose
 * clears the parts and takes back the subscriptions if SetUp got that far.
 */
#include "screens/UILevelMenu.h"

#include "assets/Res.h"
#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "level/SessionAssistant.h"
#include "ui/BackEventManager.h"

namespace {
constexpr int kBackPriority = 2;
const char* const kBackName = "UILevelMenu.Back";
constexpr int kChapter = 1;

}  // namespace

void UILevelMenu::SetData(const UIArgs&) { pending_ = true; }

// Without a SetData call before it this does nothing; clearing the flag keeps one SetData from
// starting SetUp twice.
void UILevelMenu::OnStart() {
    if (!pending_) return;
    pending_ = false;
    StartRoutine(SetUp());
}

engine::Routine UILevelMenu::SetUp() {
    co_yield engine::WaitSeconds{0.1};
    engine::Node* root = GetNode();
    SkipTip = root->Find("SkipTip");
    if (SkipTip) SkipTip->SetActive(false);
    levelTop = ChildComponent<LevelTop>(root, "UIContainer/LevelTop");
    levelBottom = ChildComponent<LevelBottom>(root, "UIContainer/LevelBottom");
    boosterTip = ChildComponent<BoosterTip>(root, "UIContainer/BoosterTip");
    if (levelTop) levelTop->GetNode()->SetActive(true);
    if (levelBottom) levelBottom->GetNode()->SetActive(true);
    if (engine::Node* bg = engine::Engine::Current().FindNode("BGCanvas/bg"))
        fightBg = engine::Ref<engine::ui::Image>(bg->GetComponent<engine::ui::Image>());
    uiContainer = root->Find("UIContainer");
    levelBottomContentTransform = root->Find("UIContainer/LevelBottom/bg/content");
    if (levelBottom) levelBottom->Init();
    if (boosterTip) boosterTip->Init();

    if (fightBg && Framework::Asset::Res::Inited()) {
        // Chapter 1 gives "Texture/chapterScene/bg_game_chapter1"; the image keeps its present
        // sprite if that one fails to load.
        const std::string sprite = kChapterBackground + std::to_string(kChapter);
        if (Framework::Asset::Res::LoadResource<engine::Sprite>(sprite, true)) fightBg->SetSpritePath(sprite);
    }

    BackEventManager::Subscribe({this, &UILevelMenu::Back}, kBackPriority, kBackName);
    if (EventManager* events = EventManager::Inst()) {
        events->Subscribe(EventManagerType::BoosterSelected, {this, &UILevelMenu::BoosterSelected});
        events->Subscribe(EventManagerType::LevelCreated, {this, &UILevelMenu::Refresh});
    }
    ready_ = true;
    // Runs last, so the bars and the LevelCreated handler are in place before the session starts.
    SessionAssistant::Initialize();
}

bool UILevelMenu::Back() {
    if (levelBottom) levelBottom->HomeButtonClick();
    return true;
}

void UILevelMenu::BoosterSelected(const std::any& goodsId) {
    if (!boosterTip) return;
    if (auto id = BoosterTip::GoodsIdOf(goodsId))
        boosterTip->show(*id);
    else
        engine::Log::Error("UILevelMenu: BoosterSelected without a goods id");
}

void UILevelMenu::Refresh(const std::any&) {
    if (!levelTop) return;
    levelTop->Clear();
    levelTop->Init();
}

void UILevelMenu::OnClose() {
    if (levelTop) levelTop->Clear();
    if (boosterTip) boosterTip->Clear();
    if (levelBottom) levelBottom->Clear();
    // Closing within the first 0.1 s finds ready_ false, as SetUp has not subscribed anything yet.
    if (!ready_) return;
    ready_ = false;
    if (EventManager* events = EventManager::Inst()) {
        events->Unsubscribe(EventManagerType::BoosterSelected);
        events->Unsubscribe(EventManagerType::LevelCreated, {this, &UILevelMenu::Refresh});
    }
    BackEventManager::UnSubscribe({this, &UILevelMenu::Back}, kBackPriority);
}
