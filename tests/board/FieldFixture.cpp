/*
 * Prepares the content bundles and the level scene for the field tests. SetUp copies real tables
 * and templates from the source tree, adds two small templates of its own, registers the component
 * types, boots the engine and creates the scene objects. Load then parses a level into the
 * session, and Build turns it into a board. The order matters: content and component types are in
 * place before Boot, and a level is built only after the scene objects exist.
 */
#include "board/FieldFixture.h"

#include <fstream>
#include <sstream>

#include "board/BoardComponents.h"
#include "board/LevelDesignParser.h"
#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "tables/Table.h"

namespace fieldtest {

namespace {

const std::string kBundles = testsupport::BaseBundleList(
    {"Table", "Match3Submodule/Export/Match/Main", "Match3Submodule/Export/Match/LevelPrefabs/Feature",
     "Match3Submodule/Export/Match/LevelPrefabs/Cell", "Match3Submodule/Export/Match/LevelPrefabs/MatchEffect"});

const char* kBig = R"({"name": "BigIngredient", "root": {"components": [{"type": "TestBigChip"}], "children": [{"name": "Icon"}]}})";

const char* kHoney = R"({"name": "Honey", "root": {"components": [{"type": "TestChipModifier"}]}})";

const char* kMatch = "Match3Submodule/Export/Match/";

}  // namespace

std::string FieldTest::SourceFile(const std::string& relative) {
    // Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string
    // and no error here.
    std::ifstream in(std::string(CHIPFALL_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void FieldTest::SetUp() {
    BundleTest::SetUp();
    WriteBundleList(kBundles);
    for (const char* table : {"MatchElement", "GameConst", "EffectAndSound"})
        WriteContent(std::string("Export/Table/") + table + ".json",
                     SourceFile(std::string("content/Export/Table/") + table + ".json"));
    for (const char* name : {"Main/Slot", "LevelPrefabs/Feature/SimpleChip", "LevelPrefabs/Feature/Generator",
                             "LevelPrefabs/Feature/ElementGroup", "LevelPrefabs/Cell/Cell", "LevelPrefabs/Cell/LightGroupCell",
                             "LevelPrefabs/MatchEffect/Effect_OneShot", "LevelPrefabs/MatchEffect/Effect_BombChain"})
        WriteContent(std::string("Export/") + kMatch + name + ".tpl",
                     SourceFile(std::string("content/Export/") + kMatch + name + ".tpl"));
    WriteContent(std::string("Export/") + kMatch + "Main/BombMixes.json",
                 SourceFile(std::string("content/Export/") + kMatch + "Main/BombMixes.json"));
    WriteContent(std::string("Export/") + kMatch + "LevelPrefabs/Feature/BigIngredient.tpl", kBig);
    WriteContent(std::string("Export/") + kMatch + "LevelPrefabs/Feature/Honey.tpl", kHoney);
    RegisterBoardComponents();
    // These names must match the type entries in kBig and kHoney, which refer to the classes by
    // text.
    engine::ComponentRegistry::Register<TestBigChip>("TestBigChip");
    engine::ComponentRegistry::Register<TestChipModifier>("TestChipModifier");
    Boot();
    Table::Init();

    project = engine::Node::Create("Project")->AddComponent<Project>();
    // The name matters: the built scene folder is expected under the node called Fight.
    engine::Node::Create("Fight");
    field = engine::Node::Create("Field")->AddComponent<FieldAssistant>();
    refill = engine::Node::Create("Session")->AddComponent<BoardSessionAssistant>();
    // The session is a member of the fixture, so this static pointer is good only for the length
    // of one test.
    BoardSession::current = &session;
}

std::shared_ptr<LevelDesign> FieldTest::Load(const std::string& name) {
    auto design = LevelDesignParser::Read(SourceFile("tests/level/data/" + name + ".json"), name);
    // A null design does not stop the function; it is passed on, and Build gives up on it.
    EXPECT_NE(design, nullptr) << name;
    LevelDesign::selected = design;
    // The session gets a clone, so tests change session.design and not the design that was parsed
    // and selected.
    session.design = design ? design->Clone() : nullptr;
    return design;
}

void FieldTest::Build(const std::string& name) {
    // ASSERT returns from Build alone, so the calling test carries on after a failure.
    ASSERT_NE(Load(name), nullptr);
    ASSERT_TRUE(field->BuildNow(session.design)) << name;
}

SimpleChip* FieldTest::ChipAt(int x, int y) {
    Slot* slot = At(x, y);
    // Null stands both for a cell without a slot and for a slot whose chip is missing or of
    // another type.
    return slot ? dynamic_cast<SimpleChip*>(slot->chip()) : nullptr;
}

}  // namespace fieldtest
