/*
 * Parses text tracks and uses them to pose the nodes under a root at a given time. Load drops
 * malformed lines with a warning and groups the remaining tracks by clip. Apply picks the clip's
 * group, finds each track's node, evaluates the keys and writes one property through Pose. The
 * groups hold indexes into tracks_, so the two lists must be rebuilt together.
 */
#include "engine/anim/KeyTracks.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

bool ParseProperty(const std::string& name, TrackProperty& out) {
    static const std::pair<const char*, TrackProperty> kNames[] = {
        {"x", TrackProperty::PositionX},      {"y", TrackProperty::PositionY},
        {"scaleX", TrackProperty::ScaleX},    {"scaleY", TrackProperty::ScaleY},
        {"scale", TrackProperty::Scale},      {"rotation", TrackProperty::RotationZ},
        {"alpha", TrackProperty::Alpha},      {"active", TrackProperty::Active},
    };
    for (auto& [n, p] : kNames)
        if (name == n) {
            out = p;
            return true;
        }
    return false;
}

// "t:v t:v ..." with times rising; false for none, a broken pair or a time going back.
bool ParseKeys(const std::string& text, std::vector<TrackKey>& out) {
    std::istringstream in(text);
    std::string pair;
    while (in >> pair) {
        const auto colon = pair.find(':');
        if (colon == std::string::npos) return false;
        TrackKey key;
        try {
            size_t used = 0;
            key.time = std::stof(pair.substr(0, colon), &used);
            // The function stof stops at the first character it cannot use, so the count must
            // reach the colon; otherwise "1x:2" would pass as time 1.
            if (used != colon) return false;
            const std::string value = pair.substr(colon + 1);
            key.value = std::stof(value, &used);
            if (used != value.size()) return false;
        } catch (const std::exception&) {
            // Text that is not a number and values out of range for a float both make stof throw.
            return false;
        }
        // The text "nan" and "inf" parse as numbers, and a NaN time would slip through the order
        // check below because comparisons with it are false.
        if (!std::isfinite(key.time) || !std::isfinite(key.value)) return false;
        // Equal times are allowed and make a jump: with "0:0 1:0 1:5 2:5" the value is 0 until
        // just before 1 and 5 from 1 on.
        if (!out.empty() && key.time < out.back().time) return false;
        out.push_back(key);
    }
    return !out.empty();
}

// Keeps empty parts, so "walk||x|0:1" still gives four, the empty path standing for the root node
// itself.
std::vector<std::string> SplitBars(const std::string& line) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const auto bar = line.find('|', start);
        parts.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return parts;
        start = bar + 1;
    }
}

void Pose(Node& node, TrackProperty property, float value) {
    switch (property) {
        case TrackProperty::PositionX:
        case TrackProperty::PositionY: {
            // Reads the whole vector and changes one component, so separate x and y tracks do not
            // overwrite each other.
            Vec3 p = node.LocalPosition();
            (property == TrackProperty::PositionX ? p.x : p.y) = value;
            node.SetLocalPosition(p);
            break;
        }
        case TrackProperty::ScaleX:
        case TrackProperty::ScaleY:
        case TrackProperty::Scale: {
            Vec3 s = node.LocalScale();
            if (property != TrackProperty::ScaleY) s.x = value;
            if (property != TrackProperty::ScaleX) s.y = value;
            node.SetLocalScale(s);
            break;
        }
        case TrackProperty::RotationZ: {
            Vec3 e = node.LocalEulerAngles();
            e.z = value;
            node.SetLocalEulerAngles(e);
            break;
        }
        case TrackProperty::Alpha:
            // A sprite renderer takes precedence over a graphic on the same node; with neither,
            // the value is dropped.
            if (auto* sprite = node.GetComponent<SpriteRenderer>()) sprite->color.a = value;
            else if (auto* graphic = node.GetComponent<ui::Graphic>()) graphic->SetAlpha(value);
            break;
        case TrackProperty::Active:
            if (node.ActiveSelf() != (value >= 0.5f)) node.SetActive(value >= 0.5f);
            break;
    }
}

