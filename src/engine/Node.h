#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

// A node of the scene tree. It owns its children and components; roots belong to the engine.
class Node final : public Object {
public:
    // Creates a node under the parent, or as a root of the active scene.
    static Node* Create(std::string name, Node* parent = nullptr);
    // Deferred to the end of the frame; the node's and its components' OnDestroy run then.
    static void Destroy(Node* node);
    static void Destroy(Component* component);

    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroying() const { return destroying_; }

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Scene membership: roots marked persistent survive scene loads (marking any node marks its root).
    void MarkPersistent();
    bool Persistent() const;

    Node* Parent() const { return parent_; }
    Node* Root();
    void SetParent(Node* parent, bool keepWorldPlacement = true);
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Node* ancestor) const;

    // "a/b/c" below this node, through direct children, first match at each step.
    Node* Find(const std::string& path) const;
    Node* FindChild(const std::string& name) const;

    // Placement: position, rotation about the view axis (degrees, z of the euler angles) and scale.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float WorldRotation() const;
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        // The made object is a T, so T's key is its type's key.
        Attach(std::move(owned), TypeKeyOf<T>());
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyRequested_)
                if (auto* t = As<T>(*c)) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyRequested_)
                if (auto* t = As<T>(*c)) out.push_back(t);
        return out;
    }

    // Depth first, this node included; inactive nodes only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    // This node first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Engine;
    friend class Component;

    explicit Node(std::string name) : name_(std::move(name)) {}

    // The attached component as a T, or null: what dynamic_cast answers, with the answer for each
    // component type kept, so a type that is no T is passed over without a cast.
    template <class T>
    static T* As(Component& c) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            // A final type is the component's own type or none: one compare instead of a cast.
            return c.typeKey_ == TypeKeyOf<T>() ? static_cast<T*>(&c) : nullptr;
        } else {
            static std::vector<std::int8_t> answers;  // by type key: 0 not asked yet, 1 a T, -1 none
            const std::uint32_t key = c.typeKey_;
            if (key < answers.size() && answers[key] < 0) return nullptr;
            T* t = dynamic_cast<T*>(&c);
            if (key >= answers.size()) answers.resize(key + 1, 0);
            answers[key] = t ? 1 : -1;
            return t;
        }
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component, std::uint32_t typeKey);
    void UpdateActiveInHierarchy();
    void MarkDestroying();
    std::unique_ptr<Node> Detach();

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool persistent_ = false;
    int layer_ = 0;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_ = Vec3::One();
};

template <class T>
T* Component::GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
}

}  // namespace engine
