/*
 * Maps one character record to a typed row that RowTable keys by text. The fields hold the
 * record's values, and Columns pairs each one with its key in the file, so the class needs no
 * reading code of its own.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/Role": characters; read by nothing.
class TableRole final : public RowTable<TableRole, std::string> {
public:
    std::optional<std::string> Id;
    std::optional<std::string> RoldId;
    std::optional<std::string> Name;
    // A null cell gives the initial value, so 0 here can mean either a stored 0 or no value.
    int Sex = 0;
    std::optional<std::string> Relation;
    std::optional<std::string> Figure;
    int HeadID = 0;
    std::optional<std::string> SkeletonName;
    std::optional<std::string> ModelId;
    std::optional<std::string> Introduct;
    int TaskID = 0;
    int SortNum = 0;
    std::optional<Dic_int_int> RoleTask;

    // A field left out of this tuple has no key to be read by and keeps its initial value.
    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableRole::Id},
            Column{"RoldId", &TableRole::RoldId},
            Column{"Name", &TableRole::Name},
            Column{"Sex", &TableRole::Sex},
            Column{"Relation", &TableRole::Relation},
            Column{"Figure", &TableRole::Figure},
            Column{"HeadID", &TableRole::HeadID},
            Column{"SkeletonName", &TableRole::SkeletonName},
            Column{"ModelId", &TableRole::ModelId},
            Column{"Introduct", &TableRole::Introduct},
            Column{"TaskID", &TableRole::TaskID},
            Column{"SortNum", &TableRole::SortNum},
            Column{"RoleTask", &TableRole::RoleTask},
        };
    }
};

}  // namespace Framework::Tables
