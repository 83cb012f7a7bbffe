#include "screens/GameStartPanel.h"

#include <any>

void GameStartPanel::SetData(const UIArgs& args) {
    type = UIArg<GameStartType>(args, 0, type);
}
