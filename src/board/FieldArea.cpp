/*
 * Caches the board rectangle's geometry in static fields. OnCreate sets Init, which
 * UpdateParameters requires, and Valid turns true once the numbers have been taken.
 */
#include "board/FieldArea.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace Vexmor::GameCore {

namespace {
// The statics outlive the component, so an engine reset has to clear them through this hook.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Engine::AddResetHook([] {
        FieldArea::position = {};
        FieldArea::size = {};
        FieldArea::screen_size = {};
        FieldArea::Init = false;
        FieldArea::Valid = false;
    });
    return true;
}();
}  // namespace

void FieldArea::OnCreate() {
    _main = this;
    rect = &engine::ui::Rect::Of(*GetNode());
    if (auto* image = GetNode()->GetComponent<engine::ui::Image>()) image->SetEnabled(false);
    Init = true;
}

void FieldArea::OnDestroy() {
    // A component that is no longer the current one must not clear the state of its successor.
    if (_main.Get() == this) {
        _main.Reset();
        Init = false;
        Valid = false;
    }
}

void FieldArea::UpdateParameters() {
    FieldArea* area = main();
    if (!area || !area->rect || !Init) return;
    position = area->rect->AnchoredPosition();
    size = area->rect->Size();
    engine::Node* parent = area->GetNode()->Parent();
    screen_size = parent ? engine::ui::Rect::Of(*parent).Size() : size;
    Valid = true;
}

}  // namespace Vexmor::GameCore
