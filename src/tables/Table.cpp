/*
 * Opens the gate to the registry's tables, unloads them, and turns delimited cell text into maps,
 * lists and small tuples. Init, Clear and the engine's reset hook share one walk over the
 * registry, so a table left out of it is neither preloaded nor cleared by them. The parsers cut
 * the text with Split, convert the pieces, and answer malformed ones by throwing, by logging with
 * a counted complaint, or with a silent zero or default. RowTable compares that complaint count to
 * decide whether the rows it read may be reused.
 */
#include "tables/Table.h"

#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/DebugUtil.h"
#include "core/GameConfig.h"
#include "engine/App.h"
#include "engine/Engine.h"
#include "tables/TableCommonLevel.h"
#include "tables/TableGun.h"
#include "tables/TableMail.h"
#include "tables/TableReader.h"
#include "tables/TableWord_install.h"

namespace {

// The tables have different types, so f must be a generic callable.
template <class F>
void ForEachRegistered(F&& f) {
    f(Table::Language);
    f(Table::LevelTutorial);
    f(Table::UITutorial);
    f(Table::Wheels);
    f(Table::GoodsId);
    f(Table::Goods);
    f(Table::GoodsBundle);
    f(Table::Store);
    f(Table::Inventory);
    f(Table::Sound);
    f(Table::Sounds);
    f(Table::LevelInfo);
    f(Table::AdChannelPostfix);
    f(Table::EffectAndSound);
    f(Table::MatchElement);
    f(Table::MatchElementId);
    f(Table::PurchaseReward);
    f(Table::DailyTarget);
    f(Table::Role);
    f(Table::Fun);
    f(Table::LoginReward);
    f(Table::Gift);
    f(Table::LevelReward);
    f(Table::StarReward);
    f(Table::TutorialReward);
    f(Table::GameConst);
}

// Each engine run starts with the gate shut and nothing loaded, values included.
void EndRun() {
    Table::Inited = false;
    // Clear on a single-object table only lowers its flag and keeps the values, so a fresh object
    // is assigned over it. A row table keeps its rows in statics, which the assignment doesn't
    // touch; there Clear drops them.
    ForEachRegistered([](auto& table) {
        table.Clear();
        table = std::remove_reference_t<decltype(table)>{};
    });
    // These have no registry instance, so the walk above doesn't reach them.
    Framework::Tables::TableCommonLevel::Clear();
    Framework::Tables::TableGun::Clear();
    Framework::Tables::TableMail::Clear();
    Framework::Tables::TableWord_install::Clear();
}

const bool kResetRegistered = [] {
    engine::Engine::AddResetHook(EndRun);
    return true;
}();

// "1,,2" gives three pieces and empty text gives one empty piece, so index 0 always exists. The
// pieces are views into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

bool Empty(const std::optional<std::string>& str) { return !str || str->empty(); }

int IntOrThrow(std::string_view piece, const std::string& cell) {
    auto value = Framework::Tables::ParseInt32(piece);
    if (!value)
        throw std::invalid_argument("Table.string2Dic_int_int: \"" + std::string(piece) +
                                    "\" is not a 32-bit integer, cell: " + cell);
    return *value;
}

}  // namespace

void Table::Init() {
    (void)kResetRegistered;
    // Set before the loop, because each table's own Init begins with the gate check.
    Inited = true;
    auto* config = GameConfig::Inst();
    if (config && config->DebugEnable && engine::App::IsDevelopmentMode())
        ForEachRegistered([](auto& table) { table.Init(); });
}

void Table::Clear() {
    ForEachRegistered([](auto& table) { table.Clear(); });
}

