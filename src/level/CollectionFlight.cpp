/*
 * Checks that a level screen and an effect function exist, then hands them the flight to start.
 */
#include "level/CollectionFlight.h"

#include <stdexcept>

void CollectionFlight::Launch() const {
    engine::Node* root = levelScreenRoot ? levelScreenRoot() : nullptr;
    if (!root) throw std::runtime_error("no level screen");
    if (!launchEffect) throw std::runtime_error("no collection effect template");
    launchEffect(root, *this);
}
