#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/BaseUI.h"

// One in-level booster button of the bottom bar: shows the player's count, arms the booster (queues it
// for the session) or cancels it, offers to buy one when the player has none, and stays locked below
// the booster's unlock level.
class BoosterItem final : public engine::Component {
public:
    static inline const std::string kBuyPanel = "Match3Submodule/Export/publicPanel/GameBuyItemPanel";
    static inline const std::string kCustomMessage = "Match3Submodule/Export/publicPanel/CustomMessage";
    static inline const std::string kUnlockKey = "unlock_goods_";

    // Opens the buy-item panel with [goods id, goods bundle id]; unset, the panel manager opens it by path.
    static inline std::function<void(const UIArgs&)> openBuyPanel;
    // The buy path of the in-level buttons and the pre-level slots.
    static void OpenBuyPanel(int goodsId, int goodsBundleId);

    int boosterId = 0;
    int goodsBundleId = 0;
    engine::Ref<engine::ui::Image> boosterIcon;
    engine::Ref<engine::ui::Image> lockImage;
    engine::Ref<engine::Node> selectBG;
    engine::Ref<engine::ui::Label> boosterAmount;
    engine::Ref<engine::ui::Label> boosterPlus;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Button> lockButton;
    engine::Sequence sequence;
    // Armed: queued for the session and waiting for its cell.
    bool selected = false;
    engine::Vec3 startPos;
    engine::Vec3 endPos;

    void setData(int boosterId, int goodsBundleId, int index);
    // Arms, cancels or offers to buy; true only when it cancelled.
    bool UseBooster();
    // The back key: cancels an armed booster and is handled then.
    bool OnBack();
    // Lifts the button above the booster tip, or puts it back into the bar.
    void hightLight(bool light);
    void OnLockClick();

    // Whether the count holder or the plus holder shows.
    bool CountShown() const;
    bool PlusShown() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowCount();
    void ApplyLock();
    void Disarm(const std::any& = {});
    void OnBuySuccess(const std::any& goodsId);
    void OnGoodsCountChange(int goodsId, int oldCount, int newCount);
    void ClickIcon() { UseBooster(); }
    int UnlockLevel() const;

    bool bound_ = false;
};
