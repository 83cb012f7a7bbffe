/*
 * Chooses the display language and looks texts up in it. The choice is cached in one static value:
 * GetLangType fills it on first use from the preferences or the device, and SetLangType writes
 * both the preferences and the cache. Get and TranslateLabel build on that, with the rows coming
 * from UiTables.
 */
#include "ui/LanguageTool.h"

#include "engine/DeviceLanguage.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "ui/UiTables.h"

const bool LanguageTool::resetRegistered_ = [] {
    // Only the cache is dropped; a stored choice stays in the preferences and is read again on the
    // next GetLangType.
    engine::Engine::AddResetHook([] { _LangType = LangType::NONE; });
    return true;
}();

LanguageTool::LangType LanguageTool::GetLangType() {
    (void)resetRegistered_;
    if (_LangType == LangType::NONE) {
        // The default 0 equals NONE, so a missing entry and a stored NONE both lead to the
        // device's language.
        int stored = engine::Prefs::GetInt(DefaultLangKey, 0);
        if (stored != 0)
            _LangType = static_cast<LangType>(stored);
        else
            _LangType = engine::DeviceLanguage::IsChinese() ? LangType::CHN : LangType::EN;
    }
    return _LangType;
}

void LanguageTool::SetLangType(LangType langType) {
    if (langType == LangType::NONE) return;
    engine::Prefs::SetInt(DefaultLangKey, static_cast<int>(langType));
    _LangType = langType;
}

std::string LanguageTool::Get(const std::optional<std::string>& id, LangType langType) {
    if (!id) return "";
    if (langType == LangType::NONE) langType = GetLangType();
    auto row = UiTables::Language(*id);
    if (!row) return "id:" + *id;
    // A missing cell reads as an empty text, like an empty one.
    switch (langType) {
        case LangType::CHN: return row->CHA.value_or("");
        case LangType::EN: return row->EN.value_or("");
        default: return "No LangType";
    }
}

std::string LanguageTool::country2Lang(const std::optional<std::string>& country) {
    // A null country compares unequal to the literal and so gives "US" without a separate check.
    return country == "Chinese" ? "CN" : "US";
}

std::string LanguageTool::LangTypeName(LangType langType) {
    switch (langType) {
        case LangType::NONE: return "NONE";
        case LangType::EN: return "EN";
        case LangType::CHN: return "CHN";
    }
    // Reached by numbers outside the enumeration, which GetLangType can return from the
    // preferences.
    return std::to_string(static_cast<int>(langType));
}

bool LanguageTool::TranslateLabel(std::string& langKey, std::string& text) {
    // "@shop" sets the key to "shop". The key stays with the caller, so a later call translates
    // again although the text has lost its "@". A lone "@" empties the key and returns false.
    if (!text.empty() && text.front() == '@') langKey = text.substr(1);
    if (langKey.empty()) return false;
    text = Get(langKey);
    return true;
}
