/*
 * Resolves a layered piece's child paths to nodes and keeps their first active states, so that the
 * piece can be shown as new again.
 */
#include "pieces/LayeredPiece.h"

#include "engine/Node.h"

namespace Vexmor::GameCore {

void LayeredPiece::FindLayerObjects(engine::Node* root) {
    layerObjects.clear();
    // A missing child still takes an entry, so index i keeps standing for the same layer.
    for (const std::string& path : layerObjectPaths) layerObjects.emplace_back(root ? root->Find(path) : nullptr);
    // Noted once, because later calls would see layers already hidden by play.
    if (templateShown_.empty())
        for (const auto& object : layerObjects) templateShown_.push_back(object && object->ActiveSelf());
}

void LayeredPiece::ShowTemplateLook() {
    for (size_t i = 0; i < layerObjects.size() && i < templateShown_.size(); ++i)
        if (engine::Node* node = layerObjects[i].Get()) node->SetActive(templateShown_[i]);
}

}  // namespace Vexmor::GameCore
