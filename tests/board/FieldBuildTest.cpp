/*
 * Builds whole boards from level designs and checks what ends up in the scene: slots, chips, big
 * pieces, generators, modifiers and cell backgrounds, and then later additions and removal. A test
 * either calls Build for a level as it stands, or calls Load, changes session.design and hands it
 * to BuildNow. The results are read through At and ChipAt and through the static registries of
 * slots and live content. Expected positions rest on a pitch of 0.77 and a board centred on the
 * origin.
 */
#include <gtest/gtest.h>

#include "board/Content.h"
#include "board/DisplayCell.h"
#include "board/ElementGroup.h"
#include "board/FieldFixture.h"
#include "board/GameCamera.h"
#include "board/IGeneratorGroup.h"
#include "board/SlotGenerator.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "ui/UIManager.h"

using namespace fieldtest;

using FieldBuild = FieldTest;

TEST_F(FieldBuild, CellsOfTheFileBecomeNamedSlotsAtTheirCentres) {
    Build("LevelItem_201");
    EXPECT_EQ(Slot::all.Size(), 14u) << "3 x 5 less the hole at (1, 2)";
    EXPECT_EQ(At(1, 2), nullptr);
    ASSERT_NE(At(1, 4), nullptr);
    EXPECT_EQ(At(1, 4)->GetNode()->Name(), "Slot_1x4");
    EXPECT_EQ(At(1, 4)->GetNode()->Parent(), field->sceneFolder.Get());
    EXPECT_EQ(field->sceneFolder->Parent()->Name(), "Fight");
    // Pitch 0.77, centred on the origin: x = 1.5 * 0.77 - 1.155, y = 4.5 * 0.77 - 1.925.
    engine::Vec3 centre = At(1, 4)->GetNode()->Position();
    EXPECT_NEAR(centre.x, 0.0f, 1e-5);
    EXPECT_NEAR(centre.y, 1.54f, 1e-5);
    EXPECT_EQ(*At(1, 3)->falling.Find(Side::Bottom), At(1, 1)) << "falls across the hole";
    EXPECT_EQ(Slot::allActive.Size(), 14u);

    SimpleChip* chip = ChipAt(1, 4);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->color(), ItemColor::Red);
    EXPECT_EQ(chip->GetNode()->LocalPosition(), engine::Vec3::Zero());
    auto* icon = chip->GetNode()->FindChild("Icon")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(icon->sprite, "Texture/Chips/chip_red") << "painted with its colour";
    // Rows take 30 sorting orders each, so row 4 draws above row 3, whose band ends at 119.
    EXPECT_EQ(icon->sortingOrder, 4 * 30) << "row 4 draws in the band from 120";

    ASSERT_TRUE(refill->slotGenerators.has_value());
    // The size is 2 although key 2 is read below, so the generators are looked up by key and not
    // by position in a list.
    EXPECT_EQ(refill->slotGenerators->size(), 2u);
    // The generator holds the design's own group object and not a copy of it.
    EXPECT_EQ((*refill->slotGenerators)[2]->generatorGroup, session.design->generatorGroups[1]);
    EXPECT_TRUE((*refill->slotGenerators)[2]->generatorGroup->Inited);
}

TEST_F(FieldBuild, PointQueryFindsTheSlotUnderAPoint) {
    Build("LevelItem_201");
    for (int2 cell : {int2(0, 0), int2(1, 4), int2(2, 3)}) {
        engine::Vec3 centre = field->GetSlotPostion(cell);
        // The offset of 0.3 is less than half the pitch, 0.385, so the point still belongs to this
        // cell and not to a neighbour.
        EXPECT_EQ(engine::Physics2D::OverlapPoint({centre.x + 0.3f, centre.y - 0.3f}), At(cell.x, cell.y)->GetNode());
    }
    // GetSlotPostion works from the coordinates, so it gives a centre for the hole too, though no
    // slot stands there.
    engine::Vec3 hole = field->GetSlotPostion({1, 2});
    EXPECT_EQ(engine::Physics2D::OverlapPoint(hole.xy()), nullptr);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({5, 5}), nullptr);
}

