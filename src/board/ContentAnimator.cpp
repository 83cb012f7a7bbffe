/*
 * Tracks the playing time of named clips without drawing anything itself. OnCreate turns the four
 * parallel lists into a layout shared between animators with equal lists, and gives each animator
 * its own copy of the clip states. Play starts a clip and joins the update pass, OnUpdate advances
 * the times and leaves the pass when nothing plays, and the waiting functions watch the playing
 * flag.
 */
#include "board/ContentAnimator.h"

#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "engine/Time.h"

namespace Vexmor::GameCore {

// Never changed once built, which is what allows sharing. Names that use the same clip asset lead
// to one index and therefore share one playing state.
struct ContentAnimator::Layout {
    std::vector<std::string> names, clips;
    std::vector<float> lengths;
    std::vector<int> loops;
    std::unordered_map<std::string, int> byName;  // to the index of its clip asset
    std::vector<Clip> initial;                    // per clip asset, in the assets' order
};

namespace {

std::shared_ptr<const ContentAnimator::Layout> MakeLayout(const std::vector<std::string>& names,
                                                          const std::vector<std::string>& clips,
                                                          const std::vector<float>& lengths,
                                                          const std::vector<int>& loops) {
    auto layout = std::make_shared<ContentAnimator::Layout>();
    layout->names = names;
    layout->clips = clips;
    layout->lengths = lengths;
    layout->loops = loops;
    // The first name of an asset sets its length and looping; the assets keep their name order.
    std::map<std::string, ContentAnimator::Clip> byAsset;
    // Kept apart from byAsset because indexes are known only once all assets have been collected
    // and sorted.
    std::vector<std::pair<std::string, std::string>> named;
    for (size_t i = 0; i < names.size(); ++i) {
        // A name without a clip asset is left out, so looking it up later finds nothing.
        if (i >= clips.size() || clips[i].empty()) continue;
        for (const auto& [n, asset] : named)
            if (n == names[i]) throw std::runtime_error("ContentAnimator: duplicate clip name " + names[i]);
        named.emplace_back(names[i], clips[i]);
        ContentAnimator::Clip clip;
        // Lists that are too short are allowed: a missing length counts as 0 and a missing loop
        // flag as not looping.
        clip.length = i < lengths.size() ? lengths[i] : 0;
        clip.loop = i < loops.size() && loops[i] != 0;
        byAsset.try_emplace(clips[i], clip);
    }
    std::map<std::string, int> assetIndex;
    for (const auto& [asset, clip] : byAsset) {
        assetIndex.emplace(asset, static_cast<int>(layout->initial.size()));
        layout->initial.push_back(clip);
    }
    for (const auto& [n, asset] : named) layout->byName.emplace(n, assetIndex.at(asset));
    return layout;
}

// Looks for a layout made from equal lists and builds one only when there is none. The lock covers
// both the list and the last index.
std::shared_ptr<const ContentAnimator::Layout> SharedLayout(const std::vector<std::string>& names,
                                                            const std::vector<std::string>& clips,
                                                            const std::vector<float>& lengths,
                                                            const std::vector<int>& loops) {
    constexpr size_t kMaxKept = 256;
    static std::mutex mutex;
    static std::vector<std::shared_ptr<const ContentAnimator::Layout>> kept;
    static size_t last = 0;  // most animators come from the template the one before came from
    std::lock_guard lock(mutex);
    auto same = [&](const ContentAnimator::Layout& l) {
        return l.names == names && l.clips == clips && l.lengths == lengths && l.loops == loops;
    };
    if (last < kept.size() && same(*kept[last])) return kept[last];
    for (size_t i = 0; i < kept.size(); ++i)
        if (same(*kept[i])) {
            last = i;
            return kept[i];
        }
    auto made = MakeLayout(names, clips, lengths, loops);
    // Dropping the kept layouts does not disturb animators in use, since each holds its own shared
    // pointer.
    if (kept.size() >= kMaxKept) kept.clear();
    last = kept.size();
    kept.push_back(made);
    return made;
}

}  // namespace

void ContentAnimator::OnCreate() {
    // Cleared first, so that if a duplicate name throws below, no old layout or state stays
    // behind.
    layout_.reset();
    state_.clear();
    layout_ = SharedLayout(names, clips, lengths, loops);
    state_ = layout_->initial;
    // Nothing plays yet: out of the update pass until Play.
    SetUpdating(false);
}

int ContentAnimator::IndexOf(const std::string& name) const {
    if (!layout_) return -1;
    auto it = layout_->byName.find(name);
    return it == layout_->byName.end() ? -1 : it->second;
}

// The pointer leads into state_ and is good only until OnCreate fills that again.
ContentAnimator::Clip* ContentAnimator::Find(const std::string& name) {
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &state_[static_cast<size_t>(i)];
}

// Restarts the clip from 0 even if it is already playing, and leaves other clips running. An
// unknown name changes nothing.
void ContentAnimator::Play(const std::string& name) {
    Clip* clip = Find(name);
    if (!clip) return;
    current_clip = name;
    clip->time = 0;
    clip->playing = true;
    SetUpdating(true);
}

std::shared_ptr<engine::WaitCondition> ContentAnimator::PlayAndWait(const std::string& name) {
    Play(name);
    if (!Find(name)) return std::make_shared<engine::WaitWhile>([] { return false; });
    // The condition holds a reference instead of a bare pointer, so the wait ends if the animator
    // goes away first.
    engine::Ref<ContentAnimator> self(this);
    return std::make_shared<engine::WaitWhile>([self, name] { return self && self->IsPlaying(name); });
}

void ContentAnimator::Stop(const std::string& name) {
    if (Clip* clip = Find(name)) clip->playing = false;
    current_clip.reset();
}

void ContentAnimator::Complete(const std::string& name) {
    if (!Find(name) || !CanHostRoutines()) return;
    StartRoutine(CompleteRoutine(name));
}

bool ContentAnimator::IsPlaying(const std::string& name) const {
    const int i = IndexOf(name);
    return i >= 0 && state_[static_cast<size_t>(i)].playing;
}

bool ContentAnimator::IsPlaying() const {
    for (const Clip& clip : state_)
        if (clip.playing) return true;
    return false;
}

// Takes the name by value because the coroutine outlives the call that started it.
engine::Routine ContentAnimator::CompleteRoutine(std::string name) {
    for (;;) {
        // Looked up afresh after each wait instead of keeping a pointer into state_ across frames.
        Clip* clip = Find(name);
        if (!clip) co_return;
        // The time of a looping clip is never wrapped, so the position in the cycle is worked out
        // here. With a length of 2, a time of 3.5 gives 1.5 and waits, while 4.05 gives about 0.05
        // and goes on. The 0.1 s margin is there because a frame rarely lands exactly on the
        // start.
        float position = clip->length > 0 ? std::fmod(clip->time, clip->length) : 0.f;
        if (position <= 0.1f) break;
        co_yield engine::WaitFrame{};
    }
    // Rewinds the clip and leaves it playing for one more frame before it is stopped.
    if (Clip* clip = Find(name)) clip->time = 0;
    co_yield engine::WaitFrame{};
    if (Clip* clip = Find(name)) clip->playing = false;
    current_clip.reset();
}

void ContentAnimator::OnUpdate() {
    // Paused by time scale: the current clip still runs on real time.
    bool paused = ignoreTimeScale && engine::Time::TimeScale() == 0;
    // Stays -1 when not paused or without a current clip, which matches no index in the loop.
    const int currentIndex = paused && current_clip ? IndexOf(*current_clip) : -1;
    bool anyPlaying = false;
    for (size_t i = 0; i < state_.size(); ++i) {
        Clip& clip = state_[i];
        if (!clip.playing) continue;
        bool current = currentIndex == static_cast<int>(i);
        // While paused, only the current clip moves on. Other playing clips get 0 and hold their
        // place.
        double dt = paused ? (current ? engine::Time::UnscaledDeltaTime() : 0.0) : engine::Time::DeltaTime();
        clip.time += static_cast<float>(dt);
        // Time is cut back to the length, so 1.03 on a clip of length 1 ends at exactly 1.
        if (!clip.loop && clip.time >= clip.length) {
            clip.time = clip.length;
            clip.playing = false;
        }
        anyPlaying = anyPlaying || clip.playing;
    }
    // Idle contents leave the update pass until a clip plays again.
    if (!anyPlaying) SetUpdating(false);
}

}  // namespace Vexmor::GameCore
