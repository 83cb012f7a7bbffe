/*
 * Builds the reaction list through the makeReactions hook, dropping null entries before the sort
 * because its comparison dereferences each one.
 */
#include "level/Reaction.h"

#include <algorithm>

namespace Vexmor::GameCore {

std::vector<std::shared_ptr<Reaction>> Reaction::GetReactions() {
    std::vector<std::shared_ptr<Reaction>> list = makeReactions ? makeReactions() : std::vector<std::shared_ptr<Reaction>>{};
    std::erase(list, nullptr);
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->GetPriority() < b->GetPriority(); });
    return list;
}

}  // namespace Vexmor::GameCore
