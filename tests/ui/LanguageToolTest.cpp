/*
 * Checks which language is chosen, how texts are looked up and filled in, and how labels get
 * translated. The fixture writes a small language table, boots the engine and loads the tables, in
 * that order. A stored preference beats the device language, which in turn comes from a set value
 * or else from the locale variables. The choice is made once per run, so tests that need a new one
 * call StartEngine again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/DeviceLanguage.h"
#include "engine/Prefs.h"
#include "core/GameConfig.h"
#include "support/BundleFixture.h"
#include "tables/Table.h"
#include "ui/LanguageTool.h"
#include "ui/UITextLanguage.h"
#include "engine/Template.h"
#include "engine/ui/Label.h"

using engine::DeviceLanguage;
using engine::Prefs;
using Lang = LanguageTool::LangType;

namespace {

const std::string kBundles = testsupport::BaseBundleList({"Table"});

// The rows cover the edge cases: only_en has no CHA cell, empty_cha has an empty one, and the
// English coins_left ends in an unpaired brace that must survive formatting.
const char* kLanguage = R"([
  {"Id": "tip_sure", "CHA": "确定", "EN": "OK"},
  {"Id": "coins_left", "CHA": "还剩{0}/{1}金币", "EN": "{0} of {1} coins left {"},
  {"Id": "only_en", "EN": "English only"},
  {"Id": "empty_cha", "CHA": "", "EN": " spaced "}
])";

class LanguageToolTest : public testsupport::BundleTest {
protected:
    // The bundle list and the table must be on disk before Boot, and Table::Init needs the booted
    // engine to load them.
    void SetUp() override {
        BundleTest::SetUp();
        WriteBundleList(kBundles);
        WriteContent("Export/Table/Language.json", kLanguage);
        Boot();
        Table::Init();
    }
};

TEST_F(LanguageToolTest, FirstRunTakesTheDeviceLanguageWithoutStoringIt) {
    const std::pair<const char*, Lang> cases[] = {
        {"ChineseSimplified", Lang::CHN}, {"ChineseTraditional", Lang::CHN}, {"Chinese", Lang::CHN},
        {"English", Lang::EN},           {"French", Lang::EN},              {"Unknown", Lang::EN},
    };
    for (auto [device, expected] : cases) {
        // The language is fixed by its first use in a run, so each case needs a new run, and with
        // it a new boot and table load.
        StartEngine(Options());
        Boot();
        Table::Init();
        DeviceLanguage::Set(device);
        EXPECT_EQ(LanguageTool::GetLangType(), expected) << device;
        EXPECT_EQ(LanguageTool::Get("tip_sure"), expected == Lang::CHN ? "确定" : "OK") << device;
        // The key must stay absent, or the next run would no longer follow the device.
        EXPECT_FALSE(Prefs::HasKey("DefaultLang")) << device;
    }
}

TEST_F(LanguageToolTest, TheChoiceHoldsForTheRunAndFollowsTheDeviceNextRun) {
    DeviceLanguage::Set("ChineseSimplified");
    EXPECT_EQ(LanguageTool::GetLangType(), Lang::CHN);
    DeviceLanguage::Set("English");
    EXPECT_EQ(LanguageTool::GetLangType(), Lang::CHN) << "chosen once per run";

    StartEngine(Options());
    // Set again because a set device language does not outlast its run.
    DeviceLanguage::Set("English");
    EXPECT_EQ(LanguageTool::GetLangType(), Lang::EN);
}

TEST_F(LanguageToolTest, StoredLanguageWinsOverTheDevice) {
    struct Case {
        int stored;
        const char* device;
        Lang expected;
        const char* text;
    };
    // 2 is English and 3 is Chinese. Other stored numbers such as 1 and 7 are passed through
    // unchanged instead of falling back to the device, and a lookup then gives "No LangType".
    const Case cases[] = {
        {2, "ChineseSimplified", Lang::EN, "OK"},
        {3, "English", Lang::CHN, "确定"},
        {1, "English", static_cast<Lang>(1), "No LangType"},
        {7, "Chinese", static_cast<Lang>(7), "No LangType"},
    };
    for (const auto& c : cases) {
        StartEngine(Options());
        Boot();
        Table::Init();
        // Stored before the first GetLangType of the run, since the choice made there would
        // otherwise stand.
        Prefs::SetInt("DefaultLang", c.stored);
        DeviceLanguage::Set(c.device);
        EXPECT_EQ(LanguageTool::GetLangType(), c.expected) << c.stored;
        EXPECT_EQ(LanguageTool::Get("tip_sure"), c.text) << c.stored;
    }
}

// NONE changes neither the stored value nor the current language, whether or not something was
// stored before.
TEST_F(LanguageToolTest, SetLangTypeStoresAndSwitchesAtOnceAndIgnoresNone) {
    DeviceLanguage::Set("English");
    EXPECT_EQ(LanguageTool::Get("tip_sure"), "OK");
    LanguageTool::SetLangType(Lang::NONE);
    EXPECT_FALSE(Prefs::HasKey("DefaultLang"));
    EXPECT_EQ(LanguageTool::GetLangType(), Lang::EN);

    LanguageTool::SetLangType(Lang::CHN);
    EXPECT_EQ(Prefs::GetInt("DefaultLang"), 3);
    EXPECT_EQ(LanguageTool::Get("tip_sure"), "确定");
    LanguageTool::SetLangType(Lang::NONE);
    EXPECT_EQ(Prefs::GetInt("DefaultLang"), 3);
    EXPECT_EQ(LanguageTool::GetLangType(), Lang::CHN);
}

TEST_F(LanguageToolTest, GetCases) {
    DeviceLanguage::Set("English");
    struct Case {
        // Null and an unknown id differ: null gives an empty text, while an unknown id comes back
        // as "id:" and the id.
        std::optional<std::string> id;
        Lang lang;
        const char* expected;
    };
    // NONE stands for the current language, here English. Ids are case-sensitive, so TIP_SURE is
    // not found. A missing cell does not fall back to the other language, and Get leaves
    // placeholders and outer spaces as they are.
    const Case cases[] = {
        {std::nullopt, Lang::NONE, ""},
        {std::nullopt, static_cast<Lang>(1), ""},
        {"nope", Lang::NONE, "id:nope"},
        {"nope", static_cast<Lang>(1), "id:nope"},  // the row is looked at before the language
        {"TIP_SURE", Lang::NONE, "id:TIP_SURE"},
        {"tip_sure", Lang::NONE, "OK"},
        {"tip_sure", Lang::CHN, "确定"},
        {"tip_sure", static_cast<Lang>(1), "No LangType"},
        {"only_en", Lang::CHN, ""},  // a missing cell
        {"only_en", Lang::EN, "English only"},
        {"empty_cha", Lang::CHN, ""},
        {"empty_cha", Lang::EN, " spaced "},
        {"coins_left", Lang::EN, "{0} of {1} coins left {"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageTool::Get(c.id, c.lang), c.expected)
            << c.id.value_or("null") << " in " << static_cast<int>(c.lang);
}

TEST_F(LanguageToolTest, FormatFillsTheTextsPlaceholders) {
    DeviceLanguage::Set("English");
    // {0} becomes 3 and {1} becomes 10, while the lone brace at the end is copied.
    EXPECT_EQ(LanguageTool::Format("coins_left", 3, 10), "3 of 10 coins left {");
    // The text for an unknown id has no placeholder, so the argument goes unused.
    EXPECT_EQ(LanguageTool::Format("nope", 3), "id:nope");
    LanguageTool::SetLangType(Lang::CHN);
    EXPECT_EQ(LanguageTool::Format("coins_left", 3), "还剩3/{1}金币") << "a missing argument stays as written";
}

TEST_F(LanguageToolTest, LabelsTranslateFromAtKeysOrTheirKept) {
    DeviceLanguage::Set("English");
    // TranslateLabel changes key and text in place; keyAfter and textAfter are what the two must
    // hold afterwards.
    struct Case {
        const char* key;
        const char* text;
        bool translated;
        const char* keyAfter;
        const char* textAfter;
    };
    // A text of "@" plus an id replaces the kept key, so "@tip_sure" wins over coins_left. Without
    // it a kept key overrides whatever the text says, even "Ok?". A bare "@" names no key and
    // stays plain text, and an unknown id is still kept as the key.
    const Case cases[] = {
        {"", "@tip_sure", true, "tip_sure", "OK"},
        {"coins_left", "@tip_sure", true, "tip_sure", "OK"},
        {"tip_sure", "", true, "tip_sure", "OK"},
        {"tip_sure", "Ok?", true, "tip_sure", "OK"},
        {"", "Plain", false, "", "Plain"},
        {"", "@", false, "", "@"},
        {"", "@missing", true, "missing", "id:missing"},
    };
    for (const auto& c : cases) {
        std::string key = c.key, text = c.text;
        EXPECT_EQ(LanguageTool::TranslateLabel(key, text), c.translated) << c.text;
        EXPECT_EQ(key, c.keyAfter) << c.text;
        EXPECT_EQ(text, c.textAfter) << c.text;
    }

    // After the first call the text is "OK" and no longer names a key, so the second call has just
    // the kept key to go by.
    std::string key, text = "@tip_sure";
    LanguageTool::TranslateLabel(key, text);
    LanguageTool::SetLangType(Lang::CHN);
    LanguageTool::TranslateLabel(key, text);
    EXPECT_EQ(text, "确定") << "a second run translates again from the kept key";
}

TEST(LanguageToolNames, CountryAndLangTypeTexts) {
    // The match is exact: a lower-case "chinese" already falls to "US", as does null.
    EXPECT_EQ(LanguageTool::country2Lang("Chinese"), "CN");
    EXPECT_EQ(LanguageTool::country2Lang("chinese"), "US");
    EXPECT_EQ(LanguageTool::country2Lang("China"), "US");
    EXPECT_EQ(LanguageTool::country2Lang(std::nullopt), "US");
    EXPECT_EQ(LanguageTool::LangTypeName(Lang::NONE), "NONE");
    EXPECT_EQ(LanguageTool::LangTypeName(Lang::EN), "EN");
    EXPECT_EQ(LanguageTool::LangTypeName(Lang::CHN), "CHN");
    // A value without a name is shown as its number.
    EXPECT_EQ(LanguageTool::LangTypeName(static_cast<Lang>(1)), "1");
}

TEST(LanguageToolDevice, LocalesMapToPlatformNames) {
    // Case, the separator, and anything from "." or "@" on do not matter. A script tag outranks
    // the region, so zh-Hans-TW is Simplified, and plain zh stays the undecided "Chinese". C,
    // POSIX and an empty locale name no language.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_SG", "ChineseSimplified"},
        {"zh-Hans-TW", "ChineseSimplified"},  {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_HK.Big5", "ChineseTraditional"}, {"zh-Hant", "ChineseTraditional"},
        {"ZH_mo", "ChineseTraditional"},      {"zh", "Chinese"},
        {"zh.UTF-8", "Chinese"},              {"en_US.UTF-8", "English"},
        {"en", "English"},                    {"fr_FR@euro", "French"},
        {"pt_BR", "Portuguese"},              {"C", "Unknown"},
        {"C.UTF-8", "Unknown"},               {"POSIX", "Unknown"},
        {"", "Unknown"},
    };
    for (auto [locale, name] : cases) EXPECT_EQ(DeviceLanguage::FromLocale(locale), name) << locale;
    EXPECT_TRUE(DeviceLanguage::IsChinese("Chinese"));
    EXPECT_TRUE(DeviceLanguage::IsChinese("ChineseTraditional"));
    EXPECT_FALSE(DeviceLanguage::IsChinese("English"));
}

// Sets the locale variables for one test and puts them back.
class LocaleEnv final {
public:
    // Copies each value into a string, because the pointer from getenv may not survive a later
    // setenv. A variable that was not set stays nullopt and is unset again at the end.
    LocaleEnv() {
        for (auto& [name, value] : saved_)
            if (const char* v = std::getenv(name)) value = v;
    }
    ~LocaleEnv() {
        for (auto& [name, value] : saved_) Put(name, value);
    }
    // Null removes the variable while an empty string sets it to empty; the test below needs both.
    // The 1 makes setenv overwrite an existing value.
    static void Put(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

private:
    std::pair<const char*, std::optional<std::string>> saved_[3] = {{"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}};
};

TEST_F(LanguageToolTest, DeviceLanguageReadsTheLocaleUnlessSet) {
    // Must be built before the first Put, or it would save the test's values instead of the real
    // ones.
    LocaleEnv env;
    // With LC_ALL out of the way LC_MESSAGES decides, ahead of LANG; a filled LC_ALL later beats
    // both.
    LocaleEnv::Put("LC_ALL", std::nullopt);
    LocaleEnv::Put("LC_MESSAGES", "zh_TW.UTF-8");
    LocaleEnv::Put("LANG", "en_US.UTF-8");
    EXPECT_EQ(DeviceLanguage::Get(), "ChineseTraditional");
    LocaleEnv::Put("LC_MESSAGES", "");
    EXPECT_EQ(DeviceLanguage::Get(), "English") << "an empty variable counts as unset";
    LocaleEnv::Put("LC_ALL", "zh_CN");
    EXPECT_EQ(DeviceLanguage::Get(), "ChineseSimplified");

    DeviceLanguage::Set("French");
    EXPECT_EQ(DeviceLanguage::Get(), "French");
    EXPECT_FALSE(DeviceLanguage::IsChinese());
    // Clearing the set value brings back the locale, which is still zh_CN from LC_ALL.
    DeviceLanguage::Clear();
    EXPECT_TRUE(DeviceLanguage::IsChinese());
    DeviceLanguage::Set("French");
    StartEngine(Options());
    EXPECT_EQ(DeviceLanguage::Get(), "ChineseSimplified") << "a set value ends with the run";
    EXPECT_EQ(LanguageTool::GetLangType(), Lang::CHN);
}

}  // namespace

TEST_F(LanguageToolTest, TemplateLabelsAreTranslatedWhenCreatedFromEitherFormOfTheKey) {
    DeviceLanguage::Set("English");
    std::string error;
    // Title takes its key from the label's "@" text, Body from langKey, which replaces the
    // placeholder, and Plain has neither and is left alone.
    auto tpl = engine::Template::Parse(R"({"root": {"name": "Tip", "children": [
        {"name": "Title", "components": [{"type": "Label", "fields": {"text": "@tip_sure"}},
                                          {"type": "UITextLanguage"}]},
        {"name": "Body", "components": [{"type": "Label", "fields": {"text": "placeholder"}},
                                         {"type": "UITextLanguage", "fields": {"langKey": "only_en"}}]},
        {"name": "Plain", "components": [{"type": "Label", "fields": {"text": "no key"}},
                                          {"type": "UITextLanguage"}]}]}})",
                                       "Tip", error);
    ASSERT_TRUE(tpl) << error;
    engine::Node* tip = tpl->Instantiate();
    auto text = [&](const char* child) { return tip->FindChild(child)->GetComponent<engine::ui::Label>()->Text(); };
    EXPECT_EQ(text("Title"), "OK");
    EXPECT_EQ(text("Body"), "English only");
    EXPECT_EQ(text("Plain"), "no key");

    auto* title = tip->FindChild("Title")->GetComponent<UITextLanguage>();
    EXPECT_EQ(title->langKey, "tip_sure") << "the key is kept for a later refresh";
    LanguageTool::SetLangType(Lang::CHN);
    // The label now reads "OK", so Refresh can find the Chinese text through langKey alone.
    title->Refresh();
    EXPECT_EQ(text("Title"), "确定");
}
