#include "screens/ResultPanels.h"

#include <any>

void GameWinPanel::SetData(const UIArgs& args) {
    if (args.size() > 0)
        if (auto* v = std::any_cast<std::int32_t>(&args[0])) score = *v;
    if (args.size() > 1)
        if (auto* v = std::any_cast<std::int32_t>(&args[1])) stars = *v;
}
