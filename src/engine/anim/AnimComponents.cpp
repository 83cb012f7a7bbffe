/*
 * Binds string keys to the public data members of the three animation components, so that
 * ComponentRegistry can reach those members by name. State that is left out, such as the current
 * state and bool parameters of ClipAnimator, cannot be reached through these entries.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/anim/Particles.h"
#include "engine/anim/Skeleton.h"

namespace engine {

void RegisterAnimComponents() {
    // Each key is plain text that the compiler does not check against the member beside it, so
    // renaming a member leaves its key as it was.
    ComponentRegistry::Register<Skeleton>(
        "Skeleton", field("animations", &Skeleton::animations), field("durations", &Skeleton::durations),
        field("skins", &Skeleton::skins), field("initialSkinName", &Skeleton::initialSkinName),
        field("startingAnimation", &Skeleton::startingAnimation), field("startingLoop", &Skeleton::startingLoop),
        field("clipTracks", &Skeleton::clipTracks),
        field("unscaledTime", &Skeleton::unscaledTime));
    // The lists are parallel by index: states[2] takes its length from lengths[2]. The member
    // unscaledTime is declared in Animated, so its pointer has the type bool Animated::*, which
    // field must accept.
    ComponentRegistry::Register<ClipAnimator>(
        "ClipAnimator", field("states", &ClipAnimator::states), field("lengths", &ClipAnimator::lengths),
        field("loops", &ClipAnimator::loops), field("nextStates", &ClipAnimator::nextStates),
        field("clips", &ClipAnimator::clips),
        field("defaultState", &ClipAnimator::defaultState), field("eventStates", &ClipAnimator::eventStates),
        field("eventTimes", &ClipAnimator::eventTimes), field("eventNames", &ClipAnimator::eventNames),
        field("transitionFrom", &ClipAnimator::transitionFrom), field("transitionTo", &ClipAnimator::transitionTo),
        field("transitionParam", &ClipAnimator::transitionParam),
        field("transitionValue", &ClipAnimator::transitionValue), field("speed", &ClipAnimator::speed),
        field("clipTracks", &ClipAnimator::clipTracks),
        field("unscaledTime", &ClipAnimator::unscaledTime));
    ComponentRegistry::Register<Particles>(
        "Particles", field("duration", &Particles::duration), field("startLifetime", &Particles::startLifetime),
        field("loop", &Particles::loop), field("playOnAwake", &Particles::playOnAwake),
        field("stopAction", &Particles::stopAction), field("unscaledTime", &Particles::unscaledTime));
}

}  // namespace engine
