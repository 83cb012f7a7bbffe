/*
 * Describes one board element kind as a flat row of scores, layer data and names. Columns() pairs
 * each JSON key with a member pointer, and the RowTable base uses that list to read the row.
 * Numbers start at 0 and texts start unset, so a reader of a row has to allow for both.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/MatchElement": every kind of board element, by element id.
class TableMatchElement final : public RowTable<TableMatchElement, int> {
public:
    int Id = 0;
    std::optional<std::string> annotation;
    std::optional<std::string> name;
    std::optional<std::string> goalIcon;                 // sprite "fetureIcon_" + goalIcon
    std::optional<std::string> icon;
    std::optional<std::string> size;
    // 0 is also the starting value, so a score of 0 does not show whether the table gave one.
    int destroyScore = 0;
    int collectScore = 0;
    int destroyType = 0;                                 // 2: hit by a match next to it
    std::optional<std::string> eType;
    std::optional<std::string> layerName;
    int layer = 0;                                       // layer count
    // Unset is not the same as "no": code that compares this text has to handle the empty optional
    // first.
    std::optional<std::string> collection;               // "no" keeps it out of the editor's goals
    std::optional<std::string> prefabName;               // content template
    std::optional<std::string> goalEditor;
    std::optional<std::string> slotEditor;
    std::optional<std::string> EleInnerWeightEditor;
    std::optional<std::string> EleInnerWeightGroupType;

    // Each member pointer carries its member's type, so changing a member from int to text also
    // changes how its cell is converted. The list is static and needs no row object.
    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableMatchElement::Id},
            Column{"annotation", &TableMatchElement::annotation},
            Column{"name", &TableMatchElement::name},
            Column{"goalIcon", &TableMatchElement::goalIcon},
            Column{"icon", &TableMatchElement::icon},
            Column{"size", &TableMatchElement::size},
            Column{"destroyScore", &TableMatchElement::destroyScore},
            Column{"collectScore", &TableMatchElement::collectScore},
            Column{"destroyType", &TableMatchElement::destroyType},
            Column{"eType", &TableMatchElement::eType},
            Column{"layerName", &TableMatchElement::layerName},
            Column{"layer", &TableMatchElement::layer},
            Column{"collection", &TableMatchElement::collection},
            Column{"prefabName", &TableMatchElement::prefabName},
            Column{"goalEditor", &TableMatchElement::goalEditor},
            Column{"slotEditor", &TableMatchElement::slotEditor},
            Column{"EleInnerWeightEditor", &TableMatchElement::EleInnerWeightEditor},
            Column{"EleInnerWeightGroupType", &TableMatchElement::EleInnerWeightGroupType},
        };
    }
};

}  // namespace Framework::Tables
