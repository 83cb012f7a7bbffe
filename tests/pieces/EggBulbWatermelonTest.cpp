#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "board/SimpleChip.h"
#include "assets/Res.h"
#include "engine/AudioPlayer.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "pieces/BlockerFixture.h"
#include "pieces/BoxHoney.h"
#include "pieces/EggBulbWatermelon.h"
#include "ui/SoundPlay.h"

namespace playtest {
namespace {

using namespace Vexmor::GameCore;

// Rows from the top: nothing but the pieces' rows is a group, and the pieces wait on the bottom row,
// each under a red pair, with the bottom-left chip of each gap between them.
std::vector<std::string> PairsBoard(int w, int h) {
    std::vector<std::string> rows;
    for (int y = h - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < w; ++x)
            row += (x % 2 == 0 && (y == 1 || y == 2)) ? 'R' : ((x + y) % 2 == 0 ? 'B' : 'Y');
        rows.push_back(row);
    }
    return rows;
}

// The six pieces, one per even column of the bottom row.
const std::vector<Piece> kSix = {{"Egg", 0, 0, 2},   {"Bulb", 2, 0, 2},   {"Watermelon", 4, 0, 2},
                                 {"Box", 6, 0, 2},   {"HoneyPot", 8, 0},  {"Honey", 10, 0}};
const std::vector<int> kColumns = {0, 2, 4, 6, 8, 10};

class BlockerSourcesTest : public BlockerTest {
protected:
    void EnterWith(const std::vector<Piece>& extra) {
        std::vector<Piece> all = kSix;
        all.insert(all.end(), extra.begin(), extra.end());
        EnterBoard(WithPieces(FixedLevel(PairsBoard(11, 6), 4, 30, Json::array({ColorGoal({{"Green", 90}})})), all));
    }
    std::vector<Piece> Above(const std::string& kind) {
        std::vector<Piece> out;
        for (int x : kColumns) out.push_back({kind, x, 1});
        return out;
    }
};

TEST_F(BlockerSourcesTest, EachSourceTakesOneLayerOrBreaksThePieceOnce) {
    struct Case {
        const char* source;
        std::vector<Piece> extra;
        // Acts on the piece of column x; a source that reaches every piece acts once, at column -1.
        std::function<void(int x)> act;
        bool once;
        bool eggTakesRed;
    };
    auto tap = [this](int x) { ASSERT_TRUE(TapAndSettle(x, 1)); };
    auto aim = [this](const char* booster, int y) {
        return [this, booster, y](int x) { AimAndSettle(booster, x < 0 ? 0 : x, y); };
    };
    const Case cases[] = {
        {"a match next to it", {}, tap, false, true},
        {"a rocket", Above("HorVGrayBomb"), tap, false, false},
        {"a bomb", Above("GrayBomb"), tap, false, false},
        {"a colour bomb's red chips", {{"DiscoBomb", 1, 5, 0, "Red"}},
         [this](int) { ASSERT_TRUE(TapAndSettle(1, 5)); }, true, true},
        {"the hammer", {}, aim("HammerBooster", 0), false, false},
        {"the row booster", {}, aim("CropperBooster", 0), true, false},
        {"the column booster", {}, aim("WeightBooster", 0), false, false},
        {"the 3 x 3 booster", {}, aim("TntBooster", 0), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        TearDown();
        SetUp();
        EnterWith(c.extra);
        const ItemColor red = *Session()->colorMask.Find(ItemColor::Red);
        if (c.once)
            c.act(-1);
        else
            for (int x : kColumns) c.act(x);

        auto* egg = Get<Egg>(0, 0);
        ASSERT_NE(egg, nullptr);
        EXPECT_EQ(egg->layer(), 1);
        if (c.eggTakesRed) {
            EXPECT_EQ(egg->eggColor, red);
        } else {
            const std::vector<ItemColor> colours = Session()->maskColors();
            EXPECT_NE(std::ranges::find(colours, egg->eggColor), colours.end()) << "a colour of the session";
        }
        for (auto [x, layered] : {std::pair<int, ILayered*>{2, Get<Bulb>(2, 0)}, {4, Get<Watermelon>(4, 0)},
                                  {6, Get<Box>(6, 0)}}) {
            ASSERT_NE(layered, nullptr) << "column " << x;
            EXPECT_EQ(layered->layer(), 1) << "column " << x;
        }
        EXPECT_NE(Get<Honey>(8, 0), nullptr) << "the pot left honey";
        EXPECT_EQ(At(8, 0)->chip(), nullptr);
        EXPECT_EQ(Get<Honey>(10, 0), nullptr) << "the honey broke";
    }
}

// Every picture the pieces show is drawn and shipped, the egg's colours too.
TEST_F(BlockerSourcesTest, ThePiecesPicturesShip) {
    for (const char* name : {"Egg", "Bulb", "Watermelon", "Box", "HoneyPot", "Honey"}) {
        SCOPED_TRACE(name);
        auto* node = Framework::Asset::Res::LoadResource<engine::Node>(
            std::string("Match3Submodule/Export/Match/LevelPrefabs/Feature/") + name, false);
        ASSERT_NE(node, nullptr);
        std::vector<std::string> sprites;
        for (auto* renderer : node->GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (!renderer->sprite.empty()) sprites.push_back(renderer->sprite);
        if (auto* egg = node->GetComponent<Egg>()) sprites.insert(sprites.end(), egg->colorList.begin(), egg->colorList.end());
        EXPECT_FALSE(sprites.empty());
        for (const auto& sprite : sprites)
            EXPECT_NE(Framework::Asset::Res::LoadResource<engine::Sprite>(sprite, true), nullptr) << sprite;
        engine::Node::Destroy(node);
    }
}

// A piece that comes back from the pool after a life starts as a new one.
TEST_F(BlockerSourcesTest, APieceMadeAgainStartsClean) {
    EnterWith({});
    ASSERT_TRUE(TapAndSettle(0, 1));
    auto* egg = Get<Egg>(0, 0);
    ASSERT_NE(egg, nullptr);
    ASSERT_NE(egg->eggColor, ItemColor::Unknown);
    egg->alreadySub = true;
    auto* box = Get<Box>(6, 0);
    box->alreadySubLayer = true;
    engine::Node* eggNode = egg->GetNode();
    const auto* colourSprite = eggNode->Find(Egg::kColourSprite)->GetComponent<engine::SpriteRenderer>();
    egg->Kill();
    box->Kill();
    EXPECT_EQ(egg->eggColor, ItemColor::Unknown);
    EXPECT_FALSE(egg->alreadySub);
    EXPECT_EQ(egg->layer(), 0);
    EXPECT_EQ(colourSprite->sprite, "Texture/Pieces/egg_cracked") << "the template's look";
    EXPECT_FALSE(eggNode->Find("Icon/layers/box1")->ActiveSelf()) << "the template shows the whole egg";
    EXPECT_TRUE(eggNode->Find("Icon/layers/box2")->ActiveSelf());
    EXPECT_FALSE(box->alreadySubLayer);
    EXPECT_EQ(box->layer(), 0);
}

// The egg's colour rule over three moves, with its two cues.
TEST_F(BlockerTest, AnEggTakesTheColourOfItsFirstMatchAndBreaksOnlyUnderThatColour) {
    // Rows from the top; the egg stands at (3, 0) between a red pair on its left, a blue pair on its
    // right and a red pair above it.
    const std::vector<std::string> rows = {"GYGYGY", "YGYGYG", "GYGRGY", "YGYRBG", "GRRGBY"};
    EnterBoard(WithPieces(FixedLevel(rows, 4, 30, Json::array({ColorGoal({{"Green", 90}})})), {{"Egg", 3, 0, 2}}));
    auto* egg = Get<Egg>(3, 0);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->eggColor, ItemColor::Unknown);
    const ItemColor red = *Session()->colorMask.Find(ItemColor::Red);
    const std::string redName = [&] {
        std::string n(ItemColorUtils::Name(red));
        for (char& ch : n) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return n;
    }();

    bool cracked = false;
    ASSERT_TRUE(TapAndWatch(2, 0, [&] { cracked = cracked || HasChild(egg->GetNode(), "Effect_EggCrack"); }));
    EXPECT_EQ(egg->layer(), 1);
    EXPECT_EQ(egg->eggColor, red);
    EXPECT_TRUE(cracked) << "cue 28's effect under the egg";
    EXPECT_EQ(egg->GetNode()->Find(Egg::kColourSprite)->GetComponent<engine::SpriteRenderer>()->sprite,
              "Texture/Pieces/egg_cracked_" + redName);

    ASSERT_TRUE(TapAndSettle(4, 0));
    EXPECT_EQ(Get<Egg>(3, 0), egg) << "a blue match leaves a red egg alone";
    EXPECT_EQ(egg->layer(), 1);

    bool hatched = false;
    Slot* cell = At(3, 0);
    ASSERT_TRUE(TapAndWatch(3, 1, [&] { hatched = hatched || HasChild(cell->GetNode(), "Effect_EggHatch_" + redName); }));
    EXPECT_EQ(Get<Egg>(3, 0), nullptr) << "broken";
    EXPECT_TRUE(hatched) << "cue 29's effect in the egg's colour under its cell";
    EXPECT_FALSE(log_->ContainsSubstring("Can't find prafab:")) << "every cue has its effect";
}

// Three chips of one match around the piece take one layer; each later move with a match takes one
// more; the bulb flickers when one is left and the box plays its crack and break cues.
TEST_F(BlockerTest, AMatchAroundAPieceTakesOneLayerPerMove) {
    struct Case {
        const char* name;
        std::vector<std::string> sounds;  // clips heard over the three moves, in order
    };
    const Case cases[] = {
        {"Bulb", {"bulb_flicker", "bulb_break"}},
        {"Watermelon", {}},
        {"Box", {"box_crack", "box_crack", "box_break"}},
    };
    const std::vector<std::string> rows = {"GYGYG", "YGYGY", "GYGYG", "YGYGY", "GYGYG"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        EnterBoard(WithPieces(FixedLevel(rows, 4, 30, Json::array({ColorGoal({{"Green", 90}})})), {{c.name, 1, 0, 3}}));
        SoundPlay::Init();
        auto* headless = engine::AudioPlayer::Current().Headless();
        ASSERT_NE(headless, nullptr);
        headless->ClearCalls();
        ISlotContent* content = Get<ISlotContent>(1, 0);
        ASSERT_NE(content, nullptr);
        ILayered* piece = content->layered();
        ASSERT_NE(piece, nullptr);
        for (int move = 1; move <= 3; ++move) {
            ASSERT_TRUE(StepUntilInput()) << "the refill has landed";
            // A red group touching the piece on its left and top (and the box's right), walled in.
            for (auto [x, y, colour] : {std::tuple{0, 0, ItemColor::Red}, {0, 1, ItemColor::Red}, {1, 1, ItemColor::Red},
                                        {2, 1, ItemColor::Red}, {0, 2, ItemColor::Blue}, {1, 2, ItemColor::Blue},
                                        {2, 2, ItemColor::Blue}, {3, 1, ItemColor::Blue}, {2, 0, ItemColor::Blue}})
                if (auto* chip = dynamic_cast<SimpleChip*>(At(x, y)->chip())) ISlotContent::Repaint(chip, colour);
            const int before = Session()->GetMovesCount();
            ASSERT_TRUE(TapAndSettle(0, 0)) << "move " << move;
            ASSERT_EQ(Session()->GetMovesCount(), before - 1) << "move " << move;
            if (move < 3) {
                EXPECT_EQ(piece->layer(), 3 - move) << "move " << move;
            }
        }
        EXPECT_NE(Get<ISlotContent>(1, 0), content) << "broken at the third";
        std::vector<std::string> heard;
        for (const auto& call : headless->Calls())
            for (const char* clip : {"bulb_flicker", "bulb_break", "box_crack", "box_break"})
                if (call.clip.find(clip) != std::string::npos) heard.push_back(clip);
        EXPECT_EQ(heard, c.sounds);
    }
}

}  // namespace
}  // namespace playtest
