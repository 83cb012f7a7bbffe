/*
 * Fills the level's bottom bar and answers its settings and quit actions. Init pairs the goods
 * marked as in-level boosters with the numbered button nodes once, then rebinds the settings click
 * on each call; Clear undoes just that binding, so Init can follow it again. Both actions read the
 * current session before opening their panel.
 */
#include "screens/LevelBottom.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "level/LevelRule.h"
#include "level/SessionInfo.h"
#include "screens/GuideManager.h"
#include "tables/TableGoods.h"
#include "ui/SoundPlay.h"
#include "ui/UIManager.h"
#include "ui/UIModuleEnum.h"

namespace {
constexpr int kClickSound = 100106;

PlayingMode Mode(SessionInfo* session) {
    // No session or no rule counts as NA, which blocks the settings but does not block the quit
    // panel.
    return session && session->rule ? session->rule->GetMode() : PlayingMode::NA;
}
}  // namespace

void LevelBottom::Init() {
    // Done once: a second pass would append the same goods and buttons again.
    if (!inited) {
        if (engine::Node* node = GetNode()->Find("bg/SettingButton"))
            settings_ = engine::Ref<engine::ui::Button>(node->GetComponent<engine::ui::Button>());
        for (const auto& row : Framework::Tables::TableGoods::GetAll())
            if (row && row->MiddleBooster == 1) boosterGoods.push_back(row->Id);
        // Node names count from 1 and positions from 0: the first goods goes to BoosterItem1 with
        // position 0. A missing button is skipped, so with BoosterItem2 absent, three goods give
        // two items holding positions 0 and 2.
        for (size_t n = 1; n <= boosterGoods.size(); ++n) {
            engine::Node* node = GetNode()->Find("bg/content/BoosterItem" + std::to_string(n));
            BoosterItem* item = node ? node->GetComponent<BoosterItem>() : nullptr;
            if (!item) {
                engine::Log::Warning("LevelBottom: no button bg/content/BoosterItem" + std::to_string(n) +
                                     " for goods " + std::to_string(boosterGoods[n - 1]));
                continue;
            }
            item->setData(boosterGoods[n - 1], boosterGoods[n - 1], static_cast<int>(n) - 1);
            boosterItems.emplace_back(item);
        }
        GetNode()->SetLocalScale({1, 1, 1});
        inited = true;
    }
    if (settings_) {
        // Removing first leaves one listener after repeated Init calls, so a click opens the
        // settings once.
        settings_->Clicked().RemoveListener({this, &LevelBottom::SettingButtonClick});
        settings_->Clicked().AddListener({this, &LevelBottom::SettingButtonClick});
    }
}

void LevelBottom::Clear() {
    if (settings_) settings_->Clicked().RemoveListener({this, &LevelBottom::SettingButtonClick});
}

void LevelBottom::SettingButtonClick() {
    SessionInfo* session = SessionInfo::current();
    if (!session || !session->mBooster.empty() || Mode(session) != PlayingMode::Wait) return;
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(UIModuleEnum::GameSettingView);
}

void LevelBottom::HomeButtonClick() {
    // Checked before the sound, so a guide that blocks input also keeps the key silent. A level
    // that is ending still clicks but opens nothing.
    if (!GuideManager::CanInteractive()) return;
    SoundPlay::PlaySFX(kClickSound);
    SessionInfo* session = SessionInfo::current();
    const PlayingMode mode = Mode(session);
    if (mode == PlayingMode::Bonus || mode == PlayingMode::YouWin || mode == PlayingMode::YouLose) return;
    if (session && session->IsCompleteTarget()) return;
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(UIModuleEnum::GameQuitPanel);
}
