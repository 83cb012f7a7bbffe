#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {
class Template;
}

// Static helpers on scene nodes; a null node gives null, false or nothing.
class ObjectCommon final {
public:
    static void SetObjActive(engine::Node* node, bool active);
    // Null for an empty name; the node itself when includeSelf and its name equals; else the
    // descendant at the name or "a/b" path.
    static engine::Node* GetTransChild(engine::Node* node, const std::string& name, bool includeSelf = false);
    static engine::Node* GetChild(engine::Node* node, const std::string& name, bool includeSelf = false);
    static engine::Node* GetDirectChild(engine::Node* node, const std::string& name);
    // Depth first: the children (recursively) first, then the node when its own state differs.
    static void SetActive(engine::Node* node, bool active);
    // The node and every node below it, inactive ones included; false for a null node.
    static bool SetObjAllChildLayer(engine::Node* node, int layer);
    static void SetObjectAndChildrenLayer(engine::Node* node, int layer);
    // SetActive on each direct child, not on the node.
    static void SetChildrenActive(engine::Node* node, bool active);
    // Detaches every child at once; they are deactivated, deepest first, and destroyed at frame end.
    static void DestoryChildren(engine::Node* node);
    // The nearest ancestor (not the node itself) of that name.
    static engine::Node* GetParentNode(engine::Node* node, const std::string& name);

    // The named descendant's component T, added when missing; null for an empty name or no descendant.
    template <class T>
    static T* AddChildComponent(engine::Node* node, const std::string& name) {
        return GetComponentAddIfNotExist<T>(GetChild(node, name));
    }

    // The node's own component T for an empty name, else the named descendant's.
    template <class T>
    static T* GetChildComponent(engine::Node* node, const std::string& name) {
        engine::Node* target = name.empty() ? node : GetTransChild(node, name);
        return target ? target->GetComponent<T>() : nullptr;
    }

    template <class T>
    static std::vector<T*> GetComponents(engine::Node* node, const std::string& name) {
        engine::Node* target = name.empty() ? node : GetTransChild(node, name);
        return target ? target->GetComponents<T>() : std::vector<T*>{};
    }

    template <class T>
    static T* GetComponentAddIfNotExist(engine::Node* node) {
        if (!node) return nullptr;
        if (auto* existing = node->GetComponent<T>()) return existing;
        return node->AddComponent<T>();
    }

    // A new instance of the template, active, under the parent, local scale 1.
    static engine::Node* Instantiate(const engine::Template* tpl, engine::Node* parent);
    // The same, answering the instance's component T (null when it has none).
    template <class T>
    static T* Instantiate(const engine::Template* tpl, engine::Node* parent) {
        engine::Node* node = Instantiate(tpl, parent);
        return node ? node->GetComponent<T>() : nullptr;
    }
};
