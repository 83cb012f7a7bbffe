#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/int2.h"
#include "core/Singletons.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "screens/LevelTutorials.h"

namespace Framework::Tables {
class TableLevelTutorial;
}

namespace Vexmor::GameCore {
class Slot;
}

class GuideView;

enum class GuideType : int { InHome = 0, InGame = 1 };

// The tutorial director: at every level start it runs the level's table-driven tutorial, and it
// carries the numbered guide views and the queries the board and the level screen ask of them.
// A level's tutorial runs once: the profile remembers the levels whose tutorial has been shown.
class GuideManager final : public D_Singleton<GuideManager> {
public:
    using Row = std::shared_ptr<Framework::Tables::TableLevelTutorial>;

    int finishLevel = 0;
    // The running level's rows in step order; none after a tutorial reported its end.
    std::optional<std::vector<Row>> levelTutorials;
    std::unique_ptr<BaseTutorial> tutorialLogic;
    int curIndex = -1;
    bool IsGuiding = false;
    engine::Ref<engine::Node> guideElementContainer;
    engine::Ref<engine::Node> guideUiContainer;
    int currentGuideID = 0;
    int guideStep = 0;
    std::string guideTemplateNamePrefix = "Guide";
    Vexmor::GameCore::int2 clickSlotPosition;
    GuideType currType = GuideType::InHome;
    engine::Ref<GuideView> guideView;

    ~GuideManager() override;

    // The level session's entry, once per session start.
    static void StartLevelGuide(std::int32_t level);
    // The overlay's continue button of a level-tutorial step.
    static void OnTutorialContinue();
    // Row 0's tag of the level's tutorial; empty while none.
    static std::string GetTutorialMsg();
    void OnTutorialFinish();
    // The first step of the level's tutorial is on screen: remembered in the profile.
    void OnTutorialShown(std::int32_t level);

    // Guide-view queries: with no view up everything is free.
    static bool CanInteractive();
    static bool CanInteractive(const Vexmor::GameCore::int2& slotPos);
    static bool CanInteractiveBooster(int boosterid);
    static bool isBeenOccupied(const Vexmor::GameCore::int2& slotPos);
    void NextGuide();
    void ShowGuide(GuideType type, int level);
    void NextGuideAfterClickSlot(Vexmor::GameCore::Slot* slot);
    bool Back();
    float GetScale() const;
    void CreateGuideView(int level, int step, GuideType type);
    void ClearGuideUI();

    // Why a level's rows cannot run (logged, the tutorial skipped); empty when they can.
    static std::string CheckRows(const std::vector<Row>& rows);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    engine::Routine NextGuideRoutine();
    void Start(std::int32_t level);
    void FinishLogic();

    std::unique_ptr<BaseTutorial> retired_;
};
