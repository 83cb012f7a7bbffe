#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/anim/Animated.h"
#include "engine/anim/KeyTracks.h"

namespace engine {

class Skeleton;

// One animation playing on a track of a skeleton.
class TrackEntry final {
public:
    std::string animationName;
    int trackIndex = 0;
    bool loop = false;
    float duration = 0;    // seconds of one pass
    float trackTime = 0;   // seconds played
    float delay = 0;       // before a queued entry starts
    float timeScale = 1;

    // Passes completed so far.
    int CompletedPasses() const { return completions_; }
    // Ended: interrupted, cleared, or a non-looping pass done and replaced.
    bool Ended() const { return ended_; }

private:
    friend class AnimationState;
    int completions_ = 0;
    bool ended_ = false;
};

// The animation tracks of a skeleton. Complete fires at the end of every pass, looping ones
// included; replacing or clearing an animation fires End for it, never Complete.
class AnimationState final {
public:
    explicit AnimationState(Skeleton& owner) : owner_(owner) {}

    // Replaces what plays on the track. An unknown name throws std::invalid_argument.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    // Queues after what plays on the track (starts at once on an empty track).
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    void Update(float dt);
    // Some track has an animation that has not ended.
    bool Busy() const;
    // Every track's current entry, by track index.
    template <class F>
    void EachCurrent(F&& f) const {
        for (auto& [k, t] : tracks_)
            if (t.current && !t.current->ended_) f(*t.current);
    }

    float timeScale = 1;
    Event<TrackEntry*> Start;
    Event<TrackEntry*> Complete;
    Event<TrackEntry*> End;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> Make(int track, const std::string& name, bool loop) const;
    void Begin(Track& t, std::shared_ptr<TrackEntry> entry);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);

    Skeleton& owner_;
    std::map<int, Track> tracks_;
};

// A skeletal-animation view: named animations with their lengths, skins, and the tracks that play
// them. Without any animation it has no animation state.
class Skeleton final : public Animated {
public:
    std::vector<std::string> animations;
    std::vector<float> durations;
    std::vector<std::string> skins;
    std::string initialSkinName;
    std::string startingAnimation;
    bool startingLoop = false;
    // Key tracks of the animations, "animation|path|property|t:v t:v ..." (see KeyTracks).
    std::vector<std::string> clipTracks;

    // Null when the skeleton has no animations.
    AnimationState* State() { return state_.get(); }
    // Seconds of the named animation; negative when it does not exist.
    float Duration(const std::string& name) const;
    bool HasAnimation(const std::string& name) const { return Duration(name) >= 0; }

    const std::string& Skin() const { return skin_; }
    // False, and the skin unchanged, for a name the skeleton does not have.
    bool SetSkin(const std::string& name);
    // Rebuilds the skeleton from its data: tracks cleared, skin back to the initial one, the starting
    // animation set again.
    void Initialize(bool overwrite);
    int InitializeCount() const { return initCount_; }

protected:
    void OnAnimatedCreate() override { Initialize(false); }
    void Advance(float dt) override;

private:
    friend class AnimationState;
    // Poses what plays on the state's tracks.
    void Pose();

    std::unique_ptr<AnimationState> state_;
    KeyTracks tracks_;
    std::string skin_;
    int initCount_ = 0;
};

}  // namespace engine
