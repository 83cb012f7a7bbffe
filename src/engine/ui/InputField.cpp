/*
 * Keeps the edited text and mirrors it into a label and a placeholder. Typing, deleting and
 * changing the limit all go through SetText, which limits the text, shows it and tells the
 * listeners; only the silent setter skips them. Focus gates the typing, and ending an edit reports
 * the final text.
 */
#include "engine/ui/InputField.h"

#include "engine/Node.h"
#include "engine/ui/Label.h"

namespace engine::ui {
namespace {

// The first count code points of UTF-8 text.
std::string Prefix(const std::string& text, size_t count) {
    size_t i = 0;
    for (size_t seen = 0; i < text.size() && seen < count; ++seen) {
        // Steps over a lead byte and its continuation bytes (10xxxxxx), so a cut never splits a
        // character.
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return text.substr(0, i);
}

}  // namespace

std::string InputField::Limited(std::string text) const {
    if (characterLimit_ > 0 && Label::CharacterCount(text) > static_cast<size_t>(characterLimit_))
        return Prefix(text, static_cast<size_t>(characterLimit_));
    return text;
}

void InputField::SetText(std::string text) {
    text = Limited(std::move(text));
    // Compared after limiting, so typing into a full field raises no event.
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    changed_.Invoke(text_);
}

void InputField::SetTextSilently(std::string text) {
    text_ = Limited(std::move(text));
    Show();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    SetText(text_);
}

void InputField::SetTextLabel(Label* label) {
    label_ = label;
    Show();
}

void InputField::SetPlaceholder(Node* node) {
    placeholder_ = node;
    Show();
}

void InputField::Show() {
    if (label_) label_->SetText(text_);
    if (placeholder_) placeholder_->SetActive(text_.empty());
}

void InputField::Focus() {
    if (IsInteractable()) focused_ = true;
}

void InputField::Type(const std::string& text) {
    if (focused_ && !readOnly_) SetText(text_ + text);
}

void InputField::DeleteBack() {
    if (!focused_ || readOnly_ || text_.empty()) return;
    size_t n = Label::CharacterCount(text_);
    SetText(Prefix(text_, n - 1));
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the listeners run, so a deselect after a submit, or a listener calling
    // EndEdit, does not report the end twice.
    focused_ = false;
    editEnded_.Invoke(text_);
}

void InputField::OnPointerClick(PointerData& data) {
    if (data.IsPrimary()) Focus();
}

void InputField::OnSubmit(PointerData&) {
    EndEdit();
}

void InputField::OnDeselect(PointerData&) {
    EndEdit();
}

}  // namespace engine::ui
