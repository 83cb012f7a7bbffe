/*
 * Puts the translated text into a label and registers the text and audio components for templates.
 */
#include "ui/UITextLanguage.h"

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "ui/ButtonClickAudio.h"

void UITextLanguage::Refresh() {
    // A label set by the template wins; otherwise the one on this component's own node is looked
    // up once and kept.
    if (!text) text = GetComponent<engine::ui::Label>();
    auto* label = text.Get();
    if (!label) return;
    std::string current = label->Text();
    // The label is written only when TranslateLabel reports success, so otherwise it keeps its
    // text.
    if (LanguageTool::TranslateLabel(langKey, current)) label->SetText(current);
}

void RegisterUiTextAndAudioComponents() {
    CHIPFALL_REGISTER_COMPONENT(UITextLanguage, field("langKey", &UITextLanguage::langKey),
                                field("text", &UITextLanguage::text));
    CHIPFALL_REGISTER_COMPONENT(LanguageItem, field("LanguageText", &LanguageItem::LanguageText),
                                field("langType", &LanguageItem::langType));
    CHIPFALL_REGISTER_COMPONENT(ButtonClickAudio);
}
