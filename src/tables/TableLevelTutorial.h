#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/LevelTutorial": one step of a level's tutorial.
class TableLevelTutorial final : public RowTable<TableLevelTutorial, int> {
public:
    int Id = 0;
    int Level = 0;
    std::optional<std::string> Msg;                       // tag of the tutorial, read from its first step
    std::optional<std::string> TutorialLogic;             // step logic, read from the first step
    int index = 0;                                        // order within the level
    std::optional<List_Triangle_int_int_int> HLCells;     // cells to highlight: V1 column, V2 row
    std::optional<List_Triangle_int_int_int> ClickCells;  // cells the player may tap
    std::optional<std::string> Text;                      // language id of the dialog
    int TextYOffset = 0;
    bool HasContiueBtn = false;
    bool HLGoals = false;
    bool HLPet = false;
    bool ArrowAtGoals = false;
    bool TipDrop = false;
    int HLBooster = 0;                                    // booster button 1 to 4
    int ArrowAtBooster = 0;

    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableLevelTutorial::Id},
            Column{"Level", &TableLevelTutorial::Level},
            Column{"Msg", &TableLevelTutorial::Msg},
            Column{"TutorialLogic", &TableLevelTutorial::TutorialLogic},
            Column{"index", &TableLevelTutorial::index},
            Column{"HLCells", &TableLevelTutorial::HLCells},
            Column{"ClickCells", &TableLevelTutorial::ClickCells},
            Column{"Text", &TableLevelTutorial::Text},
            Column{"TextYOffset", &TableLevelTutorial::TextYOffset},
            Column{"HasContiueBtn", &TableLevelTutorial::HasContiueBtn},
            Column{"HLGoals", &TableLevelTutorial::HLGoals},
            Column{"HLPet", &TableLevelTutorial::HLPet},
            Column{"ArrowAtGoals", &TableLevelTutorial::ArrowAtGoals},
            Column{"TipDrop", &TableLevelTutorial::TipDrop},
            Column{"HLBooster", &TableLevelTutorial::HLBooster},
            Column{"ArrowAtBooster", &TableLevelTutorial::ArrowAtBooster},
        };
    }
};

}  // namespace Framework::Tables
