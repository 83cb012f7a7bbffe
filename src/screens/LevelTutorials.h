#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "board/ISlotContent.h"
#include "board/int2.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Framework::Tables {
class TableLevelTutorial;
class TableUITutorial;
}  // namespace Framework::Tables

namespace Vexmor::GameCore {
class Slot;
}

class UITutorialPanel;

// A UI tutorial dialog over the open panels: the overlay with the row, its continue button dropping
// its listeners and closing the overlay. Null (logged) when the overlay cannot open.
UITutorialPanel* ShowUITutorialDialog(const std::shared_ptr<Framework::Tables::TableUITutorial>& row);

// The step logic of one level's tutorial. The logics listen on the in-level event bus; every one
// waits for the goal banner to close before it opens its first step.
class BaseTutorial {
public:
    using Row = std::shared_ptr<Framework::Tables::TableLevelTutorial>;

    std::int32_t level = 0;
    std::vector<Row> levelTutorials;
    std::function<void()> OnTutorialFinishCallBack;
    std::function<void()> OnNext;

    BaseTutorial(std::int32_t level, std::vector<Row> rows) : level(level), levelTutorials(std::move(rows)) {}
    virtual ~BaseTutorial() = default;
    BaseTutorial(const BaseTutorial&) = delete;
    BaseTutorial& operator=(const BaseTutorial&) = delete;

    virtual void Init() {}
    virtual void Finish();

    // The overlay with row n (opened when needed); null when it cannot open.
    static UITutorialPanel* OpenOverlay(const Row& row);
    static void CloseOverlay();
    static void Report(const Row& row);

protected:
    // Opens row 0 and tells the director the tutorial has been shown.
    UITutorialPanel* OpenFirstStep();
    void SubscribeBanner();
    void UnsubscribeBanner();
    virtual void OnBannerClosed(const std::any&) = 0;
};

// One step: a tap on the board, or the continue button when the row has one.
class CommonTutorial final : public BaseTutorial {
public:
    using BaseTutorial::BaseTutorial;
    void Init() override;
    void Finish() override;

private:
    void OnBannerClosed(const std::any&) override;
    void onNextLogic();
    void OnClickSlot(const std::any&);
};

// A tap, then the goals dialog at the first collected goal chip.
class CollectGoalTutorial final : public BaseTutorial {
public:
    using BaseTutorial::BaseTutorial;
    void Init() override;
    void Finish() override;

private:
    void OnBannerClosed(const std::any&) override;
    void OnClickSlot(const std::any&);
    void OnGoalArrive(const std::any&);
    void OnContinue();
};

// A tap, then, once a special chip has been made, a tap on that chip.
class CombineBombTutorial final : public BaseTutorial {
public:
    using BaseTutorial::BaseTutorial;
    void Init() override;
    void Finish() override;

private:
    void OnBannerClosed(const std::any&) override;
    void OnClickSlot(const std::any&);
    void OnCombineBomb(const std::any&);
    void ShowBombStep(Vexmor::GameCore::int2 fallback);
    void OnClickBomb(const std::any&);

    engine::Ref<Vexmor::GameCore::ISlotContent> chip_;
    engine::RoutineHandle delay_{};
};

// The first use of an in-level booster: one free booster when the player has none, the button, then
// the booster's target cell when the level has a second row.
class BoosterTutorial final : public BaseTutorial {
public:
    using BaseTutorial::BaseTutorial;
    engine::Ref<UITutorialPanel> baseGuidePanel;

    void Init() override;
    void Finish() override;

private:
    void OnBannerClosed(const std::any&) override;
    void OnNextFunction();
    void OnBoosterSelected(const std::any&);
    void OnClickSlot(Vexmor::GameCore::Slot* slot);

    bool slotHandler_ = false;
};
