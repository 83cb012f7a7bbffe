#pragma once

#include <string>
#include <string_view>

namespace engine {

// The device's language by its platform name: "English", "ChineseSimplified", "ChineseTraditional",
// "Chinese" (no script or region given), "French", ... or "Unknown". The desktop build reads the
// locale from LC_ALL, LC_MESSAGES or LANG, the first that is set; a value set here wins until it is
// cleared or the engine's run ends.
class DeviceLanguage final {
public:
    static std::string Get();
    static void Set(std::string name);
    static void Clear();
    // Generic, simplified or traditional Chinese.
    static bool IsChinese();
    static bool IsChinese(std::string_view name);
    // "zh_TW.UTF-8", "zh-Hans-CN", "en_US@euro", ...
    static std::string FromLocale(std::string_view locale);
};

}  // namespace engine
