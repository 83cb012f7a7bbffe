#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Node;

// What a key track drives on its node.
enum class TrackProperty { PositionX, PositionY, ScaleX, ScaleY, Scale, RotationZ, Alpha, Active };

struct TrackKey {
    float time = 0;
    float value = 0;
};

// Linear between keys, held before the first and after the last; a step (the last key passed) when
// stepped. 0 without keys.
float EvaluateKeys(const std::vector<TrackKey>& keys, float time, bool stepped);

// The key tracks of one animation component, authored as text, one track a line:
// "clip|path|property|t:v t:v ...". The path is relative to the component's node ("" is the node
// itself); properties: x, y, scaleX, scaleY, scale, rotation, alpha, active.
class KeyTracks final {
public:
    // Parses the lines; a bad line logs a warning naming the owner and is left out.
    void Load(const std::vector<std::string>& lines, const std::string& owner);
    // Load, the first time only (the owner's lines are read when it first poses); the owner's name is
    // only asked for then, as it is built from its node path.
    template <class OwnerName>
    void LoadOnce(const std::vector<std::string>& lines, OwnerName&& owner) {
        if (std::exchange(loaded_, true)) return;
        Load(lines, owner());
    }
    bool HasClip(const std::string& clip) const;
    // Poses the clip's tracks at the time (seconds into the clip) below the root. A track whose path
    // finds no node is skipped, with one warning.
    void Apply(Node& root, const std::string& clip, float time);
    size_t Count() const { return tracks_.size(); }

private:
    struct Track {
        std::string clip;
        std::string path;
        TrackProperty property = TrackProperty::PositionX;
        std::vector<TrackKey> keys;
        Ref<Node> target;
        bool warned = false;
    };
    std::vector<Track> tracks_;
    // The tracks of each clip, in load order; the one last posed is looked at first.
    struct ClipTracks {
        std::string clip;
        std::vector<size_t> tracks;
    };
    std::vector<ClipTracks> clips_;
    size_t lastClip_ = 0;
    std::string owner_;
    bool loaded_ = false;
};

// The time to pose a clip of the length at after `played` seconds: wrapped for a loop, held at the end
// otherwise.
float ClipTime(float played, float length, bool loop);

}  // namespace engine