Dic_int_int Table::string2Dic_int_int(const std::optional<std::string>& str) {
    Dic_int_int dic;
    if (Empty(str)) return dic;
    for (auto item : Split(*str, ',')) {
        auto pieces = Split(item, ':');
        if (pieces.size() < 2) {
            // A counted complaint keeps ReadRows from storing the rows for reuse, so a later load
            // of the same text parses and logs again.
            Framework::Tables::CountCellComplaint();
            DebugUtil::LogError("Table.string2Dic_int_int parse error ,string format invalid: " + *str);
            continue;
        }
        // A repeated key takes the last value: "1:10,1:20" ends as 1 to 20. Pieces after the
        // second are ignored.
        int key = IntOrThrow(pieces[0], *str);
        dic[key] = IntOrThrow(pieces[1], *str);
    }
    return dic;
}

std::optional<Triangle<int, int, int>> Table::string2Triangle_int_int_int(const std::optional<std::string>& str) {
    if (Empty(str)) return std::nullopt;
    Triangle<int, int, int> triangle(0, 0, 0);
    auto pieces = Split(*str, ':');
    int* fields[] = {&triangle.V1, &triangle.V2, &triangle.V3};
    // "5:x:9" logs once and gives 5, 0, 9; "5:7" gives 5, 7, 0 without a log, and a fourth piece
    // is ignored.
    for (size_t i = 0; i < pieces.size() && i < 3; ++i) {
        if (auto value = Framework::Tables::ParseInt32(pieces[i]))
            *fields[i] = *value;
        else {
            Framework::Tables::CountCellComplaint();
            DebugUtil::LogError("Table.string2Triangle_int_int_int parse error ,string format invalid: " + *str);
        }
    }
    return triangle;
}

List_Triangle_int_int_int Table::string2List_Triangle_int_int_int(const std::optional<std::string>& str) {
    List_Triangle_int_int_int list;
    if (Empty(str)) return list;
    // "1:2:3,,4:5:6" gives three entries with the middle one empty, so positions in the list match
    // those in the text.
    for (auto item : Split(*str, ',')) list.push_back(string2Triangle_int_int_int(std::string(item)));
    return list;
}

std::vector<std::string> Table::string2ArrayString(const std::optional<std::string>& str) {
    std::vector<std::string> array;
    if (Empty(str)) return array;
    for (auto piece : Split(*str, ',')) array.emplace_back(piece);
    return array;
}

std::vector<int> Table::string2ArrayInt(const std::optional<std::string>& str) {
    std::vector<int> array;
    // "3,x,5" gives 3, 0, 5: the length is kept, and no complaint is counted.
    for (const auto& piece : string2ArrayString(str)) array.push_back(Framework::Tables::ParseInt32(piece).value_or(0));
    return array;
}

std::vector<float> Table::string2ArrayFloat(const std::optional<std::string>& str) {
    std::vector<float> array;
    for (const auto& piece : string2ArrayString(str)) {
        auto number = Framework::Tables::ParseNumber(piece);
        array.push_back(number ? static_cast<float>(*number) : 0.0f);
    }
    return array;
}

Dic_string_string Table::string2Dic_string_string(const std::optional<std::string>& str) {
    Dic_string_string dic;
    if (Empty(str)) return dic;
    for (auto item : Split(*str, ',')) {
        auto pieces = Split(item, ':');
        // Unlike the integer map, an empty key or value also drops the item: "a:1,b:" keeps only
        // a.
        if (pieces.size() < 2 || pieces[0].empty() || pieces[1].empty()) {
            Framework::Tables::CountCellComplaint();
            DebugUtil::LogError("Table.string2Dic_string_string parse error ,string format invalid: " + *str);
            continue;
        }
        dic[std::string(pieces[0])] = std::string(pieces[1]);
    }
    return dic;
}

Int2 Table::string2Int2(const std::optional<std::string>& str) {
    Int2 pair(0, 0);
    if (Empty(str)) return pair;
    auto pieces = Split(*str, ':');
    // "3:4:5" gives 0, 0, while "3:x" passes this check and gives 3, 0.
    if (pieces.size() != 2) return pair;
    pair.field1 = Framework::Tables::ParseInt32(pieces[0]).value_or(0);
    pair.field2 = Framework::Tables::ParseInt32(pieces[1]).value_or(0);
    return pair;
}
