#include "home/UIHome2.h"

#include <any>

#include "data/DataManager.h"
#include "data/TableBI.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "screens/GameStartPanel.h"
#include "tables/Table.h"
#include "ui/UIManager.h"

UIHome2::StartResult UIHome2::OnStartGame() {
    const int level = DataManager::Inst()->userInfo()->Level();
    TableBI::Click_Level(level);
    UIManager* ui = UIManager::Inst();
    if (level > Table::GameConst.levelMax()) {
        if (ui) ui->ShowUI(kNoMoreLevelsPath);
        return StartResult::NoMoreLevels;
    }
    const UIArgs args{std::any(GameStartPanel::GameStartType::Start)};
    if (!ui || !ui->ShowUI(GameStartPanel::kPath, false, args)) return StartResult::NoPanel;
    return StartResult::StartPanel;
}

void UIHome2::OnAwake() {
    if (auto start = ChildComponent<engine::ui::Button>(GetNode(), "StartButton"))
        start->Clicked().AddListener([] { OnStartGame(); });
}
