#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

class Node;

struct PathOptions {
    bool closed = false;  // back to the start at the end
    int resolution = 10;  // samples per piece of the curve, for an even pace
    bool local = false;   // local position instead of world position
};

struct PunchOptions {
    int vibrato = 10;      // number of swings
    float elasticity = 1;  // 0: swings stay on the punch's side; 1: they swing fully past the start
};

struct ShakeOptions {
    int vibrato = 10;       // number of random offsets
    float randomness = 90;  // degrees of turn between one offset and the next (0 to 180)
    bool fade = true;       // offsets shrink towards the end
};

// Tweens of a node's placement, tied to the node: they stop quietly when it is destroyed.
Tween TweenMove(Node& node, Vec3 worldPosition, float duration);
Tween TweenLocalMove(Node& node, Vec3 localPosition, float duration);
Tween TweenLocalMoveX(Node& node, float x, float duration);
Tween TweenLocalMoveY(Node& node, float y, float duration);
Tween TweenLocalMoveZ(Node& node, float z, float duration);
Tween TweenScale(Node& node, float uniformScale, float duration);
Tween TweenScale(Node& node, Vec3 localScale, float duration);
// Rotation about the view axis, in degrees (local euler z); the Vec3 form tweens all euler angles.
Tween TweenLocalRotate(Node& node, float degrees, float duration);
Tween TweenLocalRotate(Node& node, Vec3 eulerAngles, float duration);
// Through the points from where the node is when the tween starts (Relative: points are offsets).
Tween TweenPath(Node& node, std::vector<Vec3> points, float duration, PathOptions options = {});
// Punches swing the local position, scale or euler angles around where they start and return there.
Tween TweenPunchPosition(Node& node, Vec3 punch, float duration, PunchOptions options = {});
Tween TweenPunchScale(Node& node, Vec3 punch, float duration, PunchOptions options = {});
Tween TweenPunchRotation(Node& node, Vec3 punch, float duration, PunchOptions options = {});
// Shakes the local position or euler angles by random offsets within the strength, then returns.
// A float strength shakes x and y (position) or the view axis (rotation).
Tween TweenShakePosition(Node& node, float duration, Vec3 strength, ShakeOptions options = {});
Tween TweenShakePosition(Node& node, float duration, float strength, ShakeOptions options = {});
Tween TweenShakeRotation(Node& node, float duration, Vec3 strength, ShakeOptions options = {});
Tween TweenShakeRotation(Node& node, float duration, float degrees, ShakeOptions options = {});

}  // namespace engine
