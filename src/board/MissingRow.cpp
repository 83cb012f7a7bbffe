/*
 * Remembers which table rows were reported missing, so that each gives one warning until the
 * engine resets.
 */
#include "board/MissingRow.h"

#include <set>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace Vexmor::GameCore {

namespace {
// A function-local static is built on first use, so start-up code in other files can call in at
// any time.
std::set<std::pair<std::string, int>>& Reported() {
    static std::set<std::pair<std::string, int>> reported;
    return reported;
}
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Engine::AddResetHook([] { Reported().clear(); });
    return true;
}();
}  // namespace

void WarnMissingRow(const std::string& table, int id, const std::string& consequence) {
    // The consequence is not part of the key: a second miss of the same row with other words stays
    // quiet.
    if (!Reported().emplace(table, id).second) return;
    engine::Log::Warning(table + " has no row " + std::to_string(id) + ": " + consequence);
}

bool MissingRowReported(const std::string& table, int id) {
    return Reported().contains({table, id});
}

}  // namespace Vexmor::GameCore