TEST_F(FieldBuild, ABigContentColonisesItsThreeOtherCells) {
    Build("LevelItem_202");
    Slot* owner = At(1, 3);
    ASSERT_NE(owner->chip(), nullptr);
    EXPECT_NE(dynamic_cast<TestBigChip*>(owner->chip()), nullptr);
    ASSERT_TRUE(owner->Colonies.has_value());
    // The piece has size 2 and is owned by its upper left cell. It reaches right and down from (1,
    // 3), and the comparison also fixes the order of the colonies.
    EXPECT_EQ(*owner->Colonies, (std::vector<Slot*>{At(2, 3), At(1, 2), At(2, 2)}));
    for (Slot* colony : *owner->Colonies) {
        EXPECT_EQ(colony->Colonizer(), owner);
        EXPECT_EQ(colony->chip(), owner->chip()) << "reads through its owner";
    }
    // This cell lies just below the 2 x 2 block, so it must stay free.
    EXPECT_EQ(At(1, 1)->Colonizer(), nullptr);
}

TEST_F(FieldBuild, ADesignThatFailsTheChecksBuildsNothing) {
    ASSERT_NE(Load("LevelItem_201"), nullptr);
    // A second generator in column 0.
    auto second = std::make_shared<SlotContent>(*session.design->slots[0]->content.at(0));
    for (auto& cell : session.design->slots)
        if (cell->position == int2(0, 3)) cell->content.push_back(second);
    // Drops what loading has logged, so that the one error counted below comes from BuildNow.
    log_->Clear();
    EXPECT_FALSE(field->BuildNow(session.design));
    // A refused design leaves nothing behind: no slots, no live content and no scene folder.
    EXPECT_TRUE(Slot::all.Empty());
    EXPECT_TRUE(ILiveContent::all.empty());
    EXPECT_EQ(field->sceneFolder.Get(), nullptr);
    ASSERT_EQ(log_->Texts(engine::LogLevel::Error).size(), 1u);
    // The message has to name the level, so that a bad design can be found from the log.
    EXPECT_NE(log_->Texts(engine::LogLevel::Error)[0].find("LevelItem_201"), std::string::npos);
}

TEST_F(FieldBuild, AContentWithoutATemplateIsSkippedAndTheRestBuilds) {
    Build("LevelItem_102");
    // The fixture's bundles hold no Box template. The build logs this, leaves the cell without a
    // block and goes on with the rest.
    EXPECT_TRUE(log_->Contains("no feature:Box"));
    EXPECT_EQ(At(1, 1)->block(), nullptr);
    EXPECT_NE(ChipAt(1, 0), nullptr);
    EXPECT_NE(ChipAt(5, 3), nullptr) << "the cage without a template leaves its chip";
}

TEST_F(FieldBuild, AnElementGroupCellEndsWithTheDrawnElementOnly) {
    ASSERT_NE(Load("LevelItem_201"), nullptr);
    auto group = std::make_shared<ElementGroup>();
    auto entry = std::make_shared<EleColorWeightGroup>(21);
    entry->_ExtWeight = 1;
    entry->keys = {ItemColor::Red, ItemColor::Green, ItemColor::Blue};
    // Keys and values pair up by index. Red and Green weigh 0 and Blue weighs 10, so the draw can
    // only end in Blue and the test does not depend on chance.
    entry->values = {0, 0, 10};
    group->elements.push_back(entry);
    session.design->elementGroups.push_back(group);
    // The index set on this cell picks the group from elementGroups. Index 0 means the group just
    // pushed, as long as the level brings no groups of its own.
    auto cell = std::make_shared<SlotContent>("ElementGroup", 42, SlotContent::Type::Modifier);
    (*cell)["randomElementIndex"].Int(0);
    for (auto& s : session.design->slots)
        if (s->position == int2(1, 0)) s->content.push_back(cell);
    ASSERT_TRUE(field->BuildNow(session.design));
    SimpleChip* drawn = ChipAt(1, 0);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->color(), ItemColor::Blue);
    // The group cell is a modifier that gives way to the drawn chip, so neither the slot nor the
    // registry may still hold it.
    EXPECT_TRUE(At(1, 0)->modifiers.empty());
    EXPECT_EQ(ILiveContent::GetAll<SlotElementGroup>().size(), 0u) << "the group cell is gone";
}

