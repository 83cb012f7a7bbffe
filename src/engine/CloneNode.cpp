/*
 * Copies a node tree in two passes: CopyTree creates the nodes and components and records which
 * copy stands for which source, then CopyFields sets the field values. The split is needed because
 * a field may refer to a node or component that the walk reaches only later. The root stays
 * inactive until both passes are done. A Cloner serves a single run, as its maps are not cleared.
 */
#include "engine/CloneNode.h"

#include <unordered_map>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/TypeName.h"

namespace engine {
namespace {

struct Copied {
    const Component* source;
    Component* copy;
    const ComponentType* type;
};

class Cloner final {
public:
    Node* Run(const Node& source, Node* parent) {
        // A copy placed inside its own source is built aside, so the walk never meets it.
        bool inside = parent && (parent == &source || parent->IsChildOf(&source));
        Node* root = CopyTree(source, inside ? nullptr : parent, true);
        for (auto& c : copied_) CopyFields(c);
        if (inside) root->SetParent(parent, false);
        root->SetActive(source.ActiveSelf());
        return root;
    }

private:
    Node* CopyTree(const Node& source, Node* parent, bool isRoot) {
        Node* node = Node::Create(source.Name(), parent);
        // Set before any component is added. Descendants can take their own flag at once, since
        // the inactive root keeps the whole copy inactive in the hierarchy until Run restores the
        // root's flag.
        node->SetActive(isRoot ? false : source.ActiveSelf());
        node->SetLayer(source.Layer());
        node->SetLocalPosition(source.LocalPosition());
        node->SetLocalEulerAngles(source.LocalEulerAngles());
        node->SetLocalScale(source.LocalScale());
        nodes_[&source] = node;
        for (auto& owned : source.Components()) {
            const Component* c = owned.get();
            // A component being destroyed on a node that lives on is left out; when the node
            // itself is being destroyed, its components are copied all the same.
            if (c->IsDestroying() && !source.IsDestroying()) continue;
            const ComponentType* type = ComponentRegistry::Of(*c);
            if (!type) {
                Log::Error("CloneNode: " + c->DebugName() +
                           " is not a registered component type; not copied");
                continue;
            }
            Component* copy = type->addTo(*node);
            copy->SetEnabled(c->Enabled());
            components_[c] = copy;
            copied_.push_back({c, copy, type});
        }
        for (Node* child : source.Children()) CopyTree(*child, node, false);
        return node;
    }

    void CopyFields(const Copied& c) {
        for (const ComponentField& f : c.type->fields) {
            FieldValue v = f.get(*c.source);
            if (auto* n = std::get_if<Node*>(&v)) {
                // Null and nodes outside the copied tree aren't in the map, so such a value passes
                // through unchanged.
                if (auto it = nodes_.find(*n); it != nodes_.end()) *n = it->second;
            } else if (auto* target = std::get_if<Component*>(&v); target && *target) {
                if (auto it = components_.find(*target); it != components_.end()) {
                    *target = it->second;
                } else if (nodes_.count((*target)->GetNode())) {
                    *target = nullptr;  // inside the tree but not copied
                }
            }
            f.set(*c.copy, v);
        }
    }

    std::unordered_map<const Node*, Node*> nodes_;
    std::unordered_map<const Component*, Component*> components_;
    std::vector<Copied> copied_;
};

}  // namespace

Node* CloneNode(const Node& source, Node* parent) {
    return Cloner().Run(source, parent);
}

}  // namespace engine
