/*
 * Exercises the table layer by writing small JSON files into a test bundle, opening the table
 * gate, and comparing rows, chains and log lines with exact expectations. Most tests follow one
 * path: Put writes the files, Start boots and initialises, and the first access to a table then
 * loads and parses it. Some feed text straight to a reader's Init instead. Rows, Inited flags,
 * First pointers and Items lists are static members of the readers, so order matters within a
 * test: Table::Clear, or a reader's own Clear, has to come before a read that should start afresh.
 * Errors and warnings are checked through the fixture's log.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "data/StorageManager.h"
#include "support/BundleFixture.h"
#include "tables/Table.h"
#include "tables/TableCommonLevel.h"
#include "tables/TableGun.h"
#include "tables/TableMail.h"
#include "tables/TableWord_install.h"
#include "tables/TableReader.h"

using namespace Framework::Tables;
using Framework::Storage::StorageAccountInfo;
using Framework::Storage::StorageManager;

namespace {

// Declares one base bundle for the path Table. SetUp writes this list before any test body runs,
// so Boot finds it in place.
const char* kBundles = R"({
  "Version": "1.0.0",
  "Groups": [
    { "GroupName": "base", "BaseGroup": true, "Bundles": [
      { "Path": "Table", "releaseMode": 3, "BaseBundle": true }
    ] }
  ],
  "preloadConditions": []
})";

// Table file names without path or extension. The eager-load test writes one file per name,
// because loading a table whose file is missing throws a TableError.
const char* kRegisteredFiles[] = {
    "Language",    "LevelTutorial",  "UITutorial",     "Wheels",      "GoodsId",     "Goods",      "GoodsBundle",
    "Store",       "Inventory",      "Sound",          "Sounds",      "LevelInfo",   "AdChannelPostfix",
    "EffectAndSound", "MatchElement", "MatchElementId", "PurchaseReward", "DailyTarget", "Role", "Fun",
    "LoginReward", "Gift",           "LevelReward",    "StarReward",  "TutorialReward", "GameConst"};

using Triple = Triangle<int, int, int>;

// True when T has a static Init that accepts a const string. Being a compile-time test, it lets a
// static_assert state that a reader has no such Init, which an ordinary call could not do without
// breaking the build.
template <class T>
concept ReadsText = requires(const std::string& text) { T::Init(text); };

// Log entries are compared together with their level prefix, so expected texts go through this
// helper or WarningLine.
std::string ErrorLine(const std::string& text) { return "[E]> " + text; }
std::string WarningLine(const std::string& text) { return "[W]> " + text; }

}  // namespace

class TableTest : public testsupport::BundleTest {
protected:
    // The base fixture is set up first, since the bundle list is written through it.
    void SetUp() override {
        BundleTest::SetUp();
        WriteBundleList(kBundles);
    }
    // Takes the bare table name: Put("Goods_b", ...) writes Export/Table/Goods_b.json. The tests
    // write their files before booting.
    void Put(const std::string& table, const std::string& json) {
        WriteContent("Export/Table/" + table + ".json", json);
    }
    // Boot the bundles with the debug log on, and open the gate.
    void Start() {
        // The debug flag has to be set before Table::Init, because Init consults it when deciding
        // whether to load every registered table at once.
        Boot();
        GameConfig::Inst()->DebugEnable = true;
        Table::Init();
    }
    // Counts errors since the log was last cleared, so a test that wants a count for one step
    // clears the log first.
    size_t Errors() const { return log_->Count(engine::LogLevel::Error); }
};

// Both files exist and the bundles are booted, so the closed gate is the one thing left that can
// make these accesses throw.
TEST_F(TableTest, EveryAccessBeforeInitThrowsTheGateText) {
    Put("Goods", R"([{"Id": 1}])");
    Put("GameConst", R"({"levelMax": 10})");
    Boot();
    // Compared character for character, so any rewording of the exception text in the table code
    // fails this test.
    const std::string gate = "Tabele has not been initialised,it is intialised in GameController";
    auto expectGate = [&](auto access, const char* what) {
        try {
            access();
            ADD_FAILURE() << what << " did not throw";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), gate) << what;
        }
    };
    expectGate([] { Table::Goods.Get(1); }, "Get");
    expectGate([] { Table::Goods.Head(); }, "Head");
    expectGate([] { Table::Goods.GetAll(); }, "GetAll");
    expectGate([] { Table::GameConst.levelMax(); }, "a constant");
    expectGate([] { TableMail::Get(1); }, "an unregistered reader");

    // The same tables become readable straight after Init, which shows that the refused accesses
    // left no half-loaded state behind.
    Table::Init();
    ASSERT_NE(Table::Goods.Get(1), nullptr);
    EXPECT_EQ(Table::GameConst.levelMax(), 10);
}

// Puts each JSON value into an int, a bool and a text column of the same row, so one table of
// cases covers the three conversions side by side.
TEST_F(TableTest, ValuesConvertByColumnType) {
    struct Case {
        const char* json;
        int asInt;
        bool asFlag;
        std::optional<std::string> asText;
    };
    // For int, numbers and numeric text are cut toward zero and clamped to the int range: " -7.8e1
    // " gives -78 and 4294967296 gives INT_MAX, while text such as "abc" or "0x10" gives 0. For
    // bool, the number 0 counts as true; false comes from JSON false, the word false in any letter
    // case, empty text, null, objects and arrays. For text, numbers keep their spelling, booleans
    // become True or False, objects and arrays become empty, and only null stays without a value.
    const std::vector<Case> cases = {
        {"2.9", 2, true, "2.9"},
        {"-2.9", -2, true, "-2.9"},
        {R"("12")", 12, true, "12"},
        {R"(" -7.8e1 ")", -78, true, " -7.8e1 "},
        {"true", 0, true, "True"},
        {"false", 0, false, "False"},
        {"0", 0, true, "0"},
        {R"("FALSE")", 0, false, "FALSE"},
        {R"(" tRuE ")", 0, true, " tRuE "},
        {R"("")", 0, false, ""},
        {R"("abc")", 0, true, "abc"},
        {R"("0x10")", 0, true, "0x10"},
        {"4294967296", INT_MAX, true, "4294967296"},
        {"-4294967296", INT_MIN, true, "-4294967296"},
        {R"("9e99")", INT_MAX, true, "9e99"},
        {R"({"a": 1})", 0, false, ""},
        {"[1]", 0, false, ""},
        {"null", 0, false, std::nullopt},
    };
    std::string rows = "[";
    for (size_t i = 0; i < cases.size(); ++i) {
        const char* v = cases[i].json;
        // The value is pasted in raw, which is why text cases carry their own quotes. Ids start at
        // 1, so case 0 becomes row 1.
        rows += std::string(i ? "," : "") + R"({"Id": )" + std::to_string(i + 1) + R"(, "TextYOffset": )" + v +
                R"(, "HasContiueBtn": )" + v + R"(, "Msg": )" + v + "}";
    }
    Put("LevelTutorial", rows + "]");
    Start();
    for (size_t i = 0; i < cases.size(); ++i) {
        auto row = Table::LevelTutorial.Get(static_cast<int>(i + 1));
        ASSERT_NE(row, nullptr) << cases[i].json;
        EXPECT_EQ(row->TextYOffset, cases[i].asInt) << cases[i].json;
        EXPECT_EQ(row->HasContiueBtn, cases[i].asFlag) << cases[i].json;
        EXPECT_EQ(row->Msg, cases[i].asText) << cases[i].json;
    }
}

TEST_F(TableTest, MissingIdsOddChildrenAndAbsentCells) {
    // Four children: an object without an Id, a number, a string, and an object with Id 2. The
    // first three all end up with id 0.
    Put("LevelTutorial", R"([{"Level": 3, "HLCells": ""}, 5, "text", {"Id": 2, "Msg": null, "Unknown": 1}])");
    Start();
    auto first = Table::LevelTutorial.Get(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Level, 3);
    ASSERT_TRUE(first->HLCells.has_value()) << "a present empty cell is an empty list";
    EXPECT_TRUE(first->HLCells->empty());
    EXPECT_FALSE(first->ClickCells.has_value()) << "a missing compound cell stays null";
    // Only the ids 0 and 2 are distinct. The two later rows with id 0 are each logged as a
    // duplicate, hence two error lines.
    EXPECT_EQ(Table::LevelTutorial.Count(), 2);
    EXPECT_EQ(log_->Texts(engine::LogLevel::Error),
              (std::vector<std::string>(2, ErrorLine("Table/LevelTutorial id duplicate :0"))))
        << "the non-object children are all-initial rows with the id 0";

    // The Next chain keeps duplicates too, so it has four rows where Count gives two.
    int chained = 0;
    for (auto row = Table::LevelTutorial.Head(); row; row = row->Next) ++chained;
    EXPECT_EQ(chained, 4);
    auto last = Table::LevelTutorial.Get(2);
    EXPECT_FALSE(last->Msg.has_value());
    EXPECT_EQ(last->Level, 0);
}

// For a repeated id the first row wins in Get, Count, GetAll and FindAll. The later row is linked
// into the chain only, so code that needs every row of the file has to walk from Head.
TEST_F(TableTest, DuplicateIdsAreLoggedAndOnlyReachedAlongNext) {
    Put("Store", R"([{"Id": 7, "StoreId": "gold1"}, {"Id": 8, "StoreId": "gold2"}, {"Id": 7, "StoreId": "gold3"}])");
    Start();
    EXPECT_EQ(Table::Store.Get(7)->StoreId, "gold1");
    EXPECT_EQ(Table::Store.Count(), 2);
    ASSERT_EQ(Table::Store.GetAll().size(), 2u);
    // Compares addresses: GetAll returns a reference to the static list and not a copy, so a
    // caller holding it sees later changes to the table.
    EXPECT_EQ(&Table::Store.GetAll(), &TableStore::Items) << "the table's own list";
    EXPECT_TRUE(log_->Contains(ErrorLine("Table/Store id duplicate :7")));

    std::vector<std::string> walked;
    for (auto row = Table::Store.Head(); row; row = row->Next) walked.push_back(*row->StoreId);
    EXPECT_EQ(walked, (std::vector<std::string>{"gold1", "gold2", "gold3"}));
    // Two rows in the file have Id 7, yet one is found, because the search covers the list without
    // duplicates.
    auto found = Table::Store.FindAll([](const TableStore& row) { return row.Id == 7; });
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->StoreId, "gold1");
}

// A row obtained from Get stays valid after Clear, and so do the rows behind it. Clear lets go of
// the table's own hold on the rows and must not cut the Next links of rows somebody still keeps.
TEST_F(TableTest, KeptRowsOutliveClearWithTheirChain) {
    Put("Wheels", R"([{"Id": 1, "Num": 10}, {"Id": 2, "Num": 20}, {"Id": 3, "Num": 30}])");
    Start();
    auto kept = Table::Wheels.Get(2);
    Table::Clear();
    EXPECT_FALSE(TableWheels::Inited);
    EXPECT_TRUE(TableWheels::dic.empty());
    EXPECT_EQ(TableWheels::First, nullptr);
    EXPECT_EQ(kept->Num, 20);
    ASSERT_NE(kept->Next, nullptr);
    EXPECT_EQ(kept->Next->Num, 30);
    EXPECT_EQ(Table::Wheels.Count(), 3) << "the next access reads the file again";
    // The kept row is still alive, so its address cannot have been reused; a different pointer
    // proves that the reload built a new row.
    EXPECT_NE(Table::Wheels.Get(2), kept);
    // The reload meets an empty dictionary, so the same ids are not reported as duplicates.
    EXPECT_EQ(Errors(), 0u);
}

// The rows form one chain through Next. If freeing the first row freed the next from inside its
// own destructor, 20000 rows would nest 20000 calls and could exhaust the stack, so the chain has
// to be released step by step.
TEST_F(TableTest, ClearingALongTableDoesNotRecursePerRow) {
    Table::Init();
    std::string rows = "[";
    for (int i = 0; i < 20000; ++i) rows += std::string(i ? "," : "") + R"({"Id":)" + std::to_string(i) + "}";
    TableFun::Init(rows + "]");
    ASSERT_EQ(TableFun::dic.size(), 20000u);
    Table::Clear();
    EXPECT_EQ(TableFun::First, nullptr);
}

// A goods cell is a comma-separated list of key:value items, read into a map that keeps insertion
// order.
TEST_F(TableTest, GoodsListCells) {
    // Row 1 has an empty item, which is logged and skipped. In row 2 the third part is ignored
    // without a log. In row 3 the later value for key 3 wins. Row 5 shows that spaces around a
    // number are accepted. In row 6 key 9 takes the value 2 but stays ahead of key 4.
    Put("Store", R"([{"Id": 1, "Content": "1:5,,2:3"}, {"Id": 2, "Content": "1:5:9"}, {"Id": 3, "Content": "3:1,3:4"},
                     {"Id": 4, "Content": ""}, {"Id": 5, "Content": " 7 :-2"}, {"Id": 6, "Content": "9:1,4:1,9:2"},
                     {"Id": 7, "Content": 12}])");
    Start();
    // Dereferences both the row and the cell, so it may only be used for ids that exist and have a
    // Content cell. An empty text is fine: it gives a present, empty map.
    auto content = [](int id) {
        std::vector<std::pair<int, int>> out;
        for (auto& [k, v] : *Table::Store.Get(id)->Content) out.emplace_back(k, v);
        return out;
    };
    using P = std::vector<std::pair<int, int>>;
    EXPECT_EQ(content(1), (P{{1, 5}, {2, 3}}));
    EXPECT_EQ(content(2), (P{{1, 5}}));
    EXPECT_EQ(content(3), (P{{3, 4}}));
    EXPECT_EQ(content(4), P{});
    EXPECT_EQ(content(5), (P{{7, -2}}));
    EXPECT_EQ(content(6), (P{{9, 2}, {4, 1}})) << "a key keeps the place of its first item";
    EXPECT_EQ(content(7), P{}) << "a number is read as its text";
    // The message quotes the whole cell and not the item at fault. Comparing the full list also
    // proves that the other five cells log nothing.
    EXPECT_EQ(log_->Texts(engine::LogLevel::Error),
              (std::vector<std::string>{ErrorLine("Table.string2Dic_int_int parse error ,string format invalid: 1:5,,2:3"),
                                        ErrorLine("Table.string2Dic_int_int parse error ,string format invalid: 12")}));
}

// A load that fails part-way leaves nothing behind, so the next access neither logs the earlier
// rows as duplicates nor grows their chain.
TEST_F(TableTest, AFailedLoadRollsBackAndNamesTheFile) {
    // With file set, the table is loaded from disk by the access. Without it, access either passes
    // broken text to Init or reads a table that has no file.
    struct Case {
        const char* table;
        std::optional<std::string> file;
        std::string message;
        std::function<void()> access;
    };
    // An item of the wrong shape is only logged, but a part that is no 32-bit integer aborts the
    // load. 99999999999 therefore throws here, although a plain int column would clamp it. Row
    // indexes count from 0, so the second row is reported as row index 1.
    const std::vector<Case> cases = {
        {"Store", R"([{"Id": 1, "Content": "1:2"}, {"Id": 2, "Content": "1:x"}])",
         R"(Table/Store: row index 1, column Content: Table.string2Dic_int_int: "x" is not a 32-bit integer, cell: 1:x)",
         [] { Table::Store.Get(1); }},
        {"LoginReward", R"([{"Id": 1, "Rewards": "1:2"}, {"Id": 2, "Rewards": "1:99999999999"}])",
         "Table/LoginReward: row index 1, column Rewards: Table.string2Dic_int_int: \"99999999999\" is not a 32-bit "
         "integer, cell: 1:99999999999",
         [] { Table::LoginReward.Head(); }},
        {"Wheels", std::nullopt, "Table/Wheels: broken JSON: ",
         [] { TableWheels::Init(std::string(R"([{"Id": 1}, {"Id": 2)")); }},
        {"Fun", std::nullopt, "Table/Fun: the table file is missing", [] { Table::Fun.GetAll(); }},
        {"GoodsId", std::nullopt, "Table/GoodsId: broken JSON: ",
         [] { Table::GoodsId.Init(std::string(R"({"Coin": )")); }},
    };
    for (const auto& c : cases)
        if (c.file) Put(c.table, *c.file);
    Start();
    for (const auto& c : cases) {
        // The second attempt must fail with the same message. Had the first left row 1 behind, the
        // retry would report a duplicate id as well.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                c.access();
                ADD_FAILURE() << c.table << " loaded";
            } catch (const TableError& e) {
                // Only the beginning is compared, because the JSON parser's own wording follows
                // after "broken JSON: ".
                EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << e.what();
            }
        }
    }
    // Store had already read a good row 1 before row 2 failed, so these checks show that finished
    // rows are withdrawn too.
    EXPECT_FALSE(TableStore::Inited);
    EXPECT_TRUE(TableStore::dic.empty());
    EXPECT_TRUE(TableStore::Items.empty());
    EXPECT_EQ(TableStore::First, nullptr);
    EXPECT_EQ(TableLoginReward::First, nullptr);
    EXPECT_FALSE(TableGoodsId::Inited);
    EXPECT_FALSE(log_->ContainsSubstring("id duplicate")) << "the second attempt started clean";
}

TEST_F(TableTest, TriangleAndIntArrayCells) {
    // Missing parts of a triangle become 0 and extra ones are dropped: 1:2 gives (1, 2, 0) and
    // 3:4:5:6 gives (3, 4, 5). The trailing comma adds an element without a value. An empty middle
    // part, as in 1::3, also reads as 0 but is logged.
    Put("LevelTutorial", R"([{"Id": 1, "HLCells": "1:2,3:4:5:6,", "ClickCells": "1::3,5"}])");
    Put("Gift", R"([{"Id": 1, "RandomGiftGoods": "1,a,3", "GiftGoods": ""}, {"Id": 2, "RandomGiftGoods": ""}, {"Id": 3}])");
    Start();
    auto tutorial = Table::LevelTutorial.Get(1);
    EXPECT_EQ(*tutorial->HLCells, (List_Triangle_int_int_int{Triple(1, 2, 0), Triple(3, 4, 5), std::nullopt}));
    EXPECT_EQ(*tutorial->ClickCells, (List_Triangle_int_int_int{Triple(1, 0, 3), Triple(5, 0, 0)}));
    // Unlike the goods list, this parser quotes just the faulty item, 1::3, and not the whole
    // cell.
    EXPECT_EQ(log_->Texts(engine::LogLevel::Error),
              std::vector<std::string>{ErrorLine("Table.string2Triangle_int_int_int parse error ,string format invalid: 1::3")});

    // The unreadable element becomes 0 instead of being skipped, so the elements after it keep
    // their positions.
    EXPECT_EQ(*Table::Gift.Get(1)->RandomGiftGoods, (std::vector<int>{1, 0, 3}));
    EXPECT_TRUE(Table::Gift.Get(1)->GiftGoods->empty());
    EXPECT_TRUE(Table::Gift.Get(2)->RandomGiftGoods->empty());
    EXPECT_FALSE(Table::Gift.Get(3)->RandomGiftGoods.has_value());
    EXPECT_EQ(Errors(), 1u) << "unreadable array elements are not logged";
}

// The parsers are called without Boot or Table::Init, so they work while the gate is still closed.
TEST_F(TableTest, TheLesserParsers) {
    EXPECT_EQ(Table::string2ArrayString(std::string("a,,b")), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(Table::string2ArrayString(std::nullopt).empty());
    EXPECT_EQ(Table::string2ArrayFloat(std::string("1.5, -2e1,x")), (std::vector<float>{1.5f, -20.0f, 0.0f}));
    // Int2 needs exactly two parts. One unreadable part turns only itself into 0, but a wrong
    // number of parts turns the whole value into (0, 0).
    EXPECT_EQ(Table::string2Int2(std::string("12:7")), Int2(12, 7));
    EXPECT_EQ(Table::string2Int2(std::string("12:x")), Int2(12, 0));
    EXPECT_EQ(Table::string2Int2(std::string("1:2:3")), Int2(0, 0));
    EXPECT_EQ(Table::string2Int2(std::nullopt), Int2(0, 0));
    EXPECT_FALSE(Table::string2Triangle_int_int_int(std::string("")).has_value());

    // Switched on before the one call in this test whose log lines are checked.
    GameConfig::Inst()->DebugEnable = true;
    // Three items fail: ":2" has no key, "b:" has no value and "d" has no colon. "c:3:4" is
    // accepted with its surplus part dropped, so c maps to 3. Each failure logs the full cell,
    // giving three identical lines.
    auto pairs = Table::string2Dic_string_string(std::string("a:1,:2,b:,c:3:4,d"));
    std::vector<std::pair<std::string, std::string>> got(pairs.begin(), pairs.end());
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"c", "3"}}));
    EXPECT_EQ(log_->Texts(engine::LogLevel::Error),
              std::vector<std::string>(
                  3, ErrorLine("Table.string2Dic_string_string parse error ,string format invalid: a:1,:2,b:,c:3:4,d")));
}

// A row without a text key is left out of the table, whereas a row without an int Id is kept under
// id 0.
TEST_F(TableTest, TextKeysAreExactAndANullKeyIsLogged) {
    Put("Language", R"([{"Id": "play", "CHA": "开始", "EN": "Play"}, {"Id": "play", "EN": "Again"}, {"Id": "only_en", "EN": "Hi"}, {"EN": "no id"}])");
    Start();
    EXPECT_EQ(Table::Language.Get("play")->EN, "Play");
    EXPECT_EQ(Table::Language.Get("play")->CHA, "开始");
    EXPECT_EQ(Table::Language.Get("Play"), nullptr);
    EXPECT_FALSE(Table::Language.Get("only_en")->CHA.has_value());
    EXPECT_EQ(Table::Language.Count(), 2);
    // A null key gives a null row and an error line, not an exception. The plain miss on "Play"
    // above logs nothing, as the exact list below confirms.
    EXPECT_EQ(Table::Language.Get(std::nullopt), nullptr);
    EXPECT_EQ(log_->Texts(engine::LogLevel::Error),
              (std::vector<std::string>{
                  ErrorLine("Table/Language id duplicate :play"),
                  ErrorLine("Table/Language id missing, the row is left out"),
                  ErrorLine("TableLanguage get value with key ____,error:Value cannot be null. (Parameter 'key')")}));
}

// A single-object table holds one set of values that each load writes over key by key, so a load
// replaces only what its text contains.
TEST_F(TableTest, SingleObjectKeepsOldValuesAKeyLacks) {
    Put("GameConst", R"({"levelMax": 10, "life_time": 1800})");
    Put("Sound", R"({"sfx_common_btn": "Audio/Sfx/click"})");
    Start();
    // Values from an earlier load that the file lacks survive Clear and the reload.
    Table::GameConst.Init(std::string(R"({"levelMax": 3, "default_coin": 250})"));
    EXPECT_EQ(Table::GameConst.levelMax(), 3);
    Table::Clear();
    // Clear makes this access read the file again: levelMax goes from 3 to 10, while default_coin
    // keeps the 250 given through Init.
    EXPECT_EQ(Table::GameConst.levelMax(), 10);
    EXPECT_EQ(Table::GameConst.life_time(), 1800);
    EXPECT_EQ(Table::GameConst.default_coin(), 250);
    EXPECT_EQ(Table::GameConst.star_box_cost(), 0);

    EXPECT_EQ(Table::Sound.sfx_common_btn(), "Audio/Sfx/click");
    EXPECT_FALSE(Table::Sound.sfx_btn_normal().has_value()) << "a missing clip stays null";
}

TEST_F(TableTest, ServerConstantsOverride) {
    Put("GameConst", R"({"levelMax": 10, "life_time": 1800, "default_life": 5})");
    Start();
    // Before any read: the file is never read, so what the server leaves out reads 0.
    Table::GameConst.Init(std::string(R"({"levelMax": 500})"));
    // Init marks the table as loaded, so this read does not fall back on the file, where levelMax
    // is 10.
    EXPECT_EQ(Table::GameConst.levelMax(), 500);
    EXPECT_EQ(Table::GameConst.life_time(), 0);
    EXPECT_EQ(Table::GameConst.default_life(), 0);

    // After a read: the file's values stay for the keys the server leaves out.
    Table::Clear();
    // This read is what loads the file. Without it, the Init below would again leave the file
    // unread.
    EXPECT_EQ(Table::GameConst.life_time(), 1800);
    // The usual conversions apply to server values too: the text "30" becomes 30, 12.7 is cut to
    // 12, and the unknown key is ignored.
    Table::GameConst.Init(std::string(R"({"levelMax": "30", "default_life": 12.7, "unknown": 1})"));
    EXPECT_EQ(Table::GameConst.levelMax(), 30);
    EXPECT_EQ(Table::GameConst.default_life(), 12);
    EXPECT_EQ(Table::GameConst.life_time(), 1800);

    EXPECT_THROW(Table::GameConst.Init(std::string(R"({"levelMax": )")), TableError);
    EXPECT_EQ(Table::GameConst.levelMax(), 30) << "broken text changes nothing";
    Table::Clear();
    Table::GameConst.Init(std::string("[1, 2]"));
    EXPECT_TRUE(TableGameConst::Inited) << "a root that is no object still counts as loaded";
    // The file says 10, so reading 30 shows two things: Clear kept the old value, and the array
    // root, though it holds no keys, stopped the file from being read.
    EXPECT_EQ(Table::GameConst.levelMax(), 30);
}

// When storage is ready and the account has an ad channel, the postfix table maps the channel to a
// suffix, and the suffixed file is read in place of the plain one.
TEST_F(TableTest, AdvertisingChannelVariants) {
    Put("AdChannelPostfix", R"([{"Id": "promo", "Postfix": "_b"}])");
    Put("Goods", R"([{"Id": 1, "Name": "plain"}])");
    Put("Goods_b", R"([{"Id": 1, "Name": "variant"}])");
    Put("Wheels", R"([{"Id": 1, "Num": 1}])");
    Start();
    struct Case {
        bool storage;
        std::optional<std::string> channel;
        const char* goodsName;
        std::string warning;
    };
    // The cases go through the lookup in order: storage not ready, channel null, channel empty,
    // channel without a postfix row, and channel with one. Every step that stops early falls back
    // to the plain file with its own warning.
    const std::vector<Case> cases = {
        {false, std::nullopt, "plain", "StorageManager has not init, but read: Table/Goods"},
        {true, std::nullopt, "plain", "ad channel 为空或者null:"},
        {true, "", "plain", "ad channel 为空或者null:"},
        {true, "other", "plain", "TableAdChannelPostfix 为null:other"},
        {true, "promo", "variant", "has new file path: Table/Goods====>Table/Goods_b"},
    };
    for (const auto& c : cases) {
        // Without Clear, Goods would stay loaded from the previous case and no file choice would
        // be made. Clearing the log ties each warning to its own case.
        Table::Clear();
        log_->Clear();
        // Has to come before GetStorage, which throws while storage is not initialised.
        StorageManager::Inst()->SetInitedForTest(c.storage);
        if (c.storage) StorageManager::Inst()->GetStorage<StorageAccountInfo>()->adChannel(c.channel);
        EXPECT_EQ(Table::Goods.Get(1)->Name, c.goodsName) << c.warning;
        EXPECT_TRUE(log_->Contains(WarningLine(c.warning))) << c.warning;
        // The postfix table is consulted only for a non-empty channel. It is logged with the same
        // warning as uninitialised storage, even though storage is ready in these cases.
        if (c.storage && c.channel && !c.channel->empty()) {
            EXPECT_TRUE(log_->Contains(WarningLine("StorageManager has not init, but read: Table/AdChannelPostfix")))
                << "the postfix table is read plain";
        }
    }
    // A channel whose variant file does not exist reads the plain file.
    EXPECT_EQ(Table::Wheels.Get(1)->Num, 1);
    // Still runs with the channel promo from the last case. The warning appears although no
    // Wheels_b file was written, so it tells which path was tried, not which file supplied the
    // rows.
    EXPECT_TRUE(log_->Contains(WarningLine("has new file path: Table/Wheels====>Table/Wheels_b")));
}

// Nothing is booted or marked as initialised here, and the failed request must not initialise
// storage as a side effect.
TEST_F(TableTest, StorageSeamThrowsBeforeInit) {
    try {
        StorageManager::Inst()->GetStorage<StorageAccountInfo>();
        FAIL() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Storage has not been initialised,it is intialised in GameController");
    }
    EXPECT_FALSE(StorageManager::Inst()->Inited());
}

TEST_F(TableTest, InitLoadsEverythingOnlyWithDebugInDevelopmentMode) {
    struct Case {
        bool debug;
        bool development;
        bool eager;
    };
    // Each flag alone leaves the tables unloaded; only both together cause the eager load.
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        auto options = Options();
        options.developmentMode = c.development;
        StartEngine(options);
        for (const char* file : kRegisteredFiles) {
            std::string name(file);
            // These four tables are a single JSON object, and the rest are arrays of rows, so each
            // file gets an empty root of its own kind.
            bool single = name == "GoodsId" || name == "Sound" || name == "MatchElementId" || name == "GameConst";
            Put(name, single ? "{}" : "[]");
        }
        Boot();
        GameConfig::Inst()->DebugEnable = c.debug;
        Table::Init();
        // The flags are read directly, with no table access in between, because a first access
        // would load the table and set its flag.
        EXPECT_EQ(TableRole::Inited, c.eager) << c.debug << c.development;
        EXPECT_EQ(TableFun::Inited, c.eager);
        EXPECT_EQ(TableLanguage::Inited, c.eager);
        EXPECT_EQ(TableGameConst::Inited, c.eager);
    }
}

// TableMail and TableCommonLevel are used through their own static members, not through a member
// of Table. A missing compound cell becomes an empty list in these two, but stays without a value
// in Role.
TEST_F(TableTest, UnregisteredReadersReadMissingKeys) {
    Put("Mail", R"([{"Id": 1, "Title": "Hello"}])");
    Put("Role", R"([{"Id": "hero"}])");
    Start();
    auto mail = TableMail::Get(1);
    ASSERT_NE(mail, nullptr);
    ASSERT_TRUE(mail->Reward.has_value());
    EXPECT_TRUE(mail->Reward->empty());
    EXPECT_FALSE(mail->Photo.has_value());
    EXPECT_FALSE(Table::Role.Get("hero")->RoleTask.has_value());

    TableCommonLevel::Init(std::string(R"([{"Id": 4}])"));
    EXPECT_TRUE(TableCommonLevel::dic.at(4)->GiftGoods->empty());
    // Pins at compile time which readers accept text directly: TableGun and TableMail offer no
    // Init for it, so tests have to give them a file.
    static_assert(ReadsText<TableCommonLevel> && ReadsText<TableFun>);
    static_assert(!ReadsText<TableGun> && !ReadsText<TableMail>);
}

TEST_F(TableTest, TheReadersNoFeatureUsesTellMissingAndNullCellsByTheirKind) {
    // Row 1 lacks every column, row 2 holds JSON null in each, row 3 fills them.
    Put("Role", R"([{"Id": "a"}, {"Id": "b", "Sex": null, "Name": null, "RoleTask": null},
                    {"Id": "c", "Sex": 2, "Name": "Ann", "RoleTask": "1:5"}])");
    Put("Fun", R"([{"Id": 1}, {"Id": 2, "ActiveTask": null, "Context": null}, {"Id": 3, "ActiveTask": 4, "Context": "x"}])");
    Put("CommonLevel", R"([{"Id": 1}, {"Id": 2, "Time": null, "LevelPrefab": null, "GiftGoods": null},
                           {"Id": 3, "Time": 60, "LevelPrefab": "L", "GiftGoods": "1:2:3"}])");
    Put("Gun", R"([{"Id": 1}, {"Id": 2, "GunType": null, "GunPrefab": null}, {"Id": 3, "GunType": 7, "GunPrefab": "G"}])");
    Put("Mail", R"([{"Id": 1}, {"Id": 2, "Photo": null, "Reward": null}, {"Id": 3, "Photo": "p", "Reward": "1:100:0"}])");
    Put("Word_install", R"([{"Id": 1}, {"Id": 2, "Layout": null, "Reward": null}, {"Id": 3, "Layout": "w", "Reward": "2:1:0"}])");
    Start();

    // What one row shows: its number column, its text column and its compound column (null: none;
    // otherwise its size).
    struct Seen {
        int number;
        std::optional<std::string> text;
        std::optional<size_t> compound;
        bool operator==(const Seen&) const = default;
    };
    // Keeps an absent compound cell apart from a present, empty one: the first gives no value, the
    // second gives 0.
    auto size = [](const auto& cell) { return cell ? std::optional<size_t>(cell->size()) : std::nullopt; };
    struct Case {
        const char* reader;
        std::function<Seen(int row)> read;
        std::optional<size_t> emptyCompound;  // what a missing or null compound cell gives
        Seen filled;
    };
    // Each reader has a lambda that reduces its row to a Seen. Columns a reader's case does not
    // check are filled with a constant 0 or no value, so they compare equal in every row.
    const Case cases[] = {
        {"TableRole",
         [&](int r) {
             // Role has text keys, so row numbers 1, 2 and 3 are turned into "a", "b" and "c".
             auto row = Table::Role.Get(std::string(1, static_cast<char>('a' + r - 1)));
             return Seen{row->Sex, row->Name, size(row->RoleTask)};
         },
         std::nullopt, {2, "Ann", 1}},
        {"TableFun",
         [&](int r) {
             auto row = Table::Fun.Get(r);
             return Seen{row->ActiveTask, row->Context, std::nullopt};
         },
         std::nullopt, {4, "x", std::nullopt}},
        {"TableCommonLevel",
         [&](int r) {
             auto row = TableCommonLevel::Get(r);
             return Seen{row->Time, row->LevelPrefab, size(row->GiftGoods)};
         },
         0, {60, "L", 1}},
        {"TableGun",
         [&](int r) {
             auto row = TableGun::Get(r);
             return Seen{row->GunType, row->GunPrefab, std::nullopt};
         },
         std::nullopt, {7, "G", std::nullopt}},
        {"TableMail",
         [&](int r) {
             auto row = TableMail::Get(r);
             return Seen{0, row->Photo, size(row->Reward)};
         },
         0, {0, "p", 1}},
        {"TableWord_install",
         [&](int r) {
             auto row = TableWord_install::Get(r);
             return Seen{0, row->Layout, size(row->Reward)};
         },
         0, {0, "w", 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        // One expectation serves rows 1 and 2, because a missing key and a JSON null must give the
        // same result. Only the compound column differs between readers.
        const Seen empty{0, std::nullopt, c.emptyCompound};
        EXPECT_TRUE(c.read(1) == empty) << "missing keys";
        EXPECT_TRUE(c.read(2) == empty) << "null cells";
        EXPECT_TRUE(c.read(3) == c.filled);
    }
    EXPECT_EQ(TableMail::Get(3)->Reward->front(), (Triple(1, 100, 0)));
    // Missing and null cells are ordinary input and must not be logged.
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(TableTest, ARowReaderSeesATextReadAgainAndAChangedText) {
    // Collects the ids that ForEachRow passes to its callback, so both the rows and their order
    // can be compared.
    auto ids = [](const std::string& text) {
        std::vector<int> out;
        ForEachRow("Table/Probe", text, [&](const Json& row, size_t) { out.push_back(row.at("Id").get<int>()); });
        return out;
    };
    const std::string text = R"([{"Id": 1}, {"Id": 2}])";
    EXPECT_EQ(ids(text), (std::vector<int>{1, 2}));
    // The same text is read twice on purpose: a repeated read has to visit every row again, and
    // the changed text after it must not yield the earlier rows.
    EXPECT_EQ(ids(text), (std::vector<int>{1, 2}));
    EXPECT_EQ(ids(R"([{"Id": 3}])"), (std::vector<int>{3}));
    for (int i = 0; i < 2; ++i) EXPECT_THROW(ids("[{"), TableError) << "broken JSON throws every time";
}

TEST_F(TableTest, RowsOfATextReadAgainAreFreshAndAChangedOrComplainingTextIsReadAnew) {
    Put("Fun", "[]");
    Start();
    using Rows = TableLevelTutorial;
    // Empties the table first, so what is found afterwards comes from this text alone.
    auto read = [](const std::string& text) {
        Rows::Clear();
        Rows::Init(text);
    };
    const std::string text = R"([{"Id": 1, "Level": 5, "HLCells": "1:2:3"}, {"Id": 2, "Level": 6}])";
    read(text);
    auto first = Rows::dic.at(1);
    first->Level = 99;  // a holder's change stays with its row
    read(text);
    auto again = Rows::dic.at(1);
    // The variable first still holds the old row, so the pointers can differ only if the second
    // read made a new one. Level is 5 again, so the 99 written to the old row did not leak into
    // it.
    ASSERT_NE(again, first);
    EXPECT_EQ(again->Level, 5);
    EXPECT_EQ(again->HLCells->front(), (Triple(1, 2, 3)));
    EXPECT_EQ(Rows::First, again);
    // The chain has to link the new rows to each other, not to rows from the earlier read.
    EXPECT_EQ(again->Next, Rows::dic.at(2));
    read(R"([{"Id": 1, "Level": 7}])");
    EXPECT_EQ(Rows::dic.at(1)->Level, 7);
    EXPECT_EQ(Rows::Items.size(), 1u);
    EXPECT_EQ(Errors(), 0u);

    // Every read logs its faults again.
    const std::string complaining[] = {
        R"([{"Id": 1, "HLCells": "1:x:3"}])",
        R"([{"Id": 1}, {"Id": 1}])",
    };
    // Each text has exactly one fault, an unreadable triangle part or a repeated id, so the error
    // count after each read equals the number of reads: 1, 2, 3.
    for (const std::string& bad : complaining) {
        SCOPED_TRACE(bad);
        log_->Clear();
        for (size_t times = 1; times <= 3; ++times) {
            read(bad);
            EXPECT_EQ(Errors(), times);
        }
    }
    // The rows are static and would outlive this test, so the table is left empty.
    Rows::Clear();
}
