#pragma once

#include <string>
#include <vector>

#include "board/SlotContentInterfaces.h"
#include "engine/ComponentRegistry.h"
#include "engine/Object.h"

namespace engine {
class Node;
}

namespace Vexmor::GameCore {

// What the pieces with layers share: the layer count, the template's layer objects (child paths
// "layerObjects"; object i shows while i + 1 layers are left, see PieceProtocol::ShowLayer) and the
// rewards: one per layer taken, three when the piece goes. A piece with other rewards, or whose layer
// count is not one per layer object, says so.
class LayeredPiece : public ILayered, public IDestroyable {
public:
    explicit LayeredPiece(int startLayers = 0) : _layer(startLayers) {}

    std::vector<std::string> layerObjectPaths;
    std::vector<engine::Ref<engine::Node>> layerObjects;

    int GetLayerCount() const override { return static_cast<int>(layerObjects.size()); }
    int layer() const override { return _layer; }
    void setLayer(int value) override { _layer = value; }
    int destroyLayerReward() const override { return 1; }
    int destroyReward() const override { return 3; }

protected:
    // Finds the layer objects under root; the first time, notes which of them the template shows.
    void FindLayerObjects(engine::Node* root);
    // Shows and hides the layer objects as the template did, so a piece given back looks new.
    void ShowTemplateLook();

    int _layer;

private:
    std::vector<bool> templateShown_;
};

// The template field "layerObjects" of the layered piece T.
template <class T>
engine::FieldOf<T> LayerObjectsField() {
    return engine::field<T, std::vector<std::string>>("layerObjects", &T::layerObjectPaths);
}

}  // namespace Vexmor::GameCore
