#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/anim/Animated.h"
#include "engine/anim/KeyTracks.h"

namespace engine {

// Receives the events placed in an animator's clips; components on the animator's node that derive
// from it hear every event by its function name.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& functionName) = 0;
};

// A clip state machine on one layer. States are data (parallel lists on the template): a name, a
// length, whether it loops and the state that follows when a non-looping one ends. Transitions go
// from a state (or "*", any state) to another when a bool parameter takes a value. Events fire when
// play passes their normalised time in a state: one at 0 as the state starts, one at 1 as it ends.
class ClipAnimator final : public Animated {
public:
    struct StateInfo {
        std::string name;
        float length = 0;
        float normalizedTime = 0;  // passes played, fraction included
        bool loop = false;
    };

    std::vector<std::string> states;
    std::vector<float> lengths;
    std::vector<int> loops;
    std::vector<std::string> nextStates;
    // The clip each state plays; a missing or empty entry is the state's own name.
    std::vector<std::string> clips;
    std::string defaultState;
    std::vector<std::string> eventStates;
    std::vector<float> eventTimes;
    std::vector<std::string> eventNames;
    std::vector<std::string> transitionFrom;
    std::vector<std::string> transitionTo;
    std::vector<std::string> transitionParam;
    std::vector<int> transitionValue;
    float speed = 1;
    // Key tracks of the clips, "clip|path|property|t:v t:v ..." (see KeyTracks).
    std::vector<std::string> clipTracks;

    // Plays the state from the normalised time (negative: from the start). Layer -1 is the first
    // layer; there is one. An unknown state logs a warning and changes nothing.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = -1);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    bool HasState(const std::string& name) const { return IndexOf(name) >= 0; }
    // The length of the clip among the controller's clips, or none.
    std::optional<float> ClipLength(const std::string& clipName) const;

    const StateInfo& GetCurrentStateInfo(int layer = 0) const;
    const std::string& CurrentStateName(int layer = 0) const { return GetCurrentStateInfo(layer).name; }
    bool IsName(const std::string& name) const { return current_.name == name; }
    // The state entered and the function of each event, in order.
    Event<const std::string&> StateEntered;
    Event<const std::string&> AnimationEvent;

protected:
    void OnAnimatedCreate() override;
    void Advance(float dt) override;

private:
    int IndexOf(const std::string& name) const;
    void Enter(int index, float normalizedTime);
    void FireEvents(float from, float to);
    void CheckTransitions();
    // Poses the current state's clip at its time.
    void PoseClip();

    StateInfo current_;
    int index_ = -1;
    std::map<std::string, bool> bools_;
    KeyTracks tracks_;
};

}  // namespace engine
