#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "support/BundleFixture.h"
#include "ui/BaseUI.h"
#include "ui/UIManager.h"

namespace paneltest {

// Every hook of every probe, as "<name>.<hook>".
inline std::vector<std::string> journal;

// A panel that writes its hooks to the journal under its node's name.
class ProbePanel final : public BaseUI {
public:
    void SetData(const UIArgs& args) override {
        Note("SetData");
        lastArgs = args;
    }
    void OnAwake() override { Note("Awake"); }
    void OnStart() override { Note("Start"); }
    void OnPause() override { Note("Pause"); }
    void OnClose() override { Note("Close"); }
    void OnEscape() override {
        Note("Escape");
        BaseUI::OnEscape();
    }
    UIArgs lastArgs;

private:
    void Note(const char* hook) { journal.push_back(GetNode()->Name() + "." + hook); }
};

// Holds each panel's animation until the test finishes it.
class HeldAnimator final : public IPanelAnimator {
public:
    void Play(BaseUI& panel, engine::Action onEnd, bool isEnter) override {
        running[&panel] = {std::move(onEnd), isEnter};
    }
    void Stop(BaseUI& panel) override { running.erase(&panel); }
    bool Playing(BaseUI* panel, bool isEnter) const {
        auto it = running.find(panel);
        return it != running.end() && it->second.isEnter == isEnter;
    }
    void Finish(BaseUI* panel) {
        auto it = running.find(panel);
        if (it == running.end()) return;
        auto end = std::move(it->second.onEnd);
        running.erase(it);
        if (end) end();
    }
    struct Running {
        engine::Action onEnd;
        bool isEnter = false;
    };
    std::map<BaseUI*, Running> running;
};

// A content tree of probe panels (A, B, C, NoMask, Stay, Multi, Bare, ExitGame) and a UI root built in
// code, as the first scene holds it.
class PanelTest : public testsupport::BundleTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Packs, boots the cache and builds the manager.
    void BootUI();
    // BootUI over a copy of the shipped content instead of the probe panels.
    void BootShippedUI();
    // BootShippedUI at a fixed wall clock, with the tables read, the profile in memory and a tips node.
    void BootShippedGame(std::int64_t now);

    static std::string Path(const std::string& name) { return "Prefab/UI/" + name; }
    ProbePanel* Show(const std::string& name, UIArgs args = {}) {
        return dynamic_cast<ProbePanel*>(Manager()->ShowUI(Path(name), false, args));
    }
    UIManager* Manager() { return UIManager::Inst(); }
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    engine::Node* root_ = nullptr;
    engine::Node* common_ = nullptr;
    engine::Node* tips_ = nullptr;
    engine::Node* mask_ = nullptr;
    std::vector<TopBarType> topBar_;
};

}  // namespace paneltest
