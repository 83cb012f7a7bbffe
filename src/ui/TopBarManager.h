#pragma once

#include <functional>
#include <map>

#include "core/Singletons.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/TopBarItem.h"
#include "ui/TopBarType.h"

// Builds the top bar on first use and shows the items each active panel asks for.
class TopBarManager final : public S_Singleton<TopBarManager> {
public:
    static inline const char* const kTopBarMain = "Prefab/UI/TopBarMain";

    bool Inited = false;
    std::map<TopBarType, engine::Ref<TopBarItem>> topbarItems;

    void InitContent();
    void ShowTopBar(TopBarType mask);
    void HideTopBar(TopBarType mask);
    // Nothing happens, and the callback is not run, when the bar has no item of the type.
    void Fly(TopBarType type, engine::Vec3 startPos, std::function<void()> callback);

protected:
    void OnAwake() override;
    void OnDestroy() override;
};

// Registers the top bar's component types.
void RegisterTopBarComponents();
