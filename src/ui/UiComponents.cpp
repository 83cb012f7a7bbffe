/*
 * Makes the panel framework's component types known to the engine's registry under fixed string
 * names. Some types are registered here directly, others through the Register functions of their
 * own headers.
 */
#include "ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/BaseUI.h"
#include "ui/CommonTipWithTitle.h"
#include "ui/LoadingIndicators.h"
#include "ui/ScreenFit.h"
#include "ui/ScrollViews.h"
#include "ui/SortingHelpers.h"
#include "ui/TipMessage.h"
#include "ui/TopBarManager.h"
#include "ui/TransitionManager.h"
#include "ui/UIAnimationControl.h"
#include "ui/UIAnnouncement.h"
#include "ui/UIGameLoading.h"
#include "ui/UIManager.h"
#include "ui/UISceneLoading.h"

void RegisterPanelComponents() {
    using engine::field;
    // Only the fields listed here are bound by name. The others, such as UIList, curUI or message,
    // are run-time state; a new field that a template should fill needs an entry here as well.
    engine::ComponentRegistry::Register<UIManager>(
        "UIManager", field("UICamera", &UIManager::UICamera), field("UICanvas", &UIManager::UICanvas),
        field("BgMask", &UIManager::BgMask), field("StartGameImage", &UIManager::StartGameImage),
        field("CommonLayer", &UIManager::CommonLayer), field("TipLayer", &UIManager::TipLayer),
        field("TransitionLayer", &UIManager::TransitionLayer));
    // Panel classes go through RegisterPanel instead of the plain Register used for the other
    // components.
    RegisterPanel<BaseUI>("BaseUI");
    engine::ComponentRegistry::Register<UIAnimationControl>("UIAnimationControl");
    engine::ComponentRegistry::Register<TipMessage>("TipMessage");
    engine::ComponentRegistry::Register<UnlockTipMessage>("UnlockTipMessage");
    engine::ComponentRegistry::Register<TransitionManager>("TransitionManager",
                                                           field("m_Parent", &TransitionManager::m_Parent));
    RegisterLoadingComponents();
    RegisterTopBarComponents();
    RegisterPanel<UISceneLoading>("UISceneLoading");
    RegisterCommonTipWithTitle();
    RegisterUIAnnouncement();
    RegisterUIGameLoading();
    RegisterSortingHelpers();
    RegisterScreenFit();
    RegisterScrollViews();
}
