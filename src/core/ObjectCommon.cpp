/*
 * Walks and edits scene node trees: finding nodes by name, switching them on or off, setting
 * layers, and creating or destroying them. The recursive helpers check for null at their own
 * entry, so callers can pass a lookup result straight in.
 */
#include "core/ObjectCommon.h"

#include "engine/Template.h"

namespace {

// Post-order walk that leaves out the starting node: for a root with children A (holding A1) and
// B, out becomes A1, A, B.
void CollectDeepestFirst(engine::Node* node, std::vector<engine::Node*>& out) {
    for (auto* child : node->Children()) {
        CollectDeepestFirst(child, out);
        out.push_back(child);
    }
}

}  // namespace

void ObjectCommon::SetObjActive(engine::Node* node, bool active) {
    // Switches this node's own flag only, unlike SetActive, which also rewrites the flags of the
    // whole subtree.
    if (node) node->SetActive(active);
}

engine::Node* ObjectCommon::GetTransChild(engine::Node* node, const std::string& name, bool includeSelf) {
    if (!node || name.empty()) return nullptr;
    if (includeSelf && node->Name() == name) return node;
    return node->Find(name);
}

engine::Node* ObjectCommon::GetChild(engine::Node* node, const std::string& name, bool includeSelf) {
    return GetTransChild(node, name, includeSelf);
}

engine::Node* ObjectCommon::GetDirectChild(engine::Node* node, const std::string& name) {
    return node ? node->FindChild(name) : nullptr;
}

void ObjectCommon::SetActive(engine::Node* node, bool active) {
    if (!node) return;
    for (auto* child : node->Children()) SetActive(child, active);
    // Skips nodes already in the wanted state, so SetActive reaches only those whose own flag
    // changes.
    if (node->ActiveSelf() != active) node->SetActive(active);
}

bool ObjectCommon::SetObjAllChildLayer(engine::Node* node, int layer) {
    if (!node) return false;
    SetObjectAndChildrenLayer(node, layer);
    return true;
}

void ObjectCommon::SetObjectAndChildrenLayer(engine::Node* node, int layer) {
    if (!node) return;
    node->SetLayer(layer);
    for (auto* child : node->Children()) SetObjectAndChildrenLayer(child, layer);
}

void ObjectCommon::SetChildrenActive(engine::Node* node, bool active) {
    if (!node) return;
    for (auto* child : node->Children()) SetActive(child, active);
}

void ObjectCommon::DestoryChildren(engine::Node* node) {
    if (!node) return;
    std::vector<engine::Node*> collected;
    // Collected before detaching, because the walk starts from the node's child list and would no
    // longer find them afterwards.
    CollectDeepestFirst(node, collected);
    for (auto* child : node->Children()) child->SetParent(nullptr);
    for (auto* n : collected) {
        n->SetActive(false);
        engine::Node::Destroy(n);
    }
}

engine::Node* ObjectCommon::GetParentNode(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    for (engine::Node* p = node->Parent(); p; p = p->Parent())
        if (p->Name() == name) return p;
    return nullptr;
}

engine::Node* ObjectCommon::Instantiate(const engine::Template* tpl, engine::Node* parent) {
    if (!tpl) return nullptr;
    engine::Node* node = tpl->Instantiate(parent);
    if (!node) return nullptr;
    // Activated here so that the instance is on even when the template's root is not.
    node->SetActive(true);
    node->SetLocalScale(engine::Vec3::One());
    return node;
}
