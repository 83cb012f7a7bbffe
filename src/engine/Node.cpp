/*
 * Keeps the scene tree: ownership, activity, component hooks, order and placement. A node owns its
 * children and components, while Engine owns the roots, so Create, Detach and SetParent move
 * ownership between the two. Activity is cached per node and recomputed downwards by
 * UpdateActiveInHierarchy, which also runs the create, enable and disable hooks. Destroy marks and
 * queues; the object is not freed in that call. Placement is stored relative to the parent, and
 * world values are computed by walking up the parents.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

Node* Node::Create(std::string name, Node* parent) {
    std::unique_ptr<Node> node(new Node(std::move(name)));
    Node* raw = node.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(node));
        // Takes over the parent's state, so components added under an inactive or dying parent do
        // not run their hooks on attachment.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        raw->destroying_ = parent->destroying_;
    } else {
        Engine::Current().AddRoot(std::move(node));
    }
    return raw;
}

Node::~Node() {
    // Children first, then own components, so handles to them read null in a defined order.
    children_.clear();
    for (auto& c : components_)
        if (Engine::HasCurrent()) Engine::Current().ForgetComponent(c.get());
    components_.clear();
}

void Node::Destroy(Node* node) {
    // A repeated call does nothing. Descendants of a destroyed node are marked as well, so
    // destroying one afterwards adds no second queue entry.
    if (!node || node->destroying_) return;
    node->MarkDestroying();
    Engine::Current().QueueDestroy(node);
}

void Node::Destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    Engine::Current().QueueDestroy(component);
}

void Node::MarkDestroying() {
    destroying_ = true;
    for (auto& c : children_) c->MarkDestroying();
}

// The owner and type key are set before any hook runs, because a hook may look up components and
// the lookup compares these keys. On an inactive node the hooks wait until UpdateActiveInHierarchy
// finds it active.
void Node::Attach(std::unique_ptr<Component> component, std::uint32_t typeKey) {
    Component* c = component.get();
    c->node_ = this;
    c->typeKey_ = typeKey;
    components_.push_back(std::move(component));
    Engine::Current().RegisterComponent(c);
    if (activeInHierarchy_ && !destroying_) {
        c->created_ = true;
        GuardedLazy([&] { c->OnCreate(); }, [&] { return c->DebugName(); });
        // Checked again because OnCreate may have disabled or destroyed the component, or
        // deactivated the node.
        if (c->enabled_ && !c->destroyRequested_ && activeInHierarchy_) {
            c->liveEnabled_ = true;
            GuardedLazy([&] { c->OnEnable(); }, [&] { return c->DebugName(); });
        }
    }
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy();
}

void Node::UpdateActiveInHierarchy() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Descendants depend on this value alone from above, so if it is unchanged the whole subtree
    // can be skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) ++Component::liveEvents_;
    // Index loop: a hook may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyRequested_) continue;
        if (now) {
            if (!c->created_) {
                // Set before the hook, so a throwing OnCreate is logged and not tried again at the
                // next activation.
                c->created_ = true;
                GuardedLazy([&] { c->OnCreate(); }, [&] { return c->DebugName(); });
            }
            // activeInHierarchy_ is read afresh, since an earlier hook may have switched the node
            // off again.
            if (c->enabled_ && !c->liveEnabled_ && activeInHierarchy_) {
                c->liveEnabled_ = true;
                GuardedLazy([&] { c->OnEnable(); }, [&] { return c->DebugName(); });
            }
        } else {
            if (c->liveEnabled_) {
                c->liveEnabled_ = false;
                GuardedLazy([&] { c->OnDisable(); }, [&] { return c->DebugName(); });
            }
            c->StopAllRoutines();
        }
    }
    // Children follow after this node's own components, so a parent's hooks run before those of
    // its descendants.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy();
}

Node* Node::Root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

void Node::MarkPersistent() { Root()->persistent_ = true; }

// The flag is read from the root, so a node moved under another root takes that root's answer.
bool Node::Persistent() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return n->persistent_;
}

// Hands ownership to the caller, who must store the node elsewhere or it is deleted on return.
// Cached activity is not updated here; SetParent does that.
std::unique_ptr<Node> Node::Detach() {
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
        std::unique_ptr<Node> self = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        return self;
    }
    return Engine::Current().TakeRoot(this);
}

void Node::SetParent(Node* parent, bool keepWorldPlacement) {
    if (parent == parent_) return;
    // A cycle would cut the subtree off from the roots and make the upward walks endless.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Node " + name_ + " cannot become a child of its own descendant");
        return;
    }
    // Read before detaching, because these values are computed through the old parent.
    Vec3 worldPos = Position();
    float worldRot = WorldRotation();
    Vec3 worldScale = LossyScale();
    std::unique_ptr<Node> self = Detach();
    if (!self) return;
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        Engine::Current().AddRoot(std::move(self));
    }
    if (keepWorldPlacement) {
        SetPosition(worldPos);
        float parentRot = parent_ ? parent_->WorldRotation() : 0.0f;
        // A world rotation of 90 under a parent at 30 gives a local 60. Scale works by division:
        // world 6 under parent 2 gives 3. Where the parent's scale is 0, the world value is kept.
        localEuler_.z = worldRot - parentRot;
        Vec3 ps = parent_ ? parent_->LossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    // Moving under a dying parent marks this subtree too; moving out of one does not clear the
    // mark.
    if (parent_ && parent_->destroying_) MarkDestroying();
    for (size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyRequested_) components_[i]->OnParentChanged();
    // Comes after the move and OnParentChanged, so enable and disable hooks see the new parent and
    // placement.
    UpdateActiveInHierarchy();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

int Node::SiblingIndex() const {
    if (!parent_) {
        auto& roots = Engine::Current().Roots();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i].get() == this) return static_cast<int>(i);
        return 0;
    }
    auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    // Roots are not reordered here.
    if (!parent_) return;
    auto& siblings = parent_->children_;
    int current = SiblingIndex();
    int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (current == target) return;
    auto self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    // The target is the final index, counted after removal: moving A to 2 in A B C D gives B C A
    // D.
    siblings.insert(siblings.begin() + target, std::move(self));
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

Node* Node::FindChild(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::Find(const std::string& path) const {
    if (path.empty()) return nullptr;
    const Node* n = this;
    size_t start = 0;
    // Allowing start to equal the length makes a trailing slash count: "a/" looks for a child with
    // an empty name below a. A failed step leaves n null and ends the search.
    while (n && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        n = n->FindChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Node*>(n);
}

// Angles are summed without wrapping: 270 under 180 gives 450.
float Node::WorldRotation() const { return localEuler_.z + (parent_ ? parent_->WorldRotation() : 0.0f); }

Vec3 Node::LossyScale() const {
    // Multiplies scales per axis and ignores rotation, so it is approximate when a rotated node
    // sits under an unevenly scaled parent.
    return parent_ ? engine::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Vec3 Node::TransformPoint(Vec3 local) const {
    // Scale, then rotate, then move. With scale 2, rotation 90 and position (5, 0), the point (1,
    // 0) becomes (2, 0), (0, 2) and finally (5, 2).
    Vec3 p = RotateZ(engine::Scale(local, localScale_), localEuler_.z) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint in reverse, starting from the root: (5, 2) in that example becomes (0,
    // 2), (2, 0) and (1, 0). An axis with scale 0 cannot be undone and is left undivided.
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = RotateZ(p - localPosition_, -localEuler_.z);
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    return {div(p.x, localScale_.x), div(p.y, localScale_.y), div(p.z, localScale_.z)};
}

// Goes through the parent's transform, since a node's own scale and rotation do not move its
// origin.
Vec3 Node::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Node::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

}  // namespace engine
