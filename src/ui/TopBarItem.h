#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/BaseUI.h"
#include "ui/TopBarType.h"

// One item of the top bar; its template sets the one flag it stands for.
class TopBarItem : public engine::Component {
public:
    static inline const char* const kFlyCoin = "Prefab/Framework/Animation/FlyCoin";

    TopBarType topBarType = TopBarType::None;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Label> numText;
    engine::Ref<engine::Node> iconTransform;

    void setNum(int count);
    // Flies a coin from the world position to the icon; done runs after the coin is given back.
    void Fly(engine::Vec3 startPos, std::function<void()> done);
    // The fly as a routine for the manager to host.
    static engine::Routine FlyRoutine(engine::Ref<TopBarItem> item, engine::Vec3 startPos, std::function<void()> done);

    virtual void onClick() {}
    // The button's listener.
    void ClickedButton() { onClick(); }

protected:
    void OnCreate() override;
};

class CoinTopBarItem final : public TopBarItem {
public:
    // The profile's change event of the goods counts.
    static inline const char* const GoodsCountChange = "StorageUserInfo_Change_GoodsCount";

    bool isHomeBar = false;
    // The home screen panel this counter is part of.
    engine::Ref<BaseUI> uiHome;

    void onClick() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowCoins();
    void OnGoodsCountChange(int goodsId, int oldCount, int newCount);
};

class EnergyTopBarItem final : public TopBarItem {
public:
    engine::Ref<engine::ui::Image> InfiniteImage;
    engine::Ref<engine::ui::Label> EnergyCountText;
    engine::Ref<engine::ui::Label> TimeText;

    void ShowEnergy();
    void onClick() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

class SettingTopBarItem final : public TopBarItem {
public:
    void onClick() override;

protected:
    void OnCreate() override;
};
