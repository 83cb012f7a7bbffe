#pragma once

#include <string>

namespace Vexmor::GameCore {

// A row that a lookup did not find is reported once per table and id: the first miss logs a warning
// with what is skipped, later ones stay quiet. Forgotten on engine reset.
void WarnMissingRow(const std::string& table, int id, const std::string& consequence);
// Whether that row's miss was reported already.
bool MissingRowReported(const std::string& table, int id);

}  // namespace Vexmor::GameCore
