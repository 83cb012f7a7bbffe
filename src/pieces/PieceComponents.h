#pragma once

// Registers the special pieces' component types that templates name.
void RegisterPieceComponents();
