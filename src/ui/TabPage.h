#pragma once

#include "engine/Component.h"

// A page of a tabbed view: told when it is built, shown, left and closed.
class TabPage : public engine::Component {
public:
    int index = 0;

    virtual void Init() {}
    virtual void OnFocus() {}
    virtual void OnLostFocus() {}
    virtual void OnClose() {}
};
