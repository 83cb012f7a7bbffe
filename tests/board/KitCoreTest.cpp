/*
 * Checks the small building blocks of the board code: coordinates, areas, sides, item colours,
 * JSON text, collection helpers, delays and node helpers. Many tests push a table of cases through
 * one function and stream the input into the assertion, so a failure names its row. Plain value
 * checks need no set-up, while those that use the random generator, frames, the wall clock or
 * nodes run on the engine fixture. Expected values are exact, down to error texts and the results
 * for null, empty and out-of-range input, because other code relies on those edge results.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/DelayedAccess.h"
#include "board/ItemColor.h"
#include "board/RealColors.h"
#include "board/Utils.h"
#include "board/WaitWithDelay.h"
#include "board/area.h"
#include "board/int2.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/WallClock.h"
#include "support/EngineFixture.h"

using namespace Vexmor::GameCore;

namespace {

// Adds no behaviour; it is a concrete component type that a node can carry, so that a routine has
// something to run on.
class Host final : public engine::Component {};

}  // namespace

// ---- int2 ----

TEST(KitCoreInt2, ParseFindsTheFirstCoordinateAnywhereInTheText) {
    struct Case {
        const char* text;
        int2 expected;
    };
    // The form is an opening bracket directly followed by a number, a comma, optional white space,
    // a number and a closing bracket; text around it is ignored. In "((7, 8)" the match begins at
    // the second bracket. In "( 1, 2)(9, 9)" the space after the first bracket breaks the form, so
    // the search moves on and yields (9, 9).
    const Case cases[] = {
        {"(3, 4)", {3, 4}},
        {"(3,4)", {3, 4}},
        {"(3,   -4)", {3, -4}},
        {"\"(3, 4)\"", {3, 4}},
        {"\"(3,4)\"", {3, 4}},
        {"\"(3,   -4)\"", {3, -4}},
        {"(3,\t\n-4)", {3, -4}},
        {"abc(1, 2)def(5, 6)", {1, 2}},
        {"((7, 8)", {7, 8}},
        {"( 1, 2)(9, 9)", {9, 9}},
        {"(-2147483648, 2147483647)", {INT_MIN, INT_MAX}},
    };
    for (const auto& c : cases) EXPECT_EQ(int2::Parse(c.text), c.expected) << c.text;
}

TEST(KitCoreInt2, ParseRefusesTextsWithoutTheForm) {
    // White space is accepted after the comma but not before it or after the bracket, and a plus
    // sign is not part of a number.
    for (const char* text : {"( 3, 4)", "(3 ,4)", "(3, 4", "3, 4)", "(3, +4)", "(3;4)", "(a, b)", "(, 4)", ""}) {
        // The message is checked as well as the type, hence the try block. Without ADD_FAILURE a
        // text that parsed by mistake would pass silently.
        try {
            int2::Parse(text);
            ADD_FAILURE() << text << " parsed";
        } catch (const FormatError& e) {
            EXPECT_EQ(e.what(), "Can't to parse \"" + std::string(text) +
                                    "\" to int2 format. It must have next format: (int,int)");
        }
    }
    // This text has the right form, but 2147483648 is one above INT_MAX. The failure comes from
    // the number's range, so callers of Parse have to expect std::out_of_range besides
    // FormatError.
    EXPECT_THROW(int2::Parse("(2147483648, 0)"), std::out_of_range);
}

TEST(KitCoreInt2, TextFormReadsBackAsAnEqualCoordinate) {
    EXPECT_EQ(int2(-2, 7).ToString(), "(-2, 7)");
    // The extreme values make sure that the sign and the full 32-bit range survive the trip
    // through text.
    for (int2 p : {int2(-2, 7), int2(0, 0), int2(INT_MIN, INT_MAX)}) EXPECT_EQ(int2::Parse(p.ToString()), p);
}

TEST(KitCoreInt2, EqualCoordinatesAreOneMapKey) {
    std::unordered_map<int2, std::string> cells;
    cells[int2(3, 4)] = "a";
    cells[int2(4, 3)] = "b";
    // The sum is (3, 4), which is already a key, so "c" replaces "a" and the map stays at two
    // entries. The swapped pair (4, 3) must remain a key of its own.
    cells[int2(1, 2) + int2(2, 2)] = "c";
    EXPECT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells.at(int2::Parse("(3, 4)")), "c");

    // The null coordinate of the kit is an empty optional.
    std::optional<int2> none, alsoNone, set = int2::zero;
    // Two empty optionals compare equal, and an empty one differs from a set one even when that
    // holds int2::zero. A missing coordinate therefore can't be mistaken for the cell (0, 0).
    EXPECT_TRUE(none == alsoNone);
    EXPECT_FALSE(none == set);
    EXPECT_TRUE(none != set);
}

TEST(KitCoreInt2, ArithmeticAndDistances) {
    EXPECT_EQ(int2(2, 3) + int2(-5, 1), int2(-3, 4));
    // Adding a side moves one cell that way: TopLeft is (-1, 1), so (2, 3) becomes (1, 4).
    // Side::Null adds nothing.
    EXPECT_EQ(int2(2, 3) + Side::TopLeft, int2(1, 4));
    EXPECT_EQ(int2(2, 3) + Side::Null, int2(2, 3));
    EXPECT_EQ(int2(2, -3) * 3, int2(6, -9));
    EXPECT_EQ(-2 * int2(2, -3), int2(-4, 6));

    struct Case {
        int2 a, b;
        int four, eight;
    };
    // The four-side distance adds the two axis differences, and the eight-side distance takes the
    // larger one because a diagonal step covers both axes. From (2, 5) to (-1, 1) the differences
    // are 3 and 4, giving 7 and 4.
    const Case cases[] = {{{0, 0}, {0, 0}, 0, 0}, {{0, 0}, {1, 1}, 2, 1}, {{2, 5}, {-1, 1}, 7, 4}, {{3, 0}, {3, -6}, 6, 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.FourSideDistanceTo(c.b), c.four) << c.a.ToString() << c.b.ToString();
        EXPECT_EQ(c.b.FourSideDistanceTo(c.a), c.four);
        EXPECT_EQ(c.a.EightSideDistanceTo(c.b), c.eight);
    }
}

TEST(KitCoreInt2, AreaBoundsAreInclusive) {
    // The second argument is a size, not a corner. A 9 x 9 area at the origin covers 0 to 8 on
    // both axes, so right() and up() are 8 and a coordinate of 9 lies outside.
    area board(int2(0, 0), int2(9, 9));
    EXPECT_EQ(board.width(), 9);
    EXPECT_EQ(board.right(), 8);
    EXPECT_EQ(board.up(), 8);
    EXPECT_TRUE(board.IsItInclude(int2(8, 8)));
    EXPECT_TRUE(board.IsItInclude(int2(0, 0)));
    for (int2 p : {int2(9, 0), int2(0, 9), int2(-1, 0), int2(0, -1)}) EXPECT_FALSE(board.IsItInclude(p)) << p.ToString();

    // With corner (2, 3), width 2 and height 1, the area holds just (2, 3) and (3, 3). This
    // catches a bounds check that forgets to add the corner.
    area shifted(int2(2, 3), int2(2, 1));
    EXPECT_TRUE(shifted.IsItInclude(int2(3, 3)));
    EXPECT_FALSE(shifted.IsItInclude(int2(3, 4)));
    EXPECT_FALSE(shifted.IsItInclude(int2(1, 3)));
}

// ---- sides ----

TEST(KitCoreSides, RotateAndMirrorStayOnTheEightSides) {
    struct Case {
        Side side;
        int steps;
        Side expected;
    };
    // A step is an eighth of a turn counter-clockwise, and the count wraps in both directions: 10
    // steps equal 2, so Top becomes Left, and -9 equals -1. INT_MIN is a multiple of 8 and returns
    // to the start, which also rules out negating the count. Null is placed one step before Right,
    // so zero steps turn it into BottomRight.
    const Case rotations[] = {
        {Side::BottomRight, 1, Side::Right}, {Side::Right, -1, Side::BottomRight}, {Side::Null, 0, Side::BottomRight},
        {Side::Top, 10, Side::Left},         {Side::Right, -9, Side::BottomRight}, {Side::Left, 8, Side::Left},
        {Side::Top, INT_MIN, Side::Top},
    };
    for (const auto& c : rotations)
        EXPECT_EQ(Utils::RotateSide(c.side, c.steps), c.expected) << static_cast<int>(c.side) << " by " << c.steps;

    EXPECT_EQ(Utils::MirrorSide(Side::TopLeft), Side::BottomRight);
    // Mirroring is half a turn, and Null again counts as BottomRight. A caller that wants Null to
    // stay Null has to test for it first.
    EXPECT_EQ(Utils::MirrorSide(Side::Null), Side::TopLeft);
    for (Side s : Utils::allSides) {
        EXPECT_EQ(Utils::MirrorSide(Utils::MirrorSide(s)), s);
        EXPECT_EQ(Utils::ToInt2(Utils::MirrorSide(s)), int2::zero + int2(-Utils::X(s), -Utils::Y(s)));
    }
}

TEST(KitCoreSides, UnitStepsAndStraightTest) {
    struct Case {
        Side side;
        int x, y;
        bool straight;
        // ToInt2 hands out a reference to a named constant, so the address is compared and not
        // just the value.
        const int2* shared;
    };
    // Null and a number past the eight sides both have no step, are not straight and share
    // int2::zero, so an invalid side leads to standing still.
    const Case cases[] = {
        {Side::Right, 1, 0, true, &int2::right},         {Side::TopRight, 1, 1, false, &int2::upRight},
        {Side::Top, 0, 1, true, &int2::up},              {Side::TopLeft, -1, 1, false, &int2::upLeft},
        {Side::Left, -1, 0, true, &int2::left},          {Side::BottomLeft, -1, -1, false, &int2::downLeft},
        {Side::Bottom, 0, -1, true, &int2::down},        {Side::BottomRight, 1, -1, false, &int2::downRight},
        {Side::Null, 0, 0, false, &int2::zero},          {static_cast<Side>(8), 0, 0, false, &int2::zero},
    };
    for (const auto& c : cases) {
        int v = static_cast<int>(c.side);
        EXPECT_EQ(Utils::X(c.side), c.x) << v;
        EXPECT_EQ(Utils::Y(c.side), c.y) << v;
        EXPECT_EQ(Utils::IsStraight(c.side), c.straight) << v;
        EXPECT_EQ(&Utils::ToInt2(c.side), c.shared) << v << ": the shared constant itself";
    }
    // The order inside these lists is part of the contract: both run counter-clockwise, one from
    // Right and the other from TopRight.
    EXPECT_EQ(std::vector<Side>(Utils::straightSides.begin(), Utils::straightSides.end()),
              (std::vector<Side>{Side::Right, Side::Top, Side::Left, Side::Bottom}));
    EXPECT_EQ(std::vector<Side>(Utils::slantedSides.begin(), Utils::slantedSides.end()),
              (std::vector<Side>{Side::TopRight, Side::TopLeft, Side::BottomLeft, Side::BottomRight}));
    // A side's numeric value is its index in allSides, so reordering either the enum or the list
    // alone breaks this.
    for (size_t i = 0; i < Utils::allSides.size(); ++i) EXPECT_EQ(static_cast<size_t>(Utils::allSides[i]), i);
    // Angles grow by 45 degrees per step from Right; BottomLeft is five steps on, 5 * 45 = 225.
    EXPECT_EQ(Utils::ToAngle(Side::BottomLeft), 225.0f);
    EXPECT_EQ(Utils::ToAngle(Side::Null), 0.0f);
}

// ---- colours ----

TEST(KitCoreColors, MatchingRules) {
    using C = ItemColor;
    struct Case {
        C a, b;
        bool match;
    };
    // Matching is not plain equality. Universal matches itself and real colours, while Unknown and
    // Uncolored don't match even themselves, and Universal can't rescue them.
    const Case cases[] = {
        {C::Red, C::Red, true},           {C::Red, C::Green, false},         {C::Universal, C::Universal, true},
        {C::Universal, C::Orange, true},  {C::Blue, C::Universal, true},     {C::Unknown, C::Unknown, false},
        {C::Uncolored, C::Uncolored, false}, {C::Universal, C::Unknown, false}, {C::Uncolored, C::Universal, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ItemColorUtils::IsMatchWith(c.a, c.b), c.match)
            << ItemColorUtils::Name(c.a) << " with " << ItemColorUtils::Name(c.b);

    // Unknown counts as coloured although it matches nothing, so IsColored can't stand in for a
    // matching test.
    EXPECT_TRUE(ItemColorUtils::IsColored(C::Unknown));
    EXPECT_TRUE(ItemColorUtils::IsColored(C::Orange));
    EXPECT_FALSE(ItemColorUtils::IsColored(C::Uncolored));
    EXPECT_FALSE(ItemColorUtils::IsColored(C::Universal));
    // A value below the enum's range must be rejected too, which needs a lower bound in the range
    // checks.
    EXPECT_FALSE(ItemColorUtils::IsPhysicalColor(static_cast<C>(-1)));
    EXPECT_FALSE(ItemColorUtils::IsMatchableColor(static_cast<C>(-1)));
}

TEST(KitCoreColors, NamesReadBackAndOnlyMembersAreAccepted) {
    for (ItemColor c : ItemColorUtils::allColors) {
        EXPECT_EQ(ItemColorUtils::FromName(ItemColorUtils::Name(c)), c);
        EXPECT_EQ(ItemColorUtils::FromName(std::to_string(static_cast<int>(c))), c);
    }
    // Names are case-sensitive and not trimmed. Numeric text has to be the whole-number value of a
    // member, so "6" and "1.0" both fail.
    for (const char* text : {"red", "Pink", "", "6", "-1", "1.0", " Red"})
        EXPECT_EQ(ItemColorUtils::FromName(text), std::nullopt) << text;
}

TEST(KitCoreColors, DisplayColorsFallBackToWhite) {
    EXPECT_EQ(RealColors::Get(ItemColor::Red), (ColorRGBA{0.85f, 0.11f, 0.0f, 1.0f}));
    EXPECT_EQ(RealColors::Get(ItemColor::Purple), (ColorRGBA{0.95f, 0.09f, 0.98f, 1.0f}));
    const ColorRGBA white{1, 1, 1, 1};
    for (ItemColor c : {ItemColor::Unknown, ItemColor::Uncolored, ItemColor::Universal, static_cast<ItemColor>(6)})
        EXPECT_EQ(RealColors::Get(c), white) << static_cast<int>(c);
    // White is the answer for a value without a display colour, so no listed colour may itself be
    // white.
    for (ItemColor c : RealColors::ColorEnums) EXPECT_NE(RealColors::Get(c), white);
    // The list does not follow the enum values: Red has the value 0, yet Blue comes first. An
    // ItemColor must not be used as an index into it.
    EXPECT_EQ(RealColors::ColorEnums[0], ItemColor::Blue);
    EXPECT_EQ(RealColors::ColorEnums[5], ItemColor::Green);
}

// ---- helpers ----

TEST(KitCoreUtils, ObjectToJsonSpacingAndTexts) {
    std::vector<JsonFieldValue> values{std::string("x"), std::int64_t{5}};
    EXPECT_EQ(Utils::ObjectToJson({"a", "b"}, {JsonFieldType::String, JsonFieldType::Int}, values), R"~({"a" :"x","b" :5})~");

    // The declared field type decides how a value is written. The last value is a string, but its
    // type is Json, so it goes in without quotes; a missing String value becomes an empty text.
    std::vector<JsonFieldValue> withNull{std::monostate{}, 0.5f, true, std::string("[1,2]")};
    EXPECT_EQ(Utils::ObjectToJson({"s", "f", "b", "raw"},
                                  {JsonFieldType::String, JsonFieldType::Float, JsonFieldType::Bool, JsonFieldType::Json},
                                  withNull),
              R"~({"s" :"","f" :0.5,"b" :True,"raw" :[1,2]})~");
    EXPECT_EQ(withNull[0], JsonFieldValue(std::string())) << "a null text becomes empty in the caller's list";

    EXPECT_EQ(Utils::ObjectToJson({{"t", JsonFieldType::String, std::string("say \"hi\"\\\n\x01")}}),
              R"~({"t" :"say \"hi\"\\\n\u0001"})~");
    EXPECT_EQ(Utils::ObjectToJson(std::vector<JsonField>{}), "{}");
}

TEST(KitCoreUtils, CollectionHelpers) {
    std::unordered_map<std::string, int> map{{"a", 1}};
    EXPECT_EQ(Utils::Get(map, "a"), 1);
    // A missing key gives the value type's default and, unlike operator[] on the map, leaves the
    // map as it was.
    EXPECT_EQ(Utils::Get(map, "missing"), 0);
    EXPECT_TRUE(map.count("missing") == 0) << "a look-up adds nothing";

    std::vector<int> items{1, 2, 3, 4};
    const std::vector<int>* none = nullptr;
    auto even = [](int v) { return v % 2 == 0; };
    EXPECT_EQ(Utils::Count(items, even), 2);
    // A null collection counts as an empty one, so callers need no check of their own.
    EXPECT_EQ(Utils::Count(none, even), 0);
    EXPECT_TRUE(Utils::Contains(items, [](int v) { return v == 3; }));
    EXPECT_FALSE(Utils::Contains(items, [](int v) { return v > 4; }));

    // For a repeated key the first pair wins: 1 keeps "one" and "uno" is dropped.
    auto dict = Utils::ToDictionary(std::vector<std::pair<int, std::string>>{{1, "one"}, {2, "two"}, {1, "uno"}});
    EXPECT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict.at(1), "one");

    auto routine = []() -> engine::Routine {
        co_yield 1;
        co_yield std::string("skip");
        co_yield 2;
    };
    // The routine is run to its end and the yields of the requested type are kept; the string
    // between the numbers is skipped without an error.
    EXPECT_EQ(Utils::ToList<int>(routine), (std::vector<int>{1, 2}));
}

class KitCoreEngineTest : public testsupport::EngineTest {};

TEST_F(KitCoreEngineTest, GetRandomGivesTheDefaultForNoItems) {
    // An empty list yields the value-initialised item, which for ItemColor is Red. The result
    // alone doesn't tell a caller whether there was anything to pick from.
    EXPECT_EQ(Utils::GetRandom(std::vector<ItemColor>{}), ItemColor::Red);
    const std::vector<int>* none = nullptr;
    EXPECT_EQ(Utils::GetRandom(none), 0);
    std::vector<int> seen(3);
    // An even spread gives about 100 hits per item. The limit of 50 is loose enough for chance but
    // fails if an item is rarely or never drawn.
    for (int i = 0; i < 300; ++i) ++seen[static_cast<size_t>(Utils::GetRandom(std::vector<int>{0, 1, 2}))];
    for (int n : seen) EXPECT_GT(n, 50) << "every item can come";
}

TEST_F(KitCoreEngineTest, UnsortIsOneSingleCycle) {
    EXPECT_EQ(Utils::Unsort(std::vector<int>{}), std::vector<int>{});
    EXPECT_EQ(Utils::Unsort(std::vector<int>{7}), std::vector<int>{7});
    // Forty seeds make it unlikely that the property holds by luck, and a failing seed can be
    // replayed. Two items can only swap, and three can only rotate, because any other order would
    // leave an item in its place.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(seed);
        EXPECT_EQ(Utils::Unsort(std::vector<int>{1, 2}), (std::vector<int>{2, 1}));
        auto three = Utils::Unsort(std::vector<int>{0, 1, 2});
        EXPECT_TRUE(three == (std::vector<int>{1, 2, 0}) || three == (std::vector<int>{2, 0, 1}));
        for (size_t n = 4; n <= 9; ++n) {
            auto order = Utils::UnsortOrder(n);
            // Following the permutation from 0 must visit every index before coming back.
            size_t at = 0, steps = 0;
            // The step limit ends the loop if the order never leads back to 0. An order such as
            // {1, 0, 3, 2} moves every item but returns after 2 steps instead of 4, and so fails.
            do {
                at = order[at];
                ++steps;
            } while (at != 0 && steps <= n);
            EXPECT_EQ(steps, n) << "seed " << seed << ", " << n << " items";
        }
    }
}

TEST_F(KitCoreEngineTest, WaitWithDelayNeedsAnUnbrokenRun) {
    // Frames of 0.05 s; the wait is first asked in the frame after the routine starts.
    auto run = [this](std::vector<bool> predicateByFrame) {
        // Both flags are shared pointers because a run that ends without finishing leaves its
        // routine on the host, where it may still use them after this lambda has returned.
        auto truth = std::make_shared<bool>(true);
        auto done = std::make_shared<int>(0);
        auto* host = engine::Node::Create("waiter")->AddComponent<Host>();
        auto wait = std::make_shared<WaitWithDelay>([truth] { return *truth; }, 0.2f);
        // The wait and the flag are passed as parameters, which the coroutine copies into its own
        // frame. Captures would live in the temporary lambda, which is gone after this statement.
        host->StartRoutine([](std::shared_ptr<WaitWithDelay> w, std::shared_ptr<int> d) -> engine::Routine {
            co_yield w;
            *d = 1;
        }(wait, done));
        // The predicate is set before the step, so entry 0 applies to the first frame. The result
        // is the 1-based frame in which the wait ended, or 0 if it never did.
        for (size_t frame = 0; frame < predicateByFrame.size(); ++frame) {
            *truth = predicateByFrame[frame];
            StepFrames(1, 0.05);
            if (*done) return static_cast<int>(frame) + 1;
        }
        return 0;
    };
    // Frame n stands at n * 0.05 s. In the first run frame 5 is just 0.2 s after the start and
    // isn't enough, so frame 6 ends the wait. In the second the count restarts at frame 6, frame
    // 10 is again exactly 0.2 s later, and frame 11 ends it.
    const bool T = true, F = false;
    // True from 0.05 s: ends at the first frame more than 0.2 s later.
    EXPECT_EQ(run({T, T, T, T, T, T, T, T, T, T, T, T}), 6);
    // False in the fifth frame after 0.15 s of truth: counting starts again at 0.30 s.
    EXPECT_EQ(run({T, T, T, T, F, T, T, T, T, T, T, T}), 11);
    EXPECT_EQ(run({F, F, F, F, F, F, F, F}), 0);
}

TEST_F(KitCoreEngineTest, DelayedAccessOnTheWallClock) {
    // A fixed clock moves only through Advance, which makes the time limits below exact.
    engine::WallClock::SetFixed(1000.0);
    DelayedAccess open(2.0f, false);
    EXPECT_EQ(open.timeSpan, 2000);
    EXPECT_TRUE(open.GetAccess()) << "the first request is granted at once";
    EXPECT_FALSE(open.GetAccess());
    // After 1.5 s the request is refused, and the refusal doesn't restart the delay: 0.5 s more
    // makes exactly 2 s since the grant, which is enough.
    engine::WallClock::Advance(1.5);
    EXPECT_FALSE(open.GetAccess());
    engine::WallClock::Advance(0.5);
    EXPECT_TRUE(open.GetAccess()) << "granted once the delay has passed";
    EXPECT_FALSE(open.GetAccess());

    // The flag makes the delay count from construction, so even the first request has to wait.
    DelayedAccess started(2.0f, true);
    EXPECT_FALSE(started.GetAccess());
    engine::WallClock::Advance(2.0);
    EXPECT_TRUE(started.GetAccess());

    // The delays are exact in binary: 62.5 ms goes down to 62 and 187.5 ms up to 188.
    EXPECT_EQ(DelayedAccess(0.0625f, false).timeSpan, 62) << "whole milliseconds, halves to even";
    EXPECT_EQ(DelayedAccess(0.1875f, false).timeSpan, 188);
}

TEST_F(KitCoreEngineTest, TransformHelpers) {
    auto* root = engine::Node::Create("root");
    auto* a = engine::Node::Create("a", root);
    auto* a1 = engine::Node::Create("a1", a);
    engine::Node::Create("a1x", a1);
    auto* b = engine::Node::Create("b", root);
    auto names = [](const std::vector<engine::Node*>& nodes) {
        std::vector<std::string> out;
        for (auto* n : nodes) out.push_back(n->Name());
        return out;
    };
    EXPECT_EQ(names(Utils::AllChild(root)), (std::vector<std::string>{"a", "b"}));
    // The deep listing is depth-first with a parent before its children, so a whole branch comes
    // before the next sibling.
    EXPECT_EQ(names(Utils::AllChild(root, true)), (std::vector<std::string>{"a", "a1", "a1x", "b"}));

    // Values other than the defaults are set first, otherwise Reset would have nothing to undo.
    b->SetLocalPosition({1, 2, 3});
    b->SetLocalEulerAngles({0, 0, 45});
    b->SetLocalScale({2, 2, 2});
    Utils::Reset(b);
    EXPECT_EQ(b->LocalPosition(), engine::Vec3::Zero());
    EXPECT_EQ(b->LocalEulerAngles(), engine::Vec3::Zero());
    EXPECT_EQ(b->LocalScale(), engine::Vec3::One());
    // Scale multiplies axis by axis and returns the product.
    EXPECT_EQ(Utils::Scale({1, 2, 3}, 2, 0, -1), (engine::Vec3{2, 0, -3}));
}
