#pragma once

// Registers the special pieces' component types that templates name.
void RegisterPieceComponents();
// The mix objects and their template fields.
void RegisterMixComponents();
