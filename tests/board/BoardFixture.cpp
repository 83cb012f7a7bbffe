/*
 * Prepares the content, tables and slots that board tests run on. SetUp writes the files and the
 * bundle list, registers the component types, boots, and only then reads the tables and installs
 * the fake session; Grid and Rect are called afterwards by the tests.
 */
#include "board/BoardFixture.h"

#include "board/BoardComponents.h"
#include "engine/ComponentRegistry.h"
#include "tables/Table.h"

namespace boardtest {

namespace {
const char* kChip = R"({"name": "TestChip", "root": {
  "components": [
    {"type": "TestChip"},
    {"type": "ContentAnimator", "fields": {"names": ["Press"], "clips": ["Anim/press"], "lengths": [0.5], "loops": [0]}}
  ],
  "children": [{"name": "Icon"}]}})";

}  // namespace

void BoardTest::SetUp() {
    BundleTest::SetUp();
    std::vector<std::string> bundles{"Table", "Match3Submodule/Export/Match/LevelPrefabs/Feature"};
    extraBundles_.clear();
    WriteContent("Export/Table/MatchElement.json", R"([{"Id": 1, "destroyScore": 10}])");
    // Runs before the list is written, so that bundles it adds to extraBundles_ are included.
    ExtraContent();
    bundles.insert(bundles.end(), extraBundles_.begin(), extraBundles_.end());
    WriteBundleList(testsupport::BaseBundleList(bundles));
    RegisterBoardComponents();
    // The name must match the "type" in kChip, through which the template finds this class.
    engine::ComponentRegistry::Register<TestChip>("TestChip");
    WriteContent("Export/Match3Submodule/Export/Match/LevelPrefabs/Feature/TestChip.tpl", kChip);
    WriteContent("Export/Table/GameConst.json", R"({"mult_destroy_score": 3})");
    Boot();
    Table::Init();
    BoardSession::current = &session;
}

void BoardTest::Grid(const std::vector<int2>& cells) {
    for (const int2& at : cells) {
        auto* node = engine::Node::Create("Slot");
        node->SetPosition({static_cast<float>(at.x), static_cast<float>(at.y), 0});
        auto* slot = node->AddComponent<Slot>();
        slot->position = at;
        ILiveContent::Add(slot);
        Slot::all.Set(at, slot);
    }
    // Waits until every slot is in Slot::all, because a neighbour can only be linked once it is
    // registered.
    Slot::InitializeAll();
}

void BoardTest::Rect(int w, int h) {
    std::vector<int2> cells;
    // Goes row by row: Rect(2, 2) gives (0,0), (1,0), (0,1), (1,1).
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) cells.emplace_back(x, y);
    Grid(cells);
}

}  // namespace boardtest
