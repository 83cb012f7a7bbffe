/*
 * Wires up a set of small panels, a guide, a scene component and a test resource holder. The
 * panels look up their labels and buttons in OnAwake and attach the click handlers there; a
 * missing child leaves its feature idle. Closing the win or fail panel loads the home scene.
 * RegisterDemoPanels ties the classes to the names they are created by.
 */
#include "screens/DemoPanels.h"

#include "core/CommonUtil.h"
#include "engine/CloneNode.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "level/LevelsManager.h"
#include "ui/SoundPlay.h"
#include "ui/UIManager.h"

using engine::ui::Button;
using engine::ui::Label;

namespace {

const std::string kHomeScene = "HomeScene";

// The handler holds a reference to the panel and tests it on each click, so a click that arrives
// after the panel is gone does nothing.
template <class Panel>
void OnClick(const engine::Ref<Button>& button, Panel* panel, void (Panel::*action)()) {
    engine::Ref<Panel> self(panel);
    if (auto* b = button.Get()) b->Clicked().AddListener(engine::Action([self, action] {
        if (self) ((*self.Get()).*action)();
    }));
}

// Does nothing while no scene loader is set.
void GoHome() {
    if (LevelsManager::loadScene) LevelsManager::loadScene(kHomeScene);
}

}  // namespace

void UIGameFail::OnAwake() {
    coinText = ChildComponent<Label>(GetNode(), "root/Text");
    retryBUtn = ChildComponent<Button>(GetNode(), "root/Button");
    OnClick(retryBUtn, this, &UIGameFail::Retry);
}

void UIGameFail::OnClose() { GoHome(); }

void UIGameWin::OnAwake() {
    coinText = ChildComponent<Label>(GetNode(), "root/Text");
    retryBUtn = ChildComponent<Button>(GetNode(), "root/Button");
    OnClick(retryBUtn, this, &UIGameWin::NextLevel);
}

void UIGameWin::OnClose() { GoHome(); }

void UIPauseShoot::OnAwake() {
    resumeBtn = ChildComponent<Button>(GetNode(), "root");
    timeText = ChildComponent<Label>(GetNode(), "root/Time");
    engine::Ref<UIPauseShoot> self(this);
    if (auto* b = resumeBtn.Get()) b->Clicked().AddListener(engine::Action([self] {
        if (self) self->Close(false);
    }));
}

void UIPauseShoot::OnPause() {
    if (auto* ui = UIManager::Inst()) ui->CloseUI(this);
}

void UITopBarShoot::OnAwake() {
    TargetProgress = ChildComponent<Label>(GetNode(), "Target/progress");
    TimeText = ChildComponent<Label>(GetNode(), "Time/Count");
    SettingBtn = ChildComponent<Button>(GetNode(), "Setting");
    PauseBtn = ChildComponent<Button>(GetNode(), "Time/PauseBtn");
    // The action keeps the pointer and not a copy of the text, so the path must outlive the
    // button's listener. The panel manager is looked up at click time.
    auto open = [](const char* path) {
        return engine::Action([path] {
            if (auto* ui = UIManager::Inst()) ui->ShowUI(path);
        });
    };
    if (auto* b = PauseBtn.Get()) b->Clicked().AddListener(open(UIPauseShoot::Path));
    if (auto* b = SettingBtn.Get()) b->Clicked().AddListener(open(SettingPath));
}

void UITopBarShoot::setProgress(int current, int total) {
    // A current of 3 and a total of 10 show as "3/10".
    if (auto* t = TargetProgress.Get()) t->SetText(engine::FormatText("{0}/{1}", {current, total}));
}

void UITopBarShoot::setTime(int Second) {
    if (auto* t = TimeText.Get()) t->SetText(CommonUtil::SecondToTimeFormat(Second));
}

void TestGuidePanel::Init() {
    HLCells = {{2, 3}, {3, 3}, {3, 4}, {4, 3}};
    // The finger points at one of the highlighted cells.
    FingerClick(Vexmor::GameCore::int2(3, 4));
}

void TestGuidePanel::OnStart() {
    showDialogWithBtn({0, 200, 0}, kDialogText);
    // The object path is the scene's; the open panels answer to the part after the UI canvas.
    static const std::string kCanvas = "GameController/Manager/UIManager/Canvas/Common/";
    // Cuts by length without comparing the prefix, so kGoalsObject has to begin with kCanvas. A
    // shorter path would make substr throw.
    const std::string path = std::string(kGoalsObject).substr(kCanvas.size());
    engine::Node* target = FindTarget(path);
    engine::Vec2 center, size;
    // When the object is not found or has no box, the dialog still shows and the dimming is still
    // rebuilt; only the circle is left out.
    if (target && TargetBox(target, center, size))
        showCircle(center, size.x, size.y);
    else
        engine::Log::Warning(std::string("TestGuidePanel: no object ") + kGoalsObject + "; no circle");
    RebuildDim();
}

void ShootScene::OnCreate() {
    engine::Log::Info("ShootScene ");
    SoundPlay::PlayMusic(Music, true);
}

void TestUI::OnClick() {
    if (auto* ui = UIManager::Inst()) ui->CloseUI("TestUI");
}

// The name plays no part: each call clones the same template without a parent, or gives null when
// none is set. DestroyObject accepts that null.
engine::Node* TestRes::GetObject(const std::string& /*name*/) {
    return TestUI ? engine::CloneNode(*TestUI.Get(), nullptr) : nullptr;
}

void TestRes::DestroyObject(engine::Node* object) {
    if (object) engine::Node::Destroy(object);
}

void RegisterDemoPanels() {
    using engine::field;
    RegisterPanel<UIGameFail>("UIGameFail");
    RegisterPanel<UIGameWin>("UIGameWin");
    RegisterPanel<UIPauseShoot>("UIPauseShoot");
    RegisterPanel<UITopBarShoot>("UITopBarShoot");
    RegisterPanel<TestUI>("TestUI");
    RegisterPanel<TestGuidePanel>("TestGuidePanel");
    engine::ComponentRegistry::Register<ShootScene>("ShootScene");
    // The registered field is the template that GetObject clones.
    engine::ComponentRegistry::Register<TestRes>("TestRes", field("TestUI", &TestRes::TestUI));
}
