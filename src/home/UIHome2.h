#pragma once

#include <string>

#include "ui/BaseUI.h"

// The home page panel (page 1 of the home screen). So far it carries only its start button's action;
// the level text, the crown and the live-feature widgets come with the page itself.
class UIHome2 final : public BaseUI {
public:
    static inline const std::string kPath = "Prefab/UI/UIHome2/UIHome2";
    static inline const std::string kNoMoreLevelsPath = "Match3Submodule/Export/publicPanel/GameTasPanel";

    enum class StartResult { StartPanel, NoMoreLevels, NoPanel };

    // The start button: the level start panel for the player's level, or the no-more-levels panel once
    // the player is past the last level. Needs no page, so whatever stands in for the home page can
    // press it.
    static StartResult OnStartGame();

    // Binds the child "StartButton" to the start action when the page has one.
    void OnAwake() override;
};
