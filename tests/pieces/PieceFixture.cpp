/*
 * Builds the small world the piece tests run in: effect and sound tables, effect and bomb
 * templates, and a board of chips that record their hits. ExtraContent supplies the data, SetUp
 * and TearDown keep static state from passing between tests, and Board lays out the cells. Tests
 * then step time with RunUntilSettled and read the hits back with HitCells.
 */
#include "pieces/PieceFixture.h"

#include "engine/ComponentRegistry.h"
#include "pieces/PieceComponents.h"

namespace piecetest {

namespace {
const char* kEffectRows = R"([
  {"Id": 12, "effectName": "Effect_Bomb", "Sound_ID": 100412},
  {"Id": 13, "effectName": "Effect_RocketTrail", "Sound_ID": 100413},
  {"Id": 43, "effectName": "Effect_RocketTrailV", "Sound_ID": 100443}
])";
const char* kBurst =
    R"({"root": {"children": [{"name": "lizi", "components": [{"type": "ParticleSystem"}]}]}})";
const char* kTrail = R"({"root": {"children": [{"name": "trail", "components": [{"type": "TrailRenderer"}]},
  {"name": "lizi", "components": [{"type": "ParticleSystem"}]}]}})";
const char* kGrayBomb = R"({"name": "GrayBomb", "root": {"components": [{"type": "GrayBomb"}],
  "children": [{"name": "Icon", "children": [{"name": "RealIcon", "components": [{"type": "SpriteRenderer"}]}]}]}})";
const char* kRocket = R"({"name": "HorVGrayBomb", "root": {
  "components": [{"type": "HorVCrossGrayBomb", "fields": {"icons": ["Texture/Chips/rocket_h", "Texture/Chips/rocket_v"],
    "destroyCompleteEffectName": "trail"}}],
  "children": [{"name": "Icon", "children": [{"name": "RealIcon", "components": [{"type": "SpriteRenderer"}]}]},
    {"name": "HObject"}, {"name": "VObject"}]}})";
// A std::string, so that a file name can be appended with +.
const std::string kEffects = "Export/Match3Submodule/Export/Match/LevelPrefabs/MatchEffect/";
const std::string kFeatures = "Export/Match3Submodule/Export/Match/LevelPrefabs/Feature/";
}  // namespace

void PieceTest::ExtraContent() {
    RegisterPieceComponents();
    engine::ComponentRegistry::Register<RecordingChip>("RecordingChip");
    // The same folder as kEffects, without the leading "Export/" and the closing slash; the two
    // have to change together.
    extraBundles_.push_back("Match3Submodule/Export/Match/LevelPrefabs/MatchEffect");
    WriteContent("Export/Table/EffectAndSound.json", kEffectRows);
    // These ids are the Sound_ID values of the effect rows; an id changed in one table only would
    // break the link.
    WriteContent("Export/Table/Sounds.json", R"([{"Id": 100412, "Sound_Res": "Audio/Sfx/bomb_blast"},
      {"Id": 100413, "Sound_Res": "Audio/Sfx/rocket_trail"}, {"Id": 100443, "Sound_Res": "Audio/Sfx/rocket_trail"}])");
    WriteContent(kEffects + "Effect_Bomb.tpl", kBurst);
    WriteContent(kEffects + "Effect_RocketTrail.tpl", kTrail);
    WriteContent(kEffects + "Effect_RocketTrailV.tpl", kTrail);
    WriteContent(kFeatures + "GrayBomb.tpl", kGrayBomb);
    WriteContent(kFeatures + "HorVGrayBomb.tpl", kRocket);
}

void PieceTest::SetUp() {
    BoardTest::SetUp();
    session.boostEffects = 0;
    // The list is static and shared by all tests, so each one has to start with it empty.
    RecordingChip::hits.clear();
}

void PieceTest::TearDown() {
    // Slots and content sit in static lists that outlive a test. They are emptied before the base
    // teardown, so the next test finds no leftovers.
    Slot::ReleaseAll();
    ILiveContent::Clear();
    ISlotContent::Clear();
    Slot::all.Clear();
    Slot::allActive.Clear();
    RecordingChip::hits.clear();
    BoardTest::TearDown();
}

void PieceTest::Board(int w, int h, const std::vector<int2>& holes) {
    std::vector<int2> cells;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::find(holes.begin(), holes.end(), int2(x, y)) == holes.end()) cells.emplace_back(x, y);
    // The area covers the full rectangle even with holes: 5 x 5 with one hole has 24 cells in an
    // area of 25.
    session.design = session.active = area{{0, 0}, {w, h}};
    // The slots must exist before the loop below can look them up and fill them.
    Grid(cells);
    for (const int2& at : cells) Put<RecordingChip>(At(at.x, at.y));
}

std::vector<int2> PieceTest::HitCells() {
    std::vector<int2> out;
    // A cell hit twice appears twice.
    for (const auto& hit : RecordingChip::hits) out.push_back(hit.at);
    return out;
}

double PieceTest::RunUntilSettled(double dt, double max) {
    double spent = 0;
    // One frame always runs, even if nothing is pending, so the result is at least dt.
    StepFrames(1, dt);
    spent += dt;
    // Running out of time is not reported as a failure; the caller sees it only from a result of
    // about max or more.
    while (!ISlotContent::gravityLockers.empty() && spent < max) {
        StepFrames(1, dt);
        spent += dt;
    }
    return spent;
}

}  // namespace piecetest