TEST_F(FieldBuild, AddEntryTakesOverTheColourOfTheChipItReplaces) {
    Build("LevelItem_201");
    SimpleChip* old = ChipAt(1, 4);
    bool prepared = false;
    // The flag keeps the answer for the last event, so a later event for another content would
    // turn it back to false.
    Project::onSlotContentPrepareToDestroy.AddListener([&](ISlotContent* c) { prepared = c == old; });
    auto* fresh = Content::Emit<SimpleChip>("SimpleChip", Content::ContentType::Feature);
    // Unknown leaves the choice of colour to AddEntry, which takes Red from the chip being
    // replaced.
    EXPECT_EQ(field->AddEntry(fresh, At(1, 4), ItemColor::Unknown, HitReason::Replace), fresh);
    EXPECT_TRUE(prepared);
    EXPECT_FALSE(old->IsRegistered());
    EXPECT_EQ(At(1, 4)->chip(), fresh);
    EXPECT_EQ(fresh->color(), ItemColor::Red);

    auto* green = field->Add(SimpleChip::kElementId, At(0, 0), ItemColor::Green, HitReason::Unknown);
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(dynamic_cast<SimpleChip*>(green)->color(), ItemColor::Green) << "a given colour is kept";
    EXPECT_EQ(field->Add(37, At(0, 1), ItemColor::Unknown, HitReason::Unknown), nullptr) << "no template name";

    // With one colour in the mask the random pick has a single possible outcome.
    session.mask = {ItemColor::Blue};
    auto* random = dynamic_cast<SimpleChip*>(field->Add(SimpleChip::kElementId, At(2, 0), ItemColor::Unknown, HitReason::Unknown));
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->color(), ItemColor::Blue) << "picked from the session's colours";
    // The three are the replacement at (1, 4), the green chip at (0, 0) and the blue one at (2,
    // 0); the failed Add left nothing.
    EXPECT_EQ(field->getRemainChipCount(), 3);
}

TEST_F(FieldBuild, RemoveFieldKillsTheBoard) {
    Build("LevelItem_201");
    // The Ref goes empty when the chip is destroyed, so it can still be read after the removal,
    // where a raw pointer would dangle.
    engine::Ref<SimpleChip> chip = ChipAt(1, 4);
    field->RemoveField();
    StepFrames(1);
    EXPECT_EQ(chip.Get(), nullptr);
    EXPECT_TRUE(ILiveContent::all.empty());
    EXPECT_EQ(field->sceneFolder.Get(), nullptr);
}

TEST_F(FieldBuild, AChipModifierListedBeforeItsChipStillRidesOnIt) {
    ASSERT_NE(Load("LevelItem_201"), nullptr);
    auto& cell = *session.design->slots[1];
    ASSERT_EQ(cell.position, int2(1, 4));
    // Inserted at the front, so the build meets the modifier before the chip that has to carry it.
    cell.content.insert(cell.content.begin(), std::make_shared<SlotContent>("Honey", 38, SlotContent::Type::ChipModifier));
    // Has the same id as Honey but a name without a template. The lookup goes by name, and its
    // failure must not disturb the other modifier.
    auto missing = std::make_shared<SlotContent>("Frost", 38, SlotContent::Type::ChipModifier);
    cell.content.push_back(missing);
    ASSERT_TRUE(field->BuildNow(session.design));
    SimpleChip* chip = ChipAt(1, 4);
    ASSERT_NE(chip, nullptr);
    auto* modifier = dynamic_cast<TestChipModifier*>(chip->chipModifier());
    ASSERT_NE(modifier, nullptr);
    // The modifier hangs under the chip and not under the slot, so it moves along with the chip.
    EXPECT_EQ(modifier->GetNode()->Parent(), chip->GetNode());
    EXPECT_EQ(modifier->slotContent.Get(), chip);
    EXPECT_TRUE(log_->Contains("no feature:Frost")) << "a modifier without a template is skipped";
}

TEST_F(FieldBuild, TheBoardAndEachLightGroupGetACellBackground) {
    auto count = [](engine::Node* parent, const std::string& prefix) {
        int n = 0;
        // Searching from position 0 matches only at the start of a name, so this counts the
        // children whose names begin with the prefix.
        for (engine::Node* child : parent->Children()) n += child->Name().rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    };
    Build("LevelItem_201");
    engine::Node* board = field->displayCell.Get();
    ASSERT_NE(board, nullptr);
    // The outer outline of 3 x 5 cells passes 2 * (3 + 5) = 16 grid points, and the hole adds its
    // own 4.
    EXPECT_EQ(count(board, "cell_mask_"), 20) << "the outline's corners, the hole's included";
    // The names of the corners begin with cell_ as well, so the 20 are taken off before the cells
    // are compared.
    EXPECT_EQ(count(board, "cell_") - 20, 14) << "one per cell";
    EXPECT_EQ(board->FindChild("cell_1_2"), nullptr) << "the hole";
    engine::Node* cell = board->FindChild("cell_1_4");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->LocalPosition(), field->GetSlotPostion({1, 4}));
    EXPECT_EQ(cell->Layer(), Match3::Display::DisplayCell::kSlotLayer);
    EXPECT_EQ(cell->GetComponent<engine::Skeleton>()->Skin(), "15");
    EXPECT_EQ(cell->GetComponent<engine::SpriteRenderer>()->sortingOrder, 0);
    engine::Node* corner = board->FindChild("cell_mask_13");  // three cells round the hole's lower left
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->GetComponent<engine::Skeleton>()->Skin(), "13");

    // Two cells one above the other form a 1 x 2 block, whose outline has 2 * (1 + 2) = 6 corners.
    field->LightGroupHelper.Add(3, {0, 0});
    field->LightGroupHelper.Add(3, {0, 1});
    field->CreateLightGroupBg(3, 5);
    engine::Node* group = field->lightGroupBg.at(3).Get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Name(), "lightgroup_3");
    EXPECT_EQ(count(group, "cell_mask_"), 6);
    ASSERT_NE(group->FindChild("cell_0_1"), nullptr);
    // One above the board's own cell background, which has order 0, so the group's cell draws over
    // it.
    EXPECT_EQ(group->FindChild("cell_0_1")->GetComponent<engine::SpriteRenderer>()->sortingOrder, 1);
    field->DestroyLightGroupBg(3);
    // Destroying the background also removes its key, so the map keeps no empty reference.
    EXPECT_TRUE(field->lightGroupBg.empty());
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);
}

