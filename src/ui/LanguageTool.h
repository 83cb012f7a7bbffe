#pragma once

#include <optional>
#include <string>

#include "engine/TextFormat.h"

// The player's language and the texts of the language table in it.
class LanguageTool final {
public:
    // The numbers are stored under "DefaultLang"; the names are the wire text of the language.
    enum class LangType : int { NONE = 0, EN = 2, CHN = 3 };

    static inline const std::string DefaultLangKey = "DefaultLang";

    // Never NONE: the stored choice, else CHN on a Chinese device and EN on any other (not stored).
    // A stored number outside the enumeration comes back as that number.
    static LangType GetLangType();
    // Stores and takes the language at once; NONE is ignored.
    static void SetLangType(LangType langType);

    // The text of id in langType (NONE: the current language), as the table holds it. A null id
    // gives "", an id without a row "id:" + id, a language other than EN and CHN "No LangType", and
    // a row that lacks the language's cell "".
    static std::string Get(const std::optional<std::string>& id, LangType langType = LangType::NONE);
    // The text of id with its "{0}", "{1}", ... filled.
    template <class... Args>
    static std::string Format(const std::optional<std::string>& id, const Args&... args) {
        return engine::Format(Get(id), args...);
    }

    // "CN" for "Chinese", "US" for anything else.
    static std::string country2Lang(const std::optional<std::string>& country);
    // "NONE", "EN", "CHN"; another number as its digits.
    static std::string LangTypeName(LangType langType);

    // A label's translation: a text "@key" makes key the label's key; with a key the text becomes
    // the key's text. Returns false (text left alone) when there is no key.
    static bool TranslateLabel(std::string& langKey, std::string& text);

private:
    static inline LangType _LangType = LangType::NONE;
    // Each run of the engine chooses afresh.
    static const bool resetRegistered_;
};
