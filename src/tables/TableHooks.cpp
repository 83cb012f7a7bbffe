/*
 * Connects the tables to code that reaches them only through function hooks. InstallTablesHooks
 * assigns the hooks, and each one consults Table when it is called, not when it is installed, so
 * installing can come before loading.
 */
#include "tables/TableHooks.h"

#include <exception>
#include <optional>
#include <string>

#include "assets/AssetHooks.h"
#include "assets/AssetLoaderUtils.h"
#include "core/CommonUtil.h"
#include "core/TableCells.h"
#include "engine/Log.h"
#include "tables/Table.h"
#include "ui/UiTables.h"

namespace {

engine::Sprite* GoodsIcon(const Int3& goods) {
    // A failed lookup or sprite load that throws is logged here and becomes nullptr, the same
    // result as a missing row or an empty icon name.
    try {
        auto row = Table::Goods.Get(goods.field1);
        if (!row || !row->Icon || row->Icon->empty()) {
            engine::Log::Error("No goods icon for the goods id " + std::to_string(goods.field1));
            return nullptr;
        }
        return AssetLoaderUtils::GetSprite(AssetLoaderUtils::goods_prefix, "goods_" + *row->Icon);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("GetItemSprite: ") + e.what());
        return nullptr;
    }
}

}  // namespace

void InstallTablesHooks() {
    CommonUtil::itemSprite = GoodsIcon;
    UiTables::inited = [] { return Table::Inited; };
    // Copies the texts out of the row, and answers nullopt for an unknown id.
    UiTables::language = [](const std::string& id) -> std::optional<UiTables::LanguageRow> {
        auto row = Table::Language.Get(id);
        if (!row) return std::nullopt;
        return UiTables::LanguageRow{row->CHA, row->EN};
    };
    UiTables::sound = [](int id) -> std::optional<UiTables::SoundRow> {
        auto row = Table::Sounds.Get(id);
        if (!row) return std::nullopt;
        return UiTables::SoundRow{row->Sound_Res};
    };
    Framework::Asset::AssetHooks::clearTables = [] { Table::Clear(); };
    Framework::Asset::AssetHooks::initTables = [] { Table::Init(); };
}
