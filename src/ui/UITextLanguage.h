#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/LanguageTool.h"

namespace engine::ui {
class Label;
}

// Translates a template's label when it is created: the key comes from langKey or from a label text
// written "@key".
class UITextLanguage final : public engine::Component {
public:
    std::string langKey;
    engine::Ref<engine::ui::Label> text;

    void Refresh();

protected:
    void OnCreate() override { Refresh(); }
};

// One entry of the settings' language list; the chooser reads langType.
class LanguageItem final : public engine::Component {
public:
    engine::Ref<engine::ui::Label> LanguageText;
    LanguageTool::LangType langType = LanguageTool::LangType::NONE;
};

// Registers the localisation and audio components of the UI for templates.
void RegisterUiTextAndAudioComponents();
