/*
 * Builds tweens that drive a node's position, scale or euler angles. Each public function picks a
 * channel, a getter and setter pair over one property, sometimes narrowed to one component, and
 * Make hands it to MakeValueTween with the end value, the duration and the node. Path, punch and
 * shake tweens pass a track as well and leave the end value at its default. The channels hold the
 * node by a weak handle that is checked at each read and write.
 */
#include "engine/NodeTweens.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/Node.h"
#include "engine/TweenTracks.h"
#include "engine/ValueTween.h"

namespace engine {
namespace {

// Reads and writes through a weak handle, so a stale tween can never touch a freed node.
template <class T>
struct Channel {
    std::function<T()> get;
    std::function<void(const T&)> set;
};

template <class T, class Get, class Set>
Channel<T> Through(Node& node, Get get, Set set) {
    // Both lambdas copy this handle, so neither keeps the node alive and each looks at its life
    // token again on every call.
    Ref<Node> ref(&node);
    return {[ref, get] {
                Node* n = ref.Get();
                // A destroyed node reads as T{} instead of throwing, as dereferencing the Ref
                // would.
                return n ? get(*n) : T{};
            },
            [ref, set](const T& v) {
                if (Node* n = ref.Get()) set(*n, v);
            }};
}

Channel<Vec3> WorldPosition(Node& node) {
    // Vec3 is spelled out because T appears only in the return type of Through and cannot be
    // deduced from the lambdas.
    return Through<Vec3>(
        node, [](Node& n) { return n.Position(); }, [](Node& n, const Vec3& v) { n.SetPosition(v); });
}

Channel<Vec3> LocalPosition(Node& node) {
    return Through<Vec3>(
        node, [](Node& n) { return n.LocalPosition(); },
        [](Node& n, const Vec3& v) { n.SetLocalPosition(v); });
}

Channel<Vec3> LocalScale(Node& node) {
    return Through<Vec3>(
        node, [](Node& n) { return n.LocalScale(); }, [](Node& n, const Vec3& v) { n.SetLocalScale(v); });
}

Channel<Vec3> LocalEuler(Node& node) {
    return Through<Vec3>(
        node, [](Node& n) { return n.LocalEulerAngles(); },
        [](Node& n, const Vec3& v) { n.SetLocalEulerAngles(v); });
}

// One component of a Vec3 channel.
Channel<float> Axis(Channel<Vec3> c, float Vec3::*axis) {
    return {[get = c.get, axis] { return get().*axis; },
            [c, axis](const float& v) {
                // The whole vector is read again at each write, so the other two components keep
                // whatever was set meanwhile: with (1, 2, 3), writing 5 through &Vec3::x sets (5,
                // 2, 3). Tweens on different axes of one node can therefore run together.
                Vec3 p = c.get();
                p.*axis = v;
                c.set(p);
            }};
}

// Plain tweens leave the track null and pass their target as end. A given track is owned by the
// call and moved on to MakeValueTween.
template <class T>
Tween Make(Node& node, Channel<T> c, T end, float duration, std::unique_ptr<ValueTrack<T>> track = nullptr) {
    return MakeValueTween<T>(std::move(c.get), std::move(c.set), end, duration, &node, std::move(track));
}

Tween Punch(Node& node, Channel<Vec3> c, Vec3 punch, float duration, PunchOptions o) {
    // T must be named here: it cannot be deduced from a unique_ptr to PunchTrack, which converts
    // to the ValueTrack pointer only once T is known.
    return Make<Vec3>(node, std::move(c), {}, duration,
                      std::make_unique<PunchTrack>(punch, o.vibrato, o.elasticity));
}

Tween Shake(Node& node, Channel<Vec3> c, Vec3 strength, float duration, ShakeOptions o) {
    return Make<Vec3>(node, std::move(c), {}, duration,
                      std::make_unique<ShakeTrack>(strength, o.vibrato, o.randomness, o.fade));
}

}  // namespace

Tween TweenMove(Node& node, Vec3 worldPosition, float duration) {
    return Make(node, WorldPosition(node), worldPosition, duration);
}

Tween TweenLocalMove(Node& node, Vec3 localPosition, float duration) {
    return Make(node, LocalPosition(node), localPosition, duration);
}

Tween TweenLocalMoveX(Node& node, float x, float duration) {
    return Make(node, Axis(LocalPosition(node), &Vec3::x), x, duration);
}

Tween TweenLocalMoveY(Node& node, float y, float duration) {
    return Make(node, Axis(LocalPosition(node), &Vec3::y), y, duration);
}

Tween TweenLocalMoveZ(Node& node, float z, float duration) {
    return Make(node, Axis(LocalPosition(node), &Vec3::z), z, duration);
}

Tween TweenScale(Node& node, float uniformScale, float duration) {
    // The Vec3 argument selects the overload below, so 0.5 scales towards (0.5, 0.5, 0.5), z
    // included.
    return TweenScale(node, Vec3{uniformScale, uniformScale, uniformScale}, duration);
}

Tween TweenScale(Node& node, Vec3 localScale, float duration) {
    return Make(node, LocalScale(node), localScale, duration);
}

Tween TweenLocalRotate(Node& node, float degrees, float duration) {
    // Only z is driven; x and y are written back at each step as LocalEulerAngles reports them.
    return Make(node, Axis(LocalEuler(node), &Vec3::z), degrees, duration);
}

Tween TweenLocalRotate(Node& node, Vec3 eulerAngles, float duration) {
    return Make(node, LocalEuler(node), eulerAngles, duration);
}

Tween TweenPath(Node& node, std::vector<Vec3> points, float duration, PathOptions options) {
    // The space is chosen once, when the tween is built, and the points are moved into the track,
    // which owns them from then on.
    return Make<Vec3>(node, options.local ? LocalPosition(node) : WorldPosition(node), {}, duration,
                      std::make_unique<PathTrack>(std::move(points), options.closed, options.resolution));
}

Tween TweenPunchPosition(Node& node, Vec3 punch, float duration, PunchOptions options) {
    return Punch(node, LocalPosition(node), punch, duration, options);
}

Tween TweenPunchScale(Node& node, Vec3 punch, float duration, PunchOptions options) {
    return Punch(node, LocalScale(node), punch, duration, options);
}

Tween TweenPunchRotation(Node& node, Vec3 punch, float duration, PunchOptions options) {
    return Punch(node, LocalEuler(node), punch, duration, options);
}

Tween TweenShakePosition(Node& node, float duration, Vec3 strength, ShakeOptions options) {
    // The public shakes take duration before strength, while the helper takes strength first.
    return Shake(node, LocalPosition(node), strength, duration, options);
}

Tween TweenShakePosition(Node& node, float duration, float strength, ShakeOptions options) {
    // Zero z strength keeps the shake in the x-y plane: 0.5 becomes (0.5, 0.5, 0).
    return TweenShakePosition(node, duration, Vec3{strength, strength, 0}, options);
}

Tween TweenShakeRotation(Node& node, float duration, Vec3 strength, ShakeOptions options) {
    return Shake(node, LocalEuler(node), strength, duration, options);
}

Tween TweenShakeRotation(Node& node, float duration, float degrees, ShakeOptions options) {
    // Degrees go into z alone, so 15 becomes (0, 0, 15).
    return TweenShakeRotation(node, duration, Vec3{0, 0, degrees}, options);
}

}  // namespace engine
