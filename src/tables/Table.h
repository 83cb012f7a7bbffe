#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/TableCells.h"
#include "tables/TableAdChannelPostfix.h"
#include "tables/TableDailyTarget.h"
#include "tables/TableEffectAndSound.h"
#include "tables/TableFun.h"
#include "tables/TableGameConst.h"
#include "tables/TableGift.h"
#include "tables/TableGoods.h"
#include "tables/TableGoodsBundle.h"
#include "tables/TableGoodsId.h"
#include "tables/TableInventory.h"
#include "tables/TableLanguage.h"
#include "tables/TableLevelInfo.h"
#include "tables/TableLevelReward.h"
#include "tables/TableLevelTutorial.h"
#include "tables/TableLoginReward.h"
#include "tables/TableMatchElement.h"
#include "tables/TableMatchElementId.h"
#include "tables/TablePurchaseReward.h"
#include "tables/TableRole.h"
#include "tables/TableSound.h"
#include "tables/TableSounds.h"
#include "tables/TableStarReward.h"
#include "tables/TableStore.h"
#include "tables/TableTutorialReward.h"
#include "tables/TableUITutorial.h"
#include "tables/TableWheels.h"

// The registry: every table is reached through its instance here (Table::Goods.Get(101)). Tables
// load on first access, which fails until Init has run.
class Table final {
public:
    static inline const char* const kNotInitialised =
        "Tabele has not been initialised,it is intialised in GameController";

    static inline bool Inited = false;

    // In registry order.
    static inline Framework::Tables::TableLanguage Language;
    static inline Framework::Tables::TableLevelTutorial LevelTutorial;
    static inline Framework::Tables::TableUITutorial UITutorial;
    static inline Framework::Tables::TableWheels Wheels;
    static inline Framework::Tables::TableGoodsId GoodsId;
    static inline Framework::Tables::TableGoods Goods;
    static inline Framework::Tables::TableGoodsBundle GoodsBundle;
    static inline Framework::Tables::TableStore Store;
    static inline Framework::Tables::TableInventory Inventory;
    static inline Framework::Tables::TableSound Sound;
    static inline Framework::Tables::TableSounds Sounds;
    static inline Framework::Tables::TableLevelInfo LevelInfo;
    static inline Framework::Tables::TableAdChannelPostfix AdChannelPostfix;
    static inline Framework::Tables::TableEffectAndSound EffectAndSound;
    static inline Framework::Tables::TableMatchElement MatchElement;
    static inline Framework::Tables::TableMatchElementId MatchElementId;
    static inline Framework::Tables::TablePurchaseReward PurchaseReward;
    static inline Framework::Tables::TableDailyTarget DailyTarget;
    static inline Framework::Tables::TableRole Role;
    static inline Framework::Tables::TableFun Fun;
    static inline Framework::Tables::TableLoginReward LoginReward;
    static inline Framework::Tables::TableGift Gift;
    static inline Framework::Tables::TableLevelReward LevelReward;
    static inline Framework::Tables::TableStarReward StarReward;
    static inline Framework::Tables::TableTutorialReward TutorialReward;
    static inline Framework::Tables::TableGameConst GameConst;

    // Opens the gate. With the debug flag on in development mode (our editor case) it also loads
    // every table at once.
    static void Init();
    // Unloads every table; the gate stays open.
    static void Clear();

    // Cell parsers. Separators are "," and ":"; nothing is trimmed and empty pieces are kept.
    // k:v,k:v. An item without a colon is logged and skipped; a piece that is no integer throws.
    static Dic_int_int string2Dic_int_int(const std::optional<std::string>& str);
    // a:b:c,a:b:c; an empty item gives an empty entry.
    static List_Triangle_int_int_int string2List_Triangle_int_int_int(const std::optional<std::string>& str);
    // a:b:c; none for no text. A bad piece is logged and reads 0.
    static std::optional<Triangle<int, int, int>> string2Triangle_int_int_int(const std::optional<std::string>& str);
    // Unreadable pieces read 0.
    static std::vector<int> string2ArrayInt(const std::optional<std::string>& str);
    static std::vector<std::string> string2ArrayString(const std::optional<std::string>& str);
    static std::vector<float> string2ArrayFloat(const std::optional<std::string>& str);
    static Dic_string_string string2Dic_string_string(const std::optional<std::string>& str);
    // a:b; anything but two pieces gives 0, 0.
    static Int2 string2Int2(const std::optional<std::string>& str);
};
