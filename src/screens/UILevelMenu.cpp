#include "screens/UILevelMenu.h"

#include "level/SessionAssistant.h"

void UILevelMenu::OnBegin() { StartRoutine(SetUp()); }

engine::Routine UILevelMenu::SetUp() {
    co_yield engine::WaitSeconds{0.1};
    SessionAssistant::Initialize();
}
