/*
 * Gives each asset kind a readable name.
 */
#include "engine/Asset.h"

namespace engine {

const char* AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Text:
            return "text";
        case AssetKind::Sprite:
            return "sprite";
        case AssetKind::Audio:
            return "audio clip";
        case AssetKind::Template:
            return "template";
    }
    // Reached by a value outside the enum, such as one cast from 9.
    return "unknown";
}

}  // namespace engine
