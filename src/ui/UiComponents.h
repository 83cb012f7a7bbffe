#pragma once

// Registers the panel framework's component types.
void RegisterPanelComponents();