TEST_F(FieldBuild, RandomPlacementSkipsCellsATutorialHolds) {
    Build("LevelItem_201");
    field->Add(SimpleChip::kElementId, At(0, 0), ItemColor::Green, HitReason::Unknown);
    // Resets the static hook on every way out, including an early return by ASSERT. A hook left in
    // place would hold cells in later tests too.
    struct Unhook {
        ~Unhook() { FieldAssistant::isBeenOccupied = nullptr; }
    } unhook;
    FieldAssistant::isBeenOccupied = [](const int2& cell) { return cell == int2(1, 4); };
    // A null slot lets Add choose a place at random, hence the repeats. With (1, 4) held, each
    // round must land on the chip at (0, 0).
    for (int i = 0; i < 8; ++i) {
        ISlotContent* placed = field->Add(SimpleChip::kElementId, nullptr, ItemColor::Blue, HitReason::Unknown);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->slot.Get(), At(0, 0)) << "the held cell's chip is never replaced";
    }
    // With every cell held there is no candidate left, and Add returns null instead of ignoring
    // the hook.
    FieldAssistant::isBeenOccupied = [](const int2&) { return true; };
    EXPECT_EQ(field->Add(SimpleChip::kElementId, nullptr, ItemColor::Blue, HitReason::Unknown), nullptr);
}

TEST_F(FieldBuild, ACellCentreAsAPointOfTheUiCanvas) {
    Build("LevelItem_201");
    EXPECT_EQ(field->GetSlotWorldPositionOfUI({2, 2}), engine::Vec2{}) << "no field camera yet";

    engine::Screen::SetSize(720, 1280);
    auto* camera = engine::Node::Create("Cameras")->AddComponent<GameCamera>();
    camera->fieldCamera = engine::Node::Create("Field", camera->GetNode())->AddComponent<engine::Camera>();
    camera->fieldCamera->orthographicSize = 5;
    auto* ui = engine::Node::Create("UIManager")->AddComponent<UIManager>();
    ui->UICanvas = engine::Node::Create("Canvas", ui->GetNode())->AddComponent<engine::ui::Canvas>();
    // The camera and the canvas rectangle are read after this frame, once the new components have
    // had the chance to start.
    StepFrames(1);
    ASSERT_EQ(GameCamera::main(), camera);

    // Cell (2, 2) of the 3 x 5 board is 0.77 right of the origin; the view is 5 x 720 / 1280 wide each side.
    const engine::Vec2 screen{360 + 0.77f / (5 * 720.0f / 1280) * 360, 640};
    // The view is 5 * 720 / 1280 = 2.8125 wide on each side, so the screen x is 360 + 0.77 /
    // 2.8125 * 360, about 458.6. Row 2 is the middle of five rows, so y stays at 640.
    const engine::Vec2 expected = ui->UICanvas->GetRect().ScreenToLocal(screen);
    const engine::Vec2 got = field->GetSlotWorldPositionOfUI({2, 2});
    EXPECT_NEAR(got.x, expected.x, 1e-3);
    EXPECT_NEAR(got.y, expected.y, 1e-3);
    // This cell is the level's hole. The conversion works without a slot, and the shared row means
    // an equal y.
    const engine::Vec2 centre = field->GetSlotWorldPositionOfUI({1, 2});
    EXPECT_GT(got.x, centre.x) << "a cell to the right is further right on the canvas";
    EXPECT_NEAR(got.y, centre.y, 1e-3);
}
