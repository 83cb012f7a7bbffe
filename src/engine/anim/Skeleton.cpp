/*
 * Plays named animations on numbered tracks and poses the nodes below from key tracks. In a step,
 * Skeleton::Advance moves the entries' time through AnimationState::Update, then Pose applies the
 * clip of each current entry. The state calls back into its owner: Make asks it for lengths, and
 * Begin turns stepping on and poses. Event listeners run in the middle of this and may change the
 * tracks, so entries are held by shared pointer and tracks are looked up again.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

std::shared_ptr<TrackEntry> AnimationState::Make(int track, const std::string& name, bool loop) const {
    float d = owner_.Duration(name);
    if (d < 0) throw std::invalid_argument("Animation not found: " + name);
    auto e = std::make_shared<TrackEntry>();
    e->animationName = name;
    e->trackIndex = track;
    e->loop = loop;
    e->duration = d;
    return e;
}

void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    if (!entry || entry->ended_) return;
    // Set before End fires, so a listener that clears or replaces the track cannot end this entry
    // twice.
    entry->ended_ = true;
    End.Invoke(entry.get());
}

void AnimationState::Begin(Track& t, std::shared_ptr<TrackEntry> entry) {
    // The new entry is in place before End fires for the old one, so an End listener already finds
    // it through GetCurrent.
    auto old = std::exchange(t.current, entry);
    EndEntry(old);
    owner_.SetAdvancing(true);
    owner_.Pose();
    Start.Invoke(entry.get());
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    // Made first: an unknown name throws here and leaves the track as it was.
    auto entry = Make(track, name, loop);
    Track& t = tracks_[track];
    auto queued = std::exchange(t.queue, {});
    // Queued entries have not started, so they are marked ended without firing End.
    for (auto& q : queued) q->ended_ = true;
    Begin(t, entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop,
                                                         float delay) {
    auto entry = Make(track, name, loop);
    entry->delay = std::max(0.f, delay);
    Track& t = tracks_[track];
    // The delay of a queued entry runs down only once it is current, so it counts from the
    // handover and not from this call.
    if (!t.current || t.current->ended_) Begin(t, entry);
    else t.queue.push_back(entry);
    return entry;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    if (it == tracks_.end() || !it->second.current || it->second.current->ended_) return nullptr;
    return it->second.current.get();
}

void AnimationState::ClearTrack(int track) {
    auto it = tracks_.find(track);
    if (it == tracks_.end()) return;
    auto current = std::exchange(it->second.current, nullptr);
    it->second.queue.clear();
    EndEntry(current);
}

void AnimationState::ClearTracks() {
    std::vector<int> keys;
    // The keys are copied because End listeners may add tracks while the loop runs.
    for (auto& [k, _] : tracks_) keys.push_back(k);
    for (int k : keys) ClearTrack(k);
}

bool AnimationState::Busy() const {
    for (auto& [k, t] : tracks_)
        if (t.current && !t.current->ended_) return true;
    return false;
}

void AnimationState::Update(float dt) {
    // The tracks there were as the step began (hooks may add some); most skeletons have one or two.
    constexpr size_t kInline = 4;
    int inlineKeys[kInline];
    std::vector<int> moreKeys;
    const size_t count = tracks_.size();
    int* keys = inlineKeys;
    if (count > kInline) {
        moreKeys.resize(count);
        keys = moreKeys.data();
    }
    size_t n = 0;
    for (auto& [k, _] : tracks_) keys[n++] = k;
    for (size_t ki = 0; ki < n; ++ki) {
        const int k = keys[ki];
        auto it = tracks_.find(k);
        if (it == tracks_.end()) continue;
        auto entry = it->second.current;
        if (!entry || entry->ended_) continue;
        float step = dt * timeScale * entry->timeScale;
        if (entry->delay > 0) {
            // The delay uses up scaled time and the rest plays: a delay of 0.2 in a step of 0.5
            // leaves 0.3 for trackTime.
            float used = std::min(entry->delay, step);
            entry->delay -= used;
            step -= used;
            if (entry->delay > 0) continue;
        }
        entry->trackTime += step;
        // Every pass that ended in this step completes once; a zero-length animation completes once.
        int passes = entry->duration > 0 ? static_cast<int>(entry->trackTime / entry->duration) : 1;
        if (!entry->loop) passes = std::min(passes, 1);
        // A 0.5 second loop that reaches 1.6 from 0.4 has 3 passes and 0 completions, so Complete
        // fires three times, unless a listener ends the entry in between.
        while (entry->completions_ < passes && !entry->ended_) {
            ++entry->completions_;
            Complete.Invoke(entry.get());
        }
        if (entry->loop || entry->completions_ == 0 || entry->ended_) continue;
        // A finished pass hands the track to the next queued entry; a lone one holds its last pose.
        auto again = tracks_.find(k);
        // A Complete listener may have cleared or replaced the track, so only an entry that is
        // still current hands over.
        if (again == tracks_.end() || again->second.current != entry || again->second.queue.empty()) continue;
        auto next = again->second.queue.front();
        again->second.queue.erase(again->second.queue.begin());
        // Overshoot is not carried over: the next entry starts at trackTime 0 and first moves in
        // the next step.
        Begin(again->second, next);
    }
}

float Skeleton::Duration(const std::string& name) const {
    // An animation without a length of its own gives 0, so it still counts as existing; only an
    // unknown name gives -1.
    for (size_t i = 0; i < animations.size(); ++i)
        if (animations[i] == name) return i < durations.size() ? std::max(0.f, durations[i]) : 0.f;
    return -1;
}

bool Skeleton::SetSkin(const std::string& name) {
    if (std::find(skins.begin(), skins.end(), name) == skins.end()) return false;
    skin_ = name;
    return true;
}

void Skeleton::Initialize(bool /*overwrite*/) {
    ++initCount_;
    if (state_) state_->ClearTracks();
    if (animations.empty()) state_.reset();
    else if (!state_) state_ = std::make_unique<AnimationState>(*this);
    skin_ = initialSkinName;
    // The check keeps a wrong starting name from throwing out of Make.
    if (state_ && !startingAnimation.empty() && HasAnimation(startingAnimation))
        state_->SetAnimation(0, startingAnimation, startingLoop);
}

void Skeleton::Pose() {
    tracks_.LoadOnce(clipTracks, [this] { return DebugName(); });
    if (!state_ || tracks_.Count() == 0) return;
    state_->EachCurrent([this](const TrackEntry& e) {
        // A waiting entry writes nothing, so the nodes keep the pose they had.
        if (e.delay > 0) return;
        tracks_.Apply(*GetNode(), e.animationName, ClipTime(e.trackTime, e.duration, e.loop));
    });
}

void Skeleton::Advance(float dt) {
    // Nothing plays: out of the stepping until an animation begins.
    if (!state_ || !state_->Busy()) {
        if (state_) Pose();  // loads the key tracks, as a pose would
        SetAdvancing(false);
        return;
    }
    state_->Update(dt);
    Pose();
}

}  // namespace engine
