/*
 * Checks the weighted random choice of new pieces, from a colour group through its extra entry to
 * element and layer groups. Groups are filled by hand, prepared with Init against the selected
 * level's colour count, and then drawn from. Init turns weights into cumulated shares, so it must
 * run before a draw. Probabilities are measured as the share of each result over thousands of
 * seeded draws.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "board/ElementGroup.h"
#include "board/GeneratorGroup.h"
#include "board/IGeneratorGroup.h"
#include "board/LevelDesign.h"
#include "engine/Random.h"
#include "support/EngineFixture.h"

using Vexmor::GameCore::ItemColor;

namespace {

class Generation : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes the sampled shares the same on each run.
        engine::Random::Seed(11);
        LevelDesign::selected = std::make_shared<LevelDesign>();
        LevelDesign::selected->colorCount = 3;
    }
    static std::shared_ptr<GeneratorGroup> Group(std::vector<ItemColor> keys, std::vector<std::int32_t> values) {
        auto g = std::make_shared<GeneratorGroup>();
        g->keys = std::move(keys);
        g->values = std::move(values);
        return g;
    }
    template <class Draw>
    static std::map<std::int32_t, double> Shares(int draws, Draw&& draw) {
        std::map<std::int32_t, double> counts;
        // Each draw adds its fraction, so the entries sum to 1 and read directly as probabilities.
        // A result that never came up has no entry, which the contains checks rely on.
        for (int i = 0; i < draws; ++i) counts[draw()] += 1.0 / draws;
        return counts;
    }
};

constexpr auto R = ItemColor::Red, G = ItemColor::Green, B = ItemColor::Blue, Y = ItemColor::Yellow;

}  // namespace

TEST_F(Generation, GroupsAlignWithTheLevelsColours) {
    auto four = Group({R, G, B, Y}, {10, 10, 10, 10});
    four->Init();
    EXPECT_EQ(four->keys, (std::vector<ItemColor>{R, G, B})) << "cut by position";
    EXPECT_NEAR(four->ColorRatio[R], 1.0f / 3, 1e-6);
    EXPECT_NEAR(four->ColorRatio[G], 2.0f / 3, 1e-6);
    EXPECT_NEAR(four->ColorRatio[B], 1.0f, 1e-6);
    EXPECT_FALSE(four->ColorRatio.contains(Y));

    // The level has three colours but the group names only blue, so red and green are appended
    // with weight 10. The total is 50 and the running shares in colour order are 10/50, 20/50 and
    // 50/50.
    auto blue = Group({B}, {30});
    blue->Init();
    EXPECT_EQ(blue->keys, (std::vector<ItemColor>{B, R, G}));
    EXPECT_EQ(blue->values, (std::vector<std::int32_t>{30, 10, 10}));
    EXPECT_NEAR(blue->ColorRatio[R], 0.2f, 1e-6) << "cumulated in colour order";
    EXPECT_NEAR(blue->ColorRatio[G], 0.4f, 1e-6);
    EXPECT_NEAR(blue->ColorRatio[B], 1.0f, 1e-6);
    blue->Init();
    EXPECT_EQ(blue->weight, 50) << "prepared once";
}

TEST_F(Generation, ColoursFollowTheWeights) {
    auto blue = Group({B}, {30});
    blue->Init();
    auto shares = Shares(6000, [&] { return static_cast<std::int32_t>(blue->GenerateItemColor()); });
    // With 6000 draws the standard deviation of a share of 0.2 or 0.6 is about 0.006, so 0.025
    // leaves some four deviations of room.
    EXPECT_NEAR(shares[0], 0.2, 0.025);
    EXPECT_NEAR(shares[1], 0.2, 0.025);
    EXPECT_NEAR(shares[2], 0.6, 0.025);
    std::int32_t total = 0;
    auto codes = Shares(6000, [&] { return blue->GenerateSingle(total, true); });
    // A colour code is 21000 plus the colour's number, so blue, number 2, is 21002.
    EXPECT_NEAR(codes[21002], 0.6, 0.025);
    EXPECT_EQ(codes.size(), 3u);
    EXPECT_EQ(total, 0);
    EXPECT_TRUE(blue->Generate(0, total).empty());
    EXPECT_EQ(blue->Generate(7, total).size(), 7u);
}

TEST_F(Generation, TheExtraEntryTakesItsShareWhileTheBudgetLasts) {
    LevelDesign::selected->generatorExtension = GeneratorExtension(30, 100, 10, 2);
    auto g = Group({R, G, B}, {10, 10, 10});
    auto extra = std::make_shared<EleInnerWeightGroup>(22);
    extra->_ExtWeight = 10;
    g->ExtGroup = extra;
    g->Init();
    EXPECT_EQ(extra->elementId, 30) << "the level's extension element";
    std::int32_t total = 0;
    auto shares = Shares(8000, [&] { return g->GenerateSingle(total, true); });
    // The extra weight 10 joins the colours' 30, and 10/40 gives the quarter.
    EXPECT_NEAR(shares[30], 0.25, 0.025);
    // The total rises by one for each extra piece drawn, so it matches the measured share exactly
    // and not just statistically.
    EXPECT_NEAR(total / 8000.0, shares[30], 1e-9);

    LevelDesign::selected->generatorExtension.amount = 0;
    auto later = Shares(2000, [&] { return g->GenerateSingle(total, true); });
    EXPECT_FALSE(later.contains(30));
    auto unwanted = Shares(2000, [&] {
        // The budget is refilled before each draw, so the false flag is the one reason left for
        // the extra element to stay away.
        LevelDesign::selected->generatorExtension.amount = 5;
        return g->GenerateSingle(total, false);
    });
    EXPECT_FALSE(unwanted.contains(30));
}

TEST_F(Generation, ExtraEntriesWithoutAnElementAreDroppedButCounted) {
    LevelDesign::selected->generatorExtension = GeneratorExtension(-1, 100, 10, 2);
    auto g = Group({R, G, B}, {10, 10, 10});
    auto extra = std::make_shared<EleInnerWeightGroup>(22);
    extra->_ExtWeight = 30;
    g->ExtGroup = extra;
    g->Init();
    std::int32_t total = 0;
    // Extra and colours weigh 30 each, so about one dropped draw is expected per kept one.
    // Generate draws on until it holds 200 pieces, and the dropped draws still raise the total.
    auto list = g->Generate(200, total);
    EXPECT_EQ(list.size(), 200u);
    for (std::int32_t code : list) EXPECT_GT(code, 21000 - 1);
    EXPECT_GT(total, 100) << "about half the draws fell in the extra share";
}

TEST_F(Generation, AGroupWithoutAUsableColourNeverHangs) {
    // Two level colours match the two given, so Init adds no third colour with a weight. The sum
    // stays 0 and the draws must return their fallbacks.
    LevelDesign::selected->colorCount = 2;
    auto g = Group({R, G}, {0, 0});
    g->Init();
    std::int32_t total = 0;
    EXPECT_EQ(g->GenerateSingle(total, true), 21000);
    EXPECT_EQ(g->Generate(3, total).size(), 3u);
    EXPECT_EQ(g->GenerateItemColor(), ItemColor::Unknown);
}

TEST_F(Generation, ElementGroupsPickByWeight) {
    ElementGroup group;
    auto first = std::make_shared<EleInnerWeightGroup>(22);
    first->_ExtWeight = 1;
    auto second = std::make_shared<EleColorWeightGroup>(26);
    second->_ExtWeight = 3;
    second->keys = {R, G, B};
    second->values = {0, 10, 0};
    group.elements = {first, second};
    group.Init();
    ASSERT_EQ(group.randomElement.size(), 2u);
    // Weights 1 and 3 give the running shares 1/4 and 4/4.
    EXPECT_FLOAT_EQ(group.randomElement[0].first, 0.25f);
    EXPECT_FLOAT_EQ(group.randomElement[1].first, 1.0f);
    auto shares = Shares(6000, [&] { return group.GenerateSinagle(); });
    EXPECT_NEAR(shares[22], 0.25, 0.025);
    // In the second entry green alone has a weight, so its code is always 26000 + 1.
    EXPECT_NEAR(shares[26001], 0.75, 0.025) << "the colour entry draws its own colour";
    EXPECT_EQ(group.GeneratorGroup() == first || group.GeneratorGroup() == second, true);

    ElementGroup zero;
    auto none = std::make_shared<EleInnerWeightGroup>(22);
    zero.elements = {none};
    zero.Init();
    EXPECT_TRUE(zero.isInit);
    // A group with entries but no weight counts as prepared and falls back to 21001. A group
    // without entries stays unprepared.
    EXPECT_EQ(zero.GenerateSinagle(), 21001);
    ElementGroup empty;
    empty.Init();
    EXPECT_FALSE(empty.isInit);
}

TEST_F(Generation, LayerWeightsOpenOrClose) {
    EleLayerWeightGroup layers(31);
    layers.openWeight = 1;
    layers.closeWeight = 3;
    auto shares = Shares(6000, [&] { return layers.GetLayerWeight(); });
    EXPECT_NEAR(shares[1], 0.25, 0.025);
    EXPECT_NEAR(shares[0], 0.75, 0.025);
    layers.openWeight = layers.closeWeight = 0;
    // With both weights 0 there is nothing to choose between, and -1 tells the caller so, distinct
    // from 1 for open and 0 for closed.
    EXPECT_EQ(layers.GetLayerWeight(), -1);
}
