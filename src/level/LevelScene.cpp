/*
 * Forwards level requests either to the board builder and camera singletons, looked up anew on
 * each call, or to one shared table of callbacks. Callers need no checks of their own, because a
 * missing target turns the request into a no-op or a neutral answer.
 */
#include "level/LevelScene.h"

#include "board/FieldAssistant.h"
#include "board/GameCamera.h"

using Vexmor::GameCore::FieldAssistant;
using Vexmor::GameCore::GameCamera;

namespace LevelScene {

engine::Routine CreateField() {
    FieldAssistant* field = FieldAssistant::main();
    if (!field) co_return;
    co_yield field->CreateField();
}

void RemoveField() {
    if (FieldAssistant* field = FieldAssistant::main()) field->RemoveField();
}

void ShowField() {
    if (GameCamera* camera = GameCamera::main()) {
        camera->ResetRank();
        camera->ShowField();
    }
}

ScreenHooks& Screens() {
    // Built on the first call, so code that fills the table during static initialisation still
    // finds it constructed.
    static ScreenHooks hooks;
    return hooks;
}

void GoalBannerEnd(bool end) {
    if (Screens().setGoalBannerEnd) Screens().setGoalBannerEnd(end);
}

// Without the hook this answers true, so a wait for the banner to close ends at once.
bool GoalBannerEnd() { return !Screens().goalBannerEnd || Screens().goalBannerEnd(); }

void StartLevelGuide(std::int32_t level) {
    if (Screens().startLevelGuide) Screens().startLevelGuide(level);
}

std::unique_ptr<ILevelAnimStateMachine> NewLevelAnimStateMachine() {
    return Screens().newLevelAnimStateMachine ? Screens().newLevelAnimStateMachine() : nullptr;
}

std::any RetryStartArgument() { return Screens().retryStartArgument ? Screens().retryStartArgument() : std::any{}; }

void ShowSkipTip(bool show) {
    if (Screens().showSkipTip) Screens().showSkipTip(show);
}

void HideBars() {
    if (Screens().hideBars) Screens().hideBars();
}

engine::Node* MovesCounter() { return Screens().movesCounter ? Screens().movesCounter() : nullptr; }

}  // namespace LevelScene
