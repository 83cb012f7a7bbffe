#pragma once

#include "engine/Object.h"
#include "home/HomeTab.h"
#include "ui/BaseUI.h"

// The home screen panel.
class UIHome final : public BaseUI {
public:
    engine::Ref<HomeTab> homeTab;
};
