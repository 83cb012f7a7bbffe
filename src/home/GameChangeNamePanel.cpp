/*
 * Lets the player type a nickname, cleans it through NickNameTool and writes it to the user's
 * profile. OnAwake finds the widgets and hooks the listeners, SetData fills the field with the
 * stored name, and each change decides anew whether the confirm button can be pressed.
 */
#include "home/GameChangeNamePanel.h"

#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/Toast.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "home/NickNameTool.h"
#include "ui/LanguageTool.h"
#include "ui/UIManager.h"
#include "ui/UiTables.h"

namespace {

std::string Text(const std::string& key) { return UiTables::Inited() ? LanguageTool::Get(key) : std::string(); }

// The profile, once it has been loaded.
UserInfo* User() {
    // Null while the storage or the data manager is not ready; callers then skip the read or
    // write.
    auto* storage = Framework::Storage::StorageManager::Inst();
    DataManager* data = DataManager::Inst();
    return storage && storage->Inited() && data ? data->userInfo() : nullptr;
}

}  // namespace

void GameChangeNamePanel::OnAwake() {
    engine::Node* node = GetNode();
    titleText = ChildComponent<engine::ui::Label>(node, "root/Title/Txt");
    ConfirmButton = ChildComponent<engine::ui::Button>(node, "root/ContinuButton");
    inputField = ChildComponent<engine::ui::InputField>(node, "root/InputField");
    ConfirmText = ChildComponent<engine::ui::Label>(node, "root/ContinuButton/Text");
    // A close button assigned earlier is kept; the path lookup is only the fallback.
    if (!CloseButton) CloseButton = ChildComponent<engine::ui::Button>(node, "root/CloseButton");
    if (ConfirmText) ConfirmText->SetText(Text("ok"));
    if (titleText) titleText->SetText(Text("change_name"));
    if (CloseButton) CloseButton->Clicked().AddListener({this, &GameChangeNamePanel::CloseButtonClick});
    if (ConfirmButton) ConfirmButton->Clicked().AddListener({this, &GameChangeNamePanel::ConfirmButtonClick});
    if (inputField) {
        // Typing stops at the stored length; pasted text is cut again when it is cleaned.
        if (inputField->CharacterLimit() == 0) inputField->SetCharacterLimit(static_cast<int>(NickNameTool::kMaxLength));
        inputField->Changed().AddListener({this, &GameChangeNamePanel::OnInputChanged});
    }
}

void GameChangeNamePanel::SetData(const UIArgs& args) {
    canClose = UIArg<bool>(args, 0);
    std::string stored;
    if (UserInfo* user = User())
        if (auto name = user->NickName()) stored = *name;
    if (inputField) {
        // The silent set does not count on the change listener, so OnInputChanged is called by
        // hand to give the confirm button its first state.
        inputField->SetTextSilently(stored);
        OnInputChanged(inputField->Text());
    }
}

void GameChangeNamePanel::OnInputChanged(std::string txt) {
    // Judged on the cleaned text, so input that cleans to nothing keeps the button disabled.
    if (ConfirmButton) ConfirmButton->SetInteractable(!NickNameTool::Clean(txt).empty());
}

void GameChangeNamePanel::ConfirmButtonClick() {
    if (!inputField) return;
    // The field holds the raw text, so it is cleaned again here and the cleaned form is what gets
    // stored.
    const std::string name = NickNameTool::Clean(inputField->Text());
    if (name.empty()) return;
    if (UserInfo* user = User()) user->NickName(name);
    ShowToast("change_success");
}

void GameChangeNamePanel::CloseButtonClick() {
    std::optional<std::string> stored;
    if (UserInfo* user = User()) stored = user->NickName();
    // The stored name counts, not the typed one: text that was not confirmed does not let the
    // player out while canClose is false.
    if (canClose || !NickNameTool::IsUnset(stored)) {
        Close(false);
        return;
    }
    if (UIManager* ui = UIManager::Inst()) ui->ShowMessage(kAskForName);
}
