#pragma once

#include <memory>

#include "assets/ProgressInfo.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/BaseUI.h"

// The download progress of the asset update: a bar and a percentage, following progressInfo each frame.
class UIGameLoading final : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/UI/UIGameLoading";

    engine::Ref<engine::ui::Label> progressText;
    engine::Ref<engine::ui::Image> progressImage;
    std::shared_ptr<ProgressInfo> progressInfo;

    void OnAwake() override;

protected:
    void OnUpdate() override;
};

void RegisterUIGameLoading();
