#pragma once

namespace engine {

class Node;

// Copies a live node tree under parent (a root of the active scene when null): names, active flags,
// layers, placement and every registered component with its serialised fields. References that point
// into the copied tree are moved to the copies; references to anything outside keep their target.
// Components of unregistered types can't be copied: each is logged and left out. The copy's root keeps
// the source's name exactly (no suffix). Like Template::Instantiate, the copy's hooks run once all
// fields are set.
Node* CloneNode(const Node& source, Node* parent = nullptr);

}  // namespace engine
