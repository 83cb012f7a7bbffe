#include "screens/GameStartPanel.h"

#include <any>

void GameStartPanel::SetData(const UIArgs& args) {
    if (!args.empty())
        if (auto* t = std::any_cast<GameStartType>(&args[0])) type = *t;
}
