/*
 * Gives the UI one shared state per engine run, whose first request also installs the frame hooks.
 */
#include "engine/ui/UiState.h"

#include "engine/Engine.h"
#include "engine/PerRun.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerInput.h"

namespace engine::ui::internal {

UiState& State() {
    static PerRun<UiState> state;
    return state.Get([] {
        auto& engine = Engine::Current();
        engine.AddHook(FramePhase::FrameStart, [] { PointerInput::ProcessFrame(); });
        engine.AddHook(FramePhase::Render, [] {
            // Layout goes first so that the canvases sync with rects already rebuilt.
            LayoutRebuilder::RebuildPending();
            Canvas::SyncAll();
        });
        return UiState{};
    });
}

}  // namespace engine::ui::internal
