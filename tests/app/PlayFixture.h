#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "app/ScriptedPlayer.h"
#include "level/LevelRule.h"
#include "level/MatchClickRule.h"
#include "level/SessionInfo.h"
#include "support/BundleFixture.h"

namespace playtest {

using Json = nlohmann::ordered_json;

// The game's own content booted as it ships, the stored profile started and the level scene "Game"
// registered; levels are entered through the level manager.
class PlayTest : public testsupport::BundleTest {
protected:
    void SetUp() override;

    // Enters a level file's design through the level manager and steps until play has begun.
    bool EnterDesign(const Json& level);
    bool EnterLevel(int number);
    // The real home scene, the scene loader behind its cover and the UI root, as the game has them.
    void UseHomeScene();
    bool StepUntilInput();
    // Steps until the session waits for a move (or the frames run out).
    bool StepUntilWait(int maxFrames = 1200);
    // Plays with the scripted player until the level ends or the frames run out.
    ScriptedPlayer::Outcome PlayOut(int maxFrames = 60 * 600);
    // A tap on the cell through the board's input: pressed for one frame, then released.
    void Tap(int x, int y);

    SessionInfo* Session() { return SessionInfo::current(); }
    MatchClickRule* Rule() {
        return Session() ? dynamic_cast<MatchClickRule*>(Session()->rule.Get()) : nullptr;
    }

    ScriptedPlayer player;
};

// A level of fixed colours, rows from the top ("RGBY" letters), a generator on every top cell.
Json FixedLevel(const std::vector<std::string>& rowsFromTop, int colours, int moves, Json goals = Json::array());
// A colour goal: (file colour name, count) pairs.
Json ColorGoal(const std::vector<std::pair<std::string, int>>& colours);

}  // namespace playtest
