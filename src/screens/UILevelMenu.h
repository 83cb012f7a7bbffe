#pragma once

#include <any>
#include <string>

#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "screens/BoosterTip.h"
#include "screens/LevelBottom.h"
#include "screens/LevelTop.h"
#include "ui/BaseUI.h"

namespace engine::ui {
class Image;
}

// The level screen: the top and bottom bars, the booster tip, the tap-to-skip hint and the chapter
// background. Flying goal icons are placed under its node. Setting it up starts the level's session.
class UILevelMenu : public BaseUI {
public:
    static inline const std::string kPath = "Match3Submodule/Export/publicPanel/UILevelMenu";
    static inline const std::string kChapterBackground = "Texture/chapterScene/bg_game_chapter";

    engine::Ref<LevelTop> levelTop;
    engine::Ref<LevelBottom> levelBottom;
    // The booster row of the bottom bar.
    engine::Ref<engine::Node> levelBottomContentTransform;
    // The hint that a touch skips the end-of-level bonus.
    engine::Ref<engine::Node> SkipTip;
    engine::Ref<BoosterTip> boosterTip;
    engine::Ref<engine::ui::Image> fightBg;
    engine::Ref<engine::Node> uiContainer;

    void SetData(const UIArgs& args) override;
    void OnStart() override;
    void OnClose() override;
    // The back key: the bottom bar's quit action; always handled.
    bool Back();
    void BoosterSelected(const std::any& goodsId);
    // Sets the top bar up again for the session just created.
    void Refresh(const std::any& = {});
    // Whether the 0.1 s set-up has run.
    bool ready() const { return ready_; }

private:
    engine::Routine SetUp();
    bool pending_ = false;
    bool ready_ = false;
};
