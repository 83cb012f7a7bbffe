/*
 * Maps the six physical chip colours to fixed opaque colours; any other value gets the empty
 * initialiser, which is white because each ColorRGBA channel defaults to 1.
 */
#include "board/RealColors.h"

namespace Vexmor::GameCore {

ColorRGBA RealColors::Get(ItemColor c) {
    switch (c) {
        case ItemColor::Red: return {0.85f, 0.11f, 0.0f, 1.0f};
        case ItemColor::Green: return {0.59f, 0.9f, 0.09f, 1.0f};
        case ItemColor::Blue: return {0.04f, 0.41f, 0.99f, 1.0f};
        case ItemColor::Yellow: return {1.0f, 0.84f, 0.0f, 1.0f};
        case ItemColor::Purple: return {0.95f, 0.09f, 0.98f, 1.0f};
        case ItemColor::Orange: return {1.0f, 0.39f, 0.0f, 1.0f};
        default: return {};
    }
}

}  // namespace Vexmor::GameCore
