/*
 * Keeps a sorted queue of pop-ups and opens the front one on Pop. Push only queues. The queue
 * advances when the current pop-up closes, or when the last ordinary panel shown since the latest
 * Pop closes.
 */
#include "ui/PopStackManager.h"

#include <algorithm>

#include "engine/Delegate.h"
#include "ui/UIManager.h"

void PopStackManager::Push(const std::string& uiName, int popIndex, std::function<void(BaseUI*)> customAction,
                           UIArgs objs) {
    PopData data{uiName, std::move(objs), std::move(customAction), popIndex};
    // Inserting before the first larger index keeps equal ones in arrival order: 200 goes after an
    // existing 200 and before 300.
    auto at = std::find_if(PopStack.begin(), PopStack.end(), [popIndex](const PopData& d) { return d.popIndex > popIndex; });
    PopStack.insert(at, std::move(data));
}

void PopStackManager::Pop() {
    uisFromLastPop.clear();
    if (PopStack.empty()) return;
    PopData data = std::move(PopStack.front());
    // Removed before ShowUI, so a nested Pop cannot open the same entry again.
    PopStack.erase(PopStack.begin());
    auto* manager = UIManager::Inst();
    BaseUI* panel = manager ? manager->ShowUI(data.UIName, true, data.objs) : nullptr;
    CurPopUI = engine::Ref<BaseUI>(panel);
    if (!panel) return;
    if (data.customAction) data.customAction(panel);
    // Checked again because customAction may have closed the panel.
    if (CurPopUI) CurPopUI->OnCloseLister.AddListener(engine::Bind(this, &PopStackManager::OnCurPopUIClose));
}

void PopStackManager::OnCurPopUIClose() {
    if (CurPopUI) CurPopUI->OnCloseLister.RemoveListener(engine::Bind(this, &PopStackManager::OnCurPopUIClose));
    CurPopUI.Reset();
    Pop();
}

void PopStackManager::OnUIShow(BaseUI* ui) {
    if (ui && !ui->IsPop) uisFromLastPop.emplace_back(ui);
}

void PopStackManager::OnUIClose(BaseUI* ui) {
    if (!ui || ui->IsPop) return;
    std::erase_if(uisFromLastPop, [ui](const engine::Ref<BaseUI>& r) { return r.Get() == ui || !r; });
    if (uisFromLastPop.empty()) Pop();
}
