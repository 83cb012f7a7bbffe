/*
 * Turns the rectangle's centre and size into four world points through the node's transform;
 * centre (1, 0) and size (4, 2) start from local corners (-1, -1) to (3, 1).
 */
#include "engine/SpriteClip.h"

#include "engine/Node.h"

namespace engine {

void SpriteClip::WorldCorners(Vec3 out[4]) const {
    const float hw = size.x * 0.5f, hh = size.y * 0.5f;
    const Vec3 local[4] = {{center.x - hw, center.y - hh, 0},
                           {center.x - hw, center.y + hh, 0},
                           {center.x + hw, center.y + hh, 0},
                           {center.x + hw, center.y - hh, 0}};
    for (int i = 0; i < 4; ++i) out[i] = GetNode()->TransformPoint(local[i]);
}

}  // namespace engine
