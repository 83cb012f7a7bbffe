#include "screens/ResultPanels.h"

#include <any>

void GameWinPanel::SetData(const UIArgs& args) {
    score = UIArg<std::int32_t>(args, 0, score);
    stars = UIArg<std::int32_t>(args, 1, stars);
}
