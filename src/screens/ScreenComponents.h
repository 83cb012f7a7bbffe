#pragma once

// Registers the in-level screens' component types that templates name.
void RegisterScreenComponents();
