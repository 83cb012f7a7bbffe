#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Node;
}

namespace engine::ui {

class Label;

// Editable text. A click focuses it; typed text goes in while focused; submitting, deselecting or
// EndEdit ends the edit. The listeners hear each change and each end of an edit.
class InputField final : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    void SetTextSilently(std::string text);
    // In characters; 0 for no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }

    Event<std::string>& Changed() { return changed_; }
    Event<std::string>& EditEnded() { return editEnded_; }

    // Shows the text; the placeholder shows while the text is empty.
    Label* TextLabel() const { return label_.Get(); }
    void SetTextLabel(Label* label);
    Node* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Node* node);

    bool IsFocused() const { return focused_; }
    void Focus();
    // Typing and deleting, as a keyboard does; nothing unless focused and editable.
    void Type(const std::string& text);
    void DeleteBack();
    void EndEdit();

    void OnPointerClick(PointerData& data) override;
    void OnSubmit(PointerData& data) override;
    void OnDeselect(PointerData& data) override;

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override { focused_ = false; }

private:
    friend void RegisterUiComponents();
    std::string Limited(std::string text) const;
    void Show();

    std::string text_;
    int characterLimit_ = 0;
    bool readOnly_ = false;
    bool focused_ = false;
    Ref<Label> label_;
    Ref<Node> placeholder_;
    Event<std::string> changed_;
    Event<std::string> editEnded_;
};

}  // namespace engine::ui
