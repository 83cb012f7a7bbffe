#pragma once

#include "engine/Component.h"

namespace Framework::Asset {

// Carried by templates whose instances must go back through the resource cache: destroying such an
// instance directly is reported.
class ResNotifyDestroy final : public engine::Component {
public:
    int UseCount = 0;
    int RecyltCount = 0;
    bool activeNotify = true;
    bool _quit = false;

protected:
    void OnApplicationQuit() override { _quit = true; }
    void OnDestroy() override;
};

// Registers the component types of the asset code for templates.
void RegisterAssetComponents();

}  // namespace Framework::Asset
