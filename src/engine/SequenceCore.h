#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/TweenCore.h"

namespace engine {

// A timeline of tweens and calls. It drives its tweens itself; they read their start values when
// the timeline reaches them. Its own ease (linear unless set) warps the whole timeline.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { SetInitialEase(Ease::Linear); }

    // Each refuses (with a warning) once the sequence has started, or a tween that is not fresh.
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool AppendWait(double seconds);
    bool PrependWait(double seconds);
    bool AppendCall(std::function<void()> fn);
    bool InsertCall(double at, std::function<void()> fn);

    void Kill(bool complete = false) override;
    void ForEachChild(const std::function<void(TweenCore&)>& fn) override;

protected:
    void Show(int loop, double local, bool callbacks) override;
    void Rewound() override;

private:
    struct Item {
        double at = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> call;
    };

    bool Editable() const;
    static std::array<double, 3> Edges(const Item& item);
    double Snap(double s) const;
    bool Place(double at, const std::shared_ptr<TweenCore>& tween);
    void Forward(double from, double to, bool callbacks);
    void Backward(double to);
    void Drive(TweenCore& tween, double local, bool forward, bool callbacks);

    std::vector<Item> items_;
    double lastStart_ = 0;  // where Join places a tween
    double cursor_ = -1;    // timeline position last shown; below 0 before the start
    int cursorLoop_ = -1;
};

}  // namespace engine
