/*
 * Saves level designs to disk and reads them back, covering the editor's load and save calls, the
 * folder listing, path checks and numbered worlds. Each test runs on an engine whose project
 * folder lies in a temporary directory, so the store starts out empty and real levels stay
 * untouched. Comparisons are on exact text, since writing a design that was just read must not
 * alter its file. The listing is kept in static state of WorldLoader and later look-ups by ID go
 * through it, so it has to be made first where a test depends on it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/LevelDesign.h"
#include "board/LevelDesignParser.h"
#include "board/LevelEditorAssistant.h"
#include "board/SlotSettings.h"
#include "board/WorldLoader.h"
#include "engine/Files.h"
#include "support/EngineFixture.h"

using Vexmor::GameCore::int2;

namespace {

// Binary mode keeps line endings as they are, which the byte comparisons need. A file that can't
// be opened gives an empty text, not an error.
std::string SampleLevel(const std::string& name) {
    std::ifstream in(std::string(CHIPFALL_SOURCE_DIR) + "/tests/level/data/" + name + ".json", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Kept in ascending order, because the test that loads everything at once compares results with
// this list by position.
const std::vector<std::string> kSamples = {"LevelItem_101", "LevelItem_102", "LevelItem_103", "LevelItem_201",
                                           "LevelItem_202"};

class LevelEditorFilesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto options = Options();
        options.projectDataPath = *temp_ / "project";
        // The store lies below the project folder, so its path is asked for only after the engine
        // has started with the temporary folder.
        StartEngine(options);
        store_ = WorldLoader::StorePath();
    }
    std::string store_;
};

}  // namespace

TEST_F(LevelEditorFilesTest, DesignsRoundTripByteForByteThroughTheStore) {
    std::vector<std::shared_ptr<LevelDesign>> designs;
    for (const auto& name : kSamples) designs.push_back(LevelDesignParser::EditorLevelDesignParse(SampleLevel(name)));
    LevelEditorAssistant::SaveAllLevelDesignData(designs);

    // The files are compared before anything is loaded, so a fault in writing can't be hidden by a
    // matching fault in reading.
    for (size_t i = 0; i < kSamples.size(); ++i) {
        const std::string file = WorldLoader::DesignFilePath(designs[i]->ID);
        EXPECT_EQ(engine::Files::ReadText(file), SampleLevel(kSamples[i])) << file;
    }
    // Saving and loading everything are static calls, while loading by ID goes through an editor
    // object that collects what it loaded in levelDesigns.
    LevelEditorAssistant editor;
    for (size_t i = 0; i < kSamples.size(); ++i) {
        auto loaded = editor.LoadLeveDesign(designs[i]->ID);
        ASSERT_NE(loaded, nullptr) << kSamples[i];
        EXPECT_EQ(loaded->combineJsonData(), SampleLevel(kSamples[i]));
    }
    EXPECT_EQ(editor.levelDesigns.size(), kSamples.size());
    ASSERT_NE(editor.LoadLeveDesign(designs[0]->ID), nullptr);
    EXPECT_EQ(editor.levelDesigns.size(), kSamples.size()) << "a reload replaces the design in place";

    auto all = LevelEditorAssistant::LoadAllLeveDesign();
    ASSERT_EQ(all.size(), kSamples.size());
    for (size_t i = 0; i < kSamples.size(); ++i) EXPECT_EQ(all[i]->combineJsonData(), SampleLevel(kSamples[i]));
}

TEST_F(LevelEditorFilesTest, TextsWithQuotesAndControlCharactersSurviveTheStore) {
    auto design = LevelEditorAssistant::NewLevelDesign();
    design->ID = 88;
    // The path is plain data in this test: the file is found by its ID, so quotes in the path
    // affect only the escaping inside the JSON.
    design->path = "say \"hi\"/";
    auto chip = std::make_shared<SlotContent>("SimpleChip", 21, SlotContent::Type::Chip, 1);
    (*chip)["note"].Text = "tab\there \"quoted\" back\\slash\nline\x01";
    design->slots[0]->chip(chip);
    ASSERT_TRUE(design->WriteData());
    // The result is optional; dereferencing it is valid here because WriteData has just succeeded.
    const std::string written = *engine::Files::ReadText(WorldLoader::DesignFilePath(88));
    EXPECT_EQ(written, design->combineJsonData());

    LevelEditorAssistant editor;
    auto back = editor.LoadLeveDesign(88);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->path, design->path);
    EXPECT_EQ(back->slots[0]->chip()->parameters[0]->Text, (*chip)["note"].Text);
    // Writing the design again must give the same bytes. A text escaped twice or unescaped once
    // too often would show up here.
    EXPECT_EQ(back->combineJsonData(), written);
}

TEST_F(LevelEditorFilesTest, ListingPutsFilesBeforeFoldersAndKeysFilesById) {
    // One level lies at the top, one in a folder and one two folders down. The text file shows
    // that other files are left out while their folder is still listed.
    ASSERT_TRUE(engine::Files::WriteTextAtomic(store_ + "LevelItem_3.json", "{}"));
    ASSERT_TRUE(engine::Files::WriteTextAtomic(store_ + "b/LevelItem_7.json", "{}"));
    ASSERT_TRUE(engine::Files::WriteTextAtomic(store_ + "a/c/LevelItem_12.json", "{}"));
    ASSERT_TRUE(engine::Files::WriteTextAtomic(store_ + "a/notes.txt", "x"));

    auto list = WorldLoader::getAllLevelFileInfo();
    std::vector<std::string> shown;
    for (const auto& item : list) shown.push_back((item->isDirectory ? "dir " : "file ") + item->ToString());
    // Within a folder the files come first, then each subfolder directly followed by its own
    // contents, which is why LevelItem_12 stands before "dir b".
    EXPECT_EQ(shown, (std::vector<std::string>{"file LevelItem_3.json", "dir a", "dir a/c", "file LevelItem_12.json",
                                               "dir b", "file LevelItem_7.json"}));
    // The logged count includes the three folders, whereas the map below holds just the three
    // level files, keyed by the number in their names.
    EXPECT_TRUE(log_->Contains("file count ==6"));
    ASSERT_EQ(WorldLoader::allLevelFileInfos.size(), 3u);
    // An entry's path is its folder relative to the store, with a closing slash.
    EXPECT_EQ(WorldLoader::allLevelFileInfos.at(12)->path, "a/c/");
    EXPECT_EQ(WorldLoader::getName("a/b/LevelItem_7.json"), "LevelItem_7.json");
    EXPECT_EQ(WorldLoader::getIdFromName("LevelItem_7.json"), "7");
    EXPECT_EQ(WorldLoader::getName(""), "unknown_file");
    EXPECT_EQ(WorldLoader::getName(WorldLoader::ParentPath), "root");

    // A design found in the listing reads through its entry, content kept after the first read.
    LevelDesign seven;
    // The ID is all that is set, so the folder "b/" can only come from the listing made above.
    seven.ID = 7;
    auto entry = WorldLoader::fromLevelDesign(seven);
    ASSERT_NE(entry, nullptr);
    // Despite its name, parent holds the full path of the file itself.
    EXPECT_EQ(entry->parent, store_ + "b/LevelItem_7.json");
    ASSERT_NE(WorldLoader::fromLevelFile(*entry), nullptr);
    EXPECT_EQ(entry->coutent, "{}");
}

TEST_F(LevelEditorFilesTest, PathsOutsideTheStoreAreRefused) {
    // A real file is put just outside the store, so a null result below means a refusal and not
    // merely a missing file.
    ASSERT_TRUE(engine::Files::WriteTextAtomic(*temp_ / "project/Export/LevelItem_9.json", "{}"));
    // The form is strict: "./" and "a//" are refused although they would stay inside, and "sub" is
    // refused because it lacks the closing slash.
    for (const char* bad : {"../", "../../", "a/../../", "/tmp/", "a\\b/", "C:/", "./", "a//", "sub"}) {
        // Cleared for each path, otherwise the first refusal's message would satisfy the later
        // checks.
        log_->Clear();
        LevelDesign design;
        design.ID = 9;
        design.path = bad;
        EXPECT_EQ(WorldLoader::fromLevelDesign(design), nullptr) << bad;
        EXPECT_TRUE(log_->ContainsSubstring("level editor: refused the path")) << bad;
    }
    LevelDesign fine;
    fine.ID = 9;
    fine.path = "World_1/";
    // The entry is built from the design's path and ID alone; neither the folder nor the file
    // exists yet.
    auto entry = WorldLoader::fromLevelDesign(fine);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->parent, store_ + "World_1/LevelItem_9.json");

    // An entry made by hand is read only from inside the store.
    for (const std::string& parent : {*temp_ / "project/Export/LevelItem_9.json", store_ + "../LevelItem_9.json"}) {
        // The second spelling begins with the store's own path and leaves it through "..", so
        // comparing the beginning of the text would not be enough. A refused entry keeps its
        // content unset.
        LevelItem outside(parent, false);
        EXPECT_EQ(WorldLoader::fromLevelFile(outside), nullptr) << parent;
        EXPECT_FALSE(outside.coutent.has_value());
    }
}

TEST_F(LevelEditorFilesTest, WorldsAndTheirLevels) {
    EXPECT_EQ(WorldLoader::GetWorldLevel(1, 1), std::nullopt);
    EXPECT_TRUE(log_->Contains("Êñá‰ª∂Â§π‰∏çÂ≠òÂú®ÔºÅ"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(WorldLoader::CreateWorld(), i + 1);
    EXPECT_TRUE(engine::Files::DirectoryExists(store_ + "World_3"));

    ASSERT_TRUE(WorldLoader::CreateLevel(2, 5, "{\"a\":\"\\u00e9\"}"));
    EXPECT_EQ(WorldLoader::GetWorldLevel(2, 5), "{\"a\":\"\\u00e9\"}");
    EXPECT_EQ(WorldLoader::GetWorldLevel(2, 6), std::nullopt) << "a missing file in an existing world";
    EXPECT_EQ(WorldLoader::LevelsInWorld(2), std::vector<std::string>{store_ + "World_2/Level_5.json"});

    // With World_5 present beside three others the next world's folder exists already.
    ASSERT_TRUE(engine::Files::CreateDirectory(store_ + "World_5"));
    ASSERT_TRUE(engine::Files::DeleteDirectory(store_ + "World_3"));
    ASSERT_TRUE(engine::Files::CreateDirectory(store_ + "Other"));
    // The number is the count of folders plus one, whatever they are called. World_1, World_2,
    // World_5 and Other make four, so the next is 5; that name is taken, and the new folder gets
    // the "-copy" ending while 5 is still returned.
    EXPECT_EQ(WorldLoader::CreateWorld(), 5);
    EXPECT_TRUE(engine::Files::DirectoryExists(store_ + "World_5-copy"));
}

TEST_F(LevelEditorFilesTest, NewDesignsAndCellRecords) {
    auto design = LevelEditorAssistant::NewLevelDesign();
    EXPECT_EQ(design->width(), 9);
    EXPECT_EQ(design->movesCount, 30);
    EXPECT_EQ(design->colorCount, 4);
    EXPECT_EQ(design->thirdStarScore, 300);
    // A new design has a record for each cell of its 9 x 9 board.
    ASSERT_EQ(design->slots.size(), 81u);
    EXPECT_EQ(design->slots[1]->position, int2(0, 1)) << "column by column";

    // With columns stored one after another, the index is x * 9 + y, so (1, 1) is slot 10.
    design->slots[10]->chip(std::make_shared<SlotContent>("SimpleChip", 1, SlotContent::Type::Chip, 1));
    // The new record takes the old one's place in the list, so the positions of the other records
    // don't shift.
    auto cleared = LevelEditorAssistant::NewSlotSettings(*design, int2(1, 1), false);
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(design->slots[10], cleared);
    EXPECT_TRUE(cleared->content.empty()) << "the cell's contents are gone";

    // This removes the record of (8, 8), index 8 * 9 + 8 = 80. The last argument decides what
    // happens for a cell without a record: false gives null, true appends a new one.
    design->slots.pop_back();
    EXPECT_EQ(LevelEditorAssistant::NewSlotSettings(*design, int2(8, 8), false), nullptr);
    auto added = LevelEditorAssistant::NewSlotSettings(*design, int2(8, 8), true);
    EXPECT_EQ(design->slots.back(), added);

    EXPECT_EQ(LevelEditorAssistant::GetLevelDesignFromJson(77), nullptr);
    EXPECT_TRUE(log_->Contains("design level is not exists"));
}
