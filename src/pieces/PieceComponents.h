#pragma once

// Registers the special pieces' component types that templates name.
void RegisterPieceComponents();
// The mix objects and their template fields.
void RegisterMixComponents();
// The pre-level and extra-move boosters and the end-of-level bonus.
void RegisterBoosterComponents();
