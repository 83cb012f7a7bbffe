#pragma once

namespace Vexmor::GameCore {

// Registers the board's component types that templates name.
void RegisterBoardComponents();

}  // namespace Vexmor::GameCore
