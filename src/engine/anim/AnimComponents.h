#pragma once

namespace engine {

// Registers the skeleton, clip animator and particle stand-ins for templates.
void RegisterAnimComponents();

}  // namespace engine
