/*
 * Plays one state at a time and turns its progress into poses, events and state changes. Advance
 * checks transitions, moves the normalised time, poses the clip, fires the events passed and last
 * follows nextStates. State changes go through Enter, which fills current_ and poses before it
 * tells listeners. A listener may itself change the state, so Advance checks the name again before
 * it follows on.
 */
#include "engine/anim/ClipAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

int ClipAnimator::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i] == name) return static_cast<int>(i);
    return -1;
}

void ClipAnimator::OnAnimatedCreate() {
    // An unknown default falls back to the first state. With no states index_ stays -1, and
    // Advance and CheckTransitions then return at once.
    int start = IndexOf(defaultState);
    if (start < 0 && !states.empty()) start = 0;
    if (start >= 0) Enter(start, 0);
}

// The index must be valid for states, but the other lists may be shorter: a missing length counts
// as 0 and a missing loop flag as not looping.
void ClipAnimator::Enter(int index, float normalizedTime) {
    index_ = index;
    current_.name = states[index];
    current_.length = index < static_cast<int>(lengths.size()) ? std::max(0.f, lengths[index]) : 0.f;
    current_.loop = index < static_cast<int>(loops.size()) && loops[index] != 0;
    current_.normalizedTime = std::max(0.f, normalizedTime);
    PoseClip();
    StateEntered.Invoke(current_.name);
}

void ClipAnimator::Play(const std::string& stateName, int /*layer*/, float normalizedTime) {
    int index = IndexOf(stateName);
    if (index < 0) {
        Log::Warning("Animator state not found: " + stateName);
        return;
    }
    Enter(index, normalizedTime < 0 ? 0 : normalizedTime);
}

void ClipAnimator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
    CheckTransitions();
}

bool ClipAnimator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

std::optional<float> ClipAnimator::ClipLength(const std::string& clipName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string& clip = i < clips.size() && !clips[i].empty() ? clips[i] : states[i];
        // A known clip without a length gives 0, while an unknown clip gives nullopt.
        if (clip == clipName) return i < lengths.size() ? std::max(0.f, lengths[i]) : 0.f;
    }
    return std::nullopt;
}

const ClipAnimator::StateInfo& ClipAnimator::GetCurrentStateInfo(int /*layer*/) const { return current_; }

// The first matching row wins and ends the call, so the order of the transition lists is their
// priority. A row with an unknown target is passed over.
void ClipAnimator::CheckTransitions() {
    if (index_ < 0) return;
    for (size_t i = 0; i < transitionTo.size(); ++i) {
        const std::string from = i < transitionFrom.size() ? transitionFrom[i] : "*";
        if (from != "*" && from != current_.name) continue;
        // Without this a "*" row would enter its own target again on each check and restart it for
        // as long as the parameter holds.
        if (transitionTo[i] == current_.name) continue;
        const std::string param = i < transitionParam.size() ? transitionParam[i] : "";
        const bool want = i < transitionValue.size() ? transitionValue[i] != 0 : true;
        // A parameter never set reads as false, so a row wanting 0 matches before any SetBool. A
        // row without a parameter is never taken.
        if (param.empty() || GetBool(param) != want) continue;
        int to = IndexOf(transitionTo[i]);
        if (to >= 0) {
            Enter(to, 0);
            return;
        }
    }
}

void ClipAnimator::FireEvents(float from, float to) {
    for (size_t i = 0; i < eventNames.size(); ++i) {
        if (i >= eventStates.size() || eventStates[i] != current_.name) continue;
        float at = i < eventTimes.size() ? eventTimes[i] : 0;
        // Each pass crossing the event's time fires it once; an event at 1 belongs to the end of its
        // pass, never to the start of the next.
        for (float pass = std::max(0.f, std::floor(from)); pass <= to; pass += 1) {
            // For a looping state going from 0.9 to 1.2, an event at 0.1 is tried at 0.1 and 1.1
            // and fires at 1.1; an event at 1 fires at 1.0.
            float t = pass + at;
            // Leaving out from and including to lets successive frames share a boundary without
            // firing its event twice.
            if (t > from && t <= to) {
                const std::string name = eventNames[i];
                AnimationEvent.Invoke(name);
                for (auto* receiver : GetNode()->GetComponents<AnimationEventReceiver>())
                    receiver->OnAnimationEvent(name);
            }
            if (!current_.loop) break;
        }
    }
}

void ClipAnimator::PoseClip() {
    tracks_.LoadOnce(clipTracks, [this] { return DebugName(); });
    if (index_ < 0 || tracks_.Count() == 0) return;
    const std::string& clip =
        index_ < static_cast<int>(clips.size()) && !clips[index_].empty() ? clips[index_] : states[index_];
    // Turns passes into seconds: 2.25 passes of a 2 second clip are 4.5 seconds, which ClipTime
    // wraps to 0.5 when looping.
    const float played = current_.normalizedTime * current_.length;
    tracks_.Apply(*GetNode(), clip, ClipTime(played, current_.length, current_.loop));
}

void ClipAnimator::Advance(float dt) {
    if (index_ < 0) return;
    CheckTransitions();
    const std::string state = current_.name;
    float from = current_.normalizedTime;
    // A 2 second state at speed 1 moves 0.05 in a 0.1 second frame. A state without length
    // completes a whole pass in one step, which also avoids dividing by zero.
    float step = current_.length > 0 ? dt * speed / current_.length : 1;
    float to = from + step;
    if (!current_.loop) to = std::min(to, 1.f);
    current_.normalizedTime = to;
    PoseClip();
    // Starting just below 0 lets an event at time 0 pass the strict comparison in FireEvents.
    if (to > from || (from == 0 && to == 0)) FireEvents(from == 0 ? -1e-6f : from, to);
    // If a listener has moved to another state, that choice stands and nextStates is not followed.
    if (current_.name != state || current_.loop || to < 1) return;
    const std::string next = index_ < static_cast<int>(nextStates.size()) ? nextStates[index_] : "";
    if (int n = IndexOf(next); !next.empty() && n >= 0) Enter(n, 0);
}

}  // namespace engine