// The clip's entry in a list of clips and their tracks.
template <class Clips>
auto FindClip(Clips& clips, const std::string& clip) {
    return std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c.clip == clip; });
}

}  // namespace

// Holds the first value before the keys and the last one after them. Between "0:0" and "2:10",
// time 0.5 gives 0 + 10 * 0.5 / 2 = 2.5, or 0 when stepped.
float EvaluateKeys(const std::vector<TrackKey>& keys, float time, bool stepped) {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The early returns above guarantee a key on both sides of time, so next is neither begin nor
    // end and next - 1 is valid.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const TrackKey& k) { return t < k.time; });
    const TrackKey& b = *next;
    const TrackKey& a = *(next - 1);
    if (stepped || b.time <= a.time) return a.value;
    return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
}

// With length 2, a played time of 4.5 gives 0.5 when looping and 2 when not. Exactly 2 wraps to 0
// in a loop, while a clip that does not loop holds its end.
float ClipTime(float played, float length, bool loop) {
    if (length <= 0) return 0;
    if (!loop) return std::clamp(played, 0.f, length);
    if (played < 0) return 0;
    return std::fmod(played, length);
}

void KeyTracks::Load(const std::vector<std::string>& lines, const std::string& owner) {
    owner_ = owner;
    tracks_.clear();
    for (const std::string& line : lines) {
        const auto parts = SplitBars(line);
        Track t;
        if (parts.size() != 4 || parts[0].empty()) {
            Log::Warning("Clip track of " + owner + " is not \"clip|path|property|keys\": " + line);
            continue;
        }
        if (!ParseProperty(parts[2], t.property)) {
            Log::Warning("Clip track of " + owner + " has an unknown property: " + line);
            continue;
        }
        if (!ParseKeys(parts[3], t.keys)) {
            Log::Warning("Clip track of " + owner + " has no keys or keys out of order: " + line);
            continue;
        }
        t.clip = parts[0];
        t.path = parts[1];
        tracks_.push_back(std::move(t));
    }
    // The old groups and lastClip_ refer to the previous tracks, so both are reset before
    // regrouping.
    clips_.clear();
    lastClip_ = 0;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        auto it = FindClip(clips_, tracks_[i].clip);
        if (it == clips_.end()) it = clips_.insert(clips_.end(), ClipTracks{tracks_[i].clip, {}});
        // Indexes keep the order of the lines, so when two tracks of a clip set the same property
        // of a node, the later line wins.
        it->tracks.push_back(i);
    }
}

bool KeyTracks::HasClip(const std::string& clip) const {
    return FindClip(clips_, clip) != clips_.end();
}

void KeyTracks::Apply(Node& root, const std::string& clip, float time) {
    // Remembers the last clip, so playing one clip frame after frame skips the search. An unknown
    // clip returns with the nodes left as they are.
    if (lastClip_ >= clips_.size() || clips_[lastClip_].clip != clip) {
        auto it = FindClip(clips_, clip);
        if (it == clips_.end()) return;
        lastClip_ = static_cast<size_t>(it - clips_.begin());
    }
    for (const size_t index : clips_[lastClip_].tracks) {
        Track& t = tracks_[index];
        // A target stays cached while it is alive, even if a later call passes another root, so
        // one KeyTracks should serve a single root.
        Node* node = t.target.Get();
        if (!node) {
            node = t.path.empty() ? &root : root.Find(t.path);
            if (!node) {
                // Warns once per track, but the search is repeated on each call, so a node added
                // later is still found.
                if (!std::exchange(t.warned, true))
                    Log::Warning("Clip track of " + owner_ + " finds no node at \"" + t.path + "\"");
                continue;
            }
            t.target = node;
        }
        // Active is stepped because Pose switches at 0.5: with "0:1 2:0" interpolation would turn
        // the node off just after time 1 rather than at 2.
        Pose(*node, t.property, EvaluateKeys(t.keys, time, t.property == TrackProperty::Active));
    }
}

}  // namespace engine
