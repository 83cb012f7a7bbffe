#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmor::GameCore {
class Slot;
}

// Plays the running level by itself through the board's input: each time the level waits for a move it
// taps a cell of the largest group, and it gives up on the fail panel. What a level designer runs on a
// new level, and what the tests and the benchmark play with.
class ScriptedPlayer final {
public:
    enum class Outcome { Playing, Won, Lost };

    // The largest group of plain chips on the board (the first found among equals), or empty.
    static std::vector<Vexmor::GameCore::Slot*> LargestGroup();

    // Only watches: the autopilot taps, this keeps the figures and gives up on the fail panel.
    explicit ScriptedPlayer(bool watchOnly = false) : watchOnly_(watchOnly) {}

    // Call once a frame, before the engine's step.
    void Step();
    Outcome outcome() const { return outcome_; }
    std::int32_t movesUsed() const { return movesUsed_; }
    std::int32_t movesTotal() const { return movesTotal_; }
    std::int32_t score() const { return score_; }
    int taps() const { return taps_; }
    // Rockets, bombs and colour bombs made by taps so far.
    std::int32_t specialsMade() const { return specialsMade_; }
    bool sessionStarted() const { return started_; }
    static const char* OutcomeName(Outcome outcome);

private:
    bool watchOnly_ = false;
    Outcome outcome_ = Outcome::Playing;
    std::int32_t specialsMade_ = 0;
    std::int32_t movesUsed_ = 0;
    std::int32_t movesTotal_ = 0;
    std::int32_t score_ = 0;
    int taps_ = 0;
    bool started_ = false;
    bool pressed_ = false;
    std::int32_t tappedAtMoves_ = -1;
    int framesSinceTap_ = 0;
};
