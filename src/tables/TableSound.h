/*
 * Holds a fixed set of named sound paths, one field for each name. The names are written once, in
 * the list macro, which calls the macro passed as V with a type and a name for each entry. The
 * class expands the list twice, first to declare the fields and then to build the column tuple, so
 * the two can't drift apart and both follow the list's order. A new sound takes one more V line,
 * with a backslash on every line but the last. A line comment inside the list would swallow the
 * entries that the backslash joins to it.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/SingleTable.h"

// The values of "Table/Sound", in reading order.
#define CHIPFALL_TABLE_SOUND_VALUES(V) \
    V(std::optional<std::string>, sfx_common_btn) \
    V(std::optional<std::string>, sfx_common_panel_show) \
    V(std::optional<std::string>, sfx_special_panel_show) \
    V(std::optional<std::string>, sfx_common_panel_close) \
    V(std::optional<std::string>, sfx_common_gift_show) \
    V(std::optional<std::string>, sfx_common_gift_wait) \
    V(std::optional<std::string>, sfx_common_gift_open) \
    V(std::optional<std::string>, sfx_common_starfly) \
    V(std::optional<std::string>, sfx_common_starbeused) \
    V(std::optional<std::string>, sfx_common_taskover) \
    V(std::optional<std::string>, sfx_common_taskappear) \
    V(std::optional<std::string>, sfx_newtask_open) \
    V(std::optional<std::string>, sfx_newtask_close) \
    V(std::optional<std::string>, sfx_word_show) \
    V(std::optional<std::string>, sfx_bubble) \
    V(std::optional<std::string>, sfx_room_repair) \
    V(std::optional<std::string>, sfx_newday) \
    V(std::optional<std::string>, sfx_photo) \
    V(std::optional<std::string>, sfx_turntable01) \
    V(std::optional<std::string>, sfx_turntable02) \
    V(std::optional<std::string>, sfx_common_getcoins) \
    V(std::optional<std::string>, BGM_daily) \
    V(std::optional<std::string>, sfx_logo) \
    V(std::optional<std::string>, sfx_btn_normal) \
    V(std::optional<std::string>, sfx_letter) \
    V(std::optional<std::string>, sfx_longpress) \
    V(std::optional<std::string>, sfx_transition) \
    V(std::optional<std::string>, BGM_home) \
    V(std::optional<std::string>, sfx_progressincrease) \
    V(std::optional<std::string>, sfx_entergame) \
    V(std::optional<std::string>, sfx_pageturn) \
    V(std::optional<std::string>, BGM_play1) \
    V(std::optional<std::string>, sfx_combo_good) \
    V(std::optional<std::string>, sfx_combo_good_voice) \
    V(std::optional<std::string>, sfx_combo_great) \
    V(std::optional<std::string>, sfx_combo_great_voice) \
    V(std::optional<std::string>, sfx_combo_excellent) \
    V(std::optional<std::string>, sfx_combo_excellent_voice) \
    V(std::optional<std::string>, sfx_combo_amazing) \
    V(std::optional<std::string>, sfx_combo_amazing_voice) \
    V(std::optional<std::string>, sfx_combo_outstanding) \
    V(std::optional<std::string>, sfx_combo_outstanding_voice) \
    V(std::optional<std::string>, sfx_combo_unbelivable) \
    V(std::optional<std::string>, sfx_combo_unbelivable_voice) \
    V(std::optional<std::string>, sfx_score) \
    V(std::optional<std::string>, sfx_click_letter_1) \
    V(std::optional<std::string>, sfx_click_letter_2) \
    V(std::optional<std::string>, sfx_click_letter_3) \
    V(std::optional<std::string>, sfx_click_letter_4) \
    V(std::optional<std::string>, sfx_click_letter_5) \
    V(std::optional<std::string>, sfx_click_letter_6) \
    V(std::optional<std::string>, sfx_click_letter_7) \
    V(std::optional<std::string>, sfx_shuffle) \
    V(std::optional<std::string>, sfx_coinword) \
    V(std::optional<std::string>, sfx_match) \
    V(std::optional<std::string>, sfx_wrong) \
    V(std::optional<std::string>, sfx_repeat) \
    V(std::optional<std::string>, sfx_bouns_win) \
    V(std::optional<std::string>, sfx_bouns_repeat) \
    V(std::optional<std::string>, sfx_addScore) \
    V(std::optional<std::string>, sfx_lastword) \
    V(std::optional<std::string>, sfx_subworld_open) \
    V(std::optional<std::string>, sfx_usehint) \
    V(std::optional<std::string>, sfx_specific_hint_click) \
    V(std::optional<std::string>, sfx_specific_hint) \
    V(std::optional<std::string>, sfx_mult_hint) \
    V(std::optional<std::string>, sfx_extra_collect) \
    V(std::optional<std::string>, sfx_level_win) \
    V(std::optional<std::string>, sfx_level_wait) \
    V(std::optional<std::string>, sfx_level_getstar) \
    V(std::optional<std::string>, sfx_win_effect) \
    V(std::optional<std::string>, sfx_win_stop) \
    V(std::optional<std::string>, sfx_starfall1) \
    V(std::optional<std::string>, BGM_play_daily) \
    V(std::optional<std::string>, sfx_dailyreward_flower) \
    V(std::optional<std::string>, sfx_dailyreward_gift) \
    V(std::optional<std::string>, sfx_daily_star_unlock) \
    V(std::optional<std::string>, sfx_dailyreward_open) \
    V(std::optional<std::string>, sfx_complete_change) \
    V(std::optional<std::string>, BGM_play2) \
    V(std::optional<std::string>, BGM_play3) \
    V(std::optional<std::string>, BGM_play4) \
    V(std::optional<std::string>, sfx_common_star)

namespace Framework::Tables {

// "Table/Sound": named clip paths.
class TableSound final : public SingleTable<TableSound> {
public:
    // The entry for sfx_bubble becomes CHIPFALL_TABLE_VALUE with the type and that name here, and
    // CHIPFALL_TABLE_COLUMN with the same two arguments in Columns. The list puts no semicolon or
    // comma between its entries, so each of those macros has to bring the separator its place
    // needs; the braces of the tuple accept a trailing comma. The type travels as one macro
    // argument, so a type with a comma outside parentheses, such as a map from int to int, would
    // be split in two and needs an alias first. Each field is optional, which keeps a sound
    // without a value apart from one with an empty text.
    CHIPFALL_TABLE_SOUND_VALUES(CHIPFALL_TABLE_VALUE)

    static constexpr auto Columns() { return std::tuple{CHIPFALL_TABLE_SOUND_VALUES(CHIPFALL_TABLE_COLUMN)}; }
};

}  // namespace Framework::Tables
