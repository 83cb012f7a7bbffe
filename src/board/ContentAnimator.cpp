#include "board/ContentAnimator.h"

#include <cmath>
#include <stdexcept>

#include "engine/Time.h"

namespace Vexmor::GameCore {

void ContentAnimator::OnCreate() {
    _clips.clear();
    anim.clear();
    for (size_t i = 0; i < names.size(); ++i) {
        if (i >= clips.size() || clips[i].empty()) continue;
        if (!_clips.emplace(names[i], clips[i]).second)
            throw std::runtime_error("ContentAnimator: duplicate clip name " + names[i]);
        Clip clip;
        clip.asset = clips[i];
        clip.length = i < lengths.size() ? lengths[i] : 0;
        clip.loop = i < loops.size() && loops[i] != 0;
        anim.try_emplace(clip.asset, clip);
    }
}

ContentAnimator::Clip* ContentAnimator::Find(const std::string& name) {
    auto it = _clips.find(name);
    if (it == _clips.end()) return nullptr;
    auto clip = anim.find(it->second);
    return clip == anim.end() ? nullptr : &clip->second;
}

void ContentAnimator::Play(const std::string& name) {
    Clip* clip = Find(name);
    if (!clip) return;
    current_clip = name;
    clip->time = 0;
    clip->playing = true;
    mayPlay_ = true;
}

std::shared_ptr<engine::WaitCondition> ContentAnimator::PlayAndWait(const std::string& name) {
    Play(name);
    if (!Find(name)) return std::make_shared<engine::WaitWhile>([] { return false; });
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
    auto it = _clips.find(name);
    if (it == _clips.end()) return false;
    auto clip = anim.find(it->second);
    return clip != anim.end() && clip->second.playing;
}

bool ContentAnimator::IsPlaying() const {
    for (const auto& [asset, clip] : anim)
        if (clip.playing) return true;
    return false;
}

engine::Routine ContentAnimator::CompleteRoutine(std::string name) {
    for (;;) {
        Clip* clip = Find(name);
        if (!clip) co_return;
        float position = clip->length > 0 ? std::fmod(clip->time, clip->length) : 0.f;
        if (position <= 0.1f) break;
        co_yield engine::WaitFrame{};
    }
    if (Clip* clip = Find(name)) clip->time = 0;
    co_yield engine::WaitFrame{};
    if (Clip* clip = Find(name)) clip->playing = false;
    current_clip.reset();
}

void ContentAnimator::OnUpdate() {
    // Paused by time scale: the current clip still runs on real time.
    if (!mayPlay_) return;
    bool paused = ignoreTimeScale && engine::Time::TimeScale() == 0;
    bool anyPlaying = false;
    for (auto& [asset, clip] : anim) {
        if (!clip.playing) continue;
        bool current = current_clip && _clips.count(*current_clip) && _clips[*current_clip] == asset;
        double dt = paused ? (current ? engine::Time::UnscaledDeltaTime() : 0.0) : engine::Time::DeltaTime();
        clip.time += static_cast<float>(dt);
        if (!clip.loop && clip.time >= clip.length) {
            clip.time = clip.length;
            clip.playing = false;
        }
        anyPlaying = anyPlaying || clip.playing;
    }
    mayPlay_ = anyPlaying;
}

}  // namespace Vexmor::GameCore
