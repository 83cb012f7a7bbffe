#pragma once

#include <any>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// One pre-level booster slot of the level start panel: shows the player's count, selects or unselects
// the booster for the next level start (nothing is spent until the level starts), offers to buy one
// when the player has none, and stays locked below the booster's unlock level.
class FrontBoosterItem final : public engine::Component {
public:
    static inline const char* const kTemplate = "Match3Submodule/Export/publicPanel/FrontBoosterItem";

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> selectBg;
    engine::Ref<engine::ui::Image> BoosterIcon;
    engine::Ref<engine::ui::Image> choose;
    engine::Ref<engine::ui::Label> count;
    engine::Ref<engine::ui::Label> plus;
    engine::Ref<engine::Node> lockGO;
    engine::Ref<engine::Node> unlockGO;
    engine::Ref<engine::ui::Image> lockImage;
    engine::Ref<engine::ui::Button> lockBUtton;
    int goodsBundleId = 0;
    int goodsId = 0;
    // Chosen for the next level start.
    bool selected = false;
    bool isInit = false;
    engine::Tween tweener;
    engine::Sequence sequence;

    void SetData(int goodsBundleId, int goodsId);
    // Runs once: finds the parts, shows the count and the lock, unselects and subscribes.
    void Initialize();
    void OnClick() { setSelected(!selected, true); }
    void setSelected(bool selected, bool manual);
    void OnLockClick();

protected:
    void OnBegin() override;
    void OnDestroy() override;

private:
    void ShowCount();
    void ApplyLock();
    int UnlockLevel() const;
    void OnBuySuccess(const std::any& goodsId);
    void OnGoodsCountChange(int goodsId, int oldCount, int newCount);
};
