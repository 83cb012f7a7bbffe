/*
 * Maps a locale string to a language name, with one process-wide override that takes precedence
 * over the environment. Get returns the override when there is one; otherwise the first non-empty
 * locale variable goes through FromLocale, which splits it into lower-cased pieces. The first
 * piece selects the name, and for "zh" the later pieces choose the script. The override has no
 * lock, and a hook run by the engine's destructor empties it.
 */
#include "engine/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace engine {
namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> value;
    return value;
}

// Runs during static initialisation, before any engine exists; the engine keeps its reset hooks
// for the whole process, so one registration serves every later engine.
const bool kResetRegistered = [] {
    Engine::AddResetHook([] { Override().reset(); });
    return true;
}();

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values, so bytes above 127 must pass through unsigned
    // char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Splits "ll_CC", "ll-Script-CC" and the like into lower-cased pieces.
std::vector<std::string> Pieces(std::string_view locale) {
    // Drops the encoding and modifier: "zh_TW.UTF-8" becomes "zh_TW", then the pieces "zh" and
    // "tw".
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> pieces;
    size_t start = 0;
    // The <= makes an empty locale still yield one empty piece, which FromLocale needs for
    // front().
    while (start <= locale.size()) {
        size_t at = locale.find_first_of("_-", start);
        if (at == std::string_view::npos) at = locale.size();
        pieces.push_back(Lower(locale.substr(start, at - start)));
        start = at + 1;
    }
    return pieces;
}

std::string Chinese(const std::vector<std::string>& pieces) {
    // The first telling piece wins, so "zh-Hant-CN" is traditional although its region alone would
    // give simplified.
    for (size_t i = 1; i < pieces.size(); ++i) {
        const std::string& p = pieces[i];
        if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return "ChineseTraditional";
        if (p == "hans" || p == "cn" || p == "sg" || p == "my") return "ChineseSimplified";
    }
    return "Chinese";
}

const char* Named(const std::string& code) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
        {"bg", "Bulgarian"}, {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
        {"nl", "Dutch"},     {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},
        {"fi", "Finnish"},   {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
        {"he", "Hebrew"},    {"iw", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},
        {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},
        {"ko", "Korean"},    {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"nb", "Norwegian"},
        {"nn", "Norwegian"}, {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
        {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
        {"sh", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},  {"es", "Spanish"},
        {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},
    };
    for (auto& [c, name] : kNames)
        if (code == c) return name;
    return "Unknown";
}

std::string FromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // An empty variable counts as unset, but a non-empty one ends the search even when its
        // language is "Unknown".
        if (value && *value) return DeviceLanguage::FromLocale(value);
    }
    return "Unknown";
}

}  // namespace

std::string DeviceLanguage::Get() {
    (void)kResetRegistered;
    return Override() ? *Override() : FromEnvironment();
}

void DeviceLanguage::Set(std::string name) { Override() = std::move(name); }

void DeviceLanguage::Clear() { Override().reset(); }

bool DeviceLanguage::IsChinese() { return IsChinese(Get()); }

bool DeviceLanguage::IsChinese(std::string_view name) {
    return name == "Chinese" || name == "ChineseSimplified" || name == "ChineseTraditional";
}

std::string DeviceLanguage::FromLocale(std::string_view locale) {
    auto pieces = Pieces(locale);
    const std::string& code = pieces.front();
    if (code == "zh") return Chinese(pieces);
    return Named(code);
}

}  // namespace engine
