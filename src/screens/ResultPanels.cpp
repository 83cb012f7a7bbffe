#include "screens/ResultPanels.h"

#include <any>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

void CloseOnClick(BaseUI& panel, const char* path) {
    engine::Ref<BaseUI> self(&panel);
    if (auto* button = ChildComponent<engine::ui::Button>(panel.GetNode(), path).Get())
        button->Clicked().AddListener(engine::Action([self] {
            if (self) self->Close(false);
        }));
}

}  // namespace

void GameRetryPanel::OnAwake() { CloseOnClick(*this, "root/BtnRetry"); }
