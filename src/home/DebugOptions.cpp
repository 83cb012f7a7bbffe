/*
 * Links debug console entries to the live player data, so that reading an entry calls a getter and
 * editing it calls a setter. Bind creates one shared DebugOptions and copies its pointer into the
 * callbacks, which is why text typed into Args1 is there when AddInfiniteLife runs. Numeric input
 * goes through WholeNumber, and text it refuses changes nothing.
 */
#include "home/DebugOptions.h"

#include <charconv>
#include <memory>
#include <optional>

#include "core/GameConfig.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "home/MLifeManager.h"
#include "sdk/DebugConsole.h"
#include "tables/Table.h"

using sdk::debugconsole::DebugConsole;

namespace {

UserInfo* User() { return DataManager::Inst()->userInfo(); }

Framework::Storage::StorageUserInfo* Stored() {
    return Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>();
}

// Accepts text only if the whole of it is an int in range. "12" gives 12 and "-3" gives -3; "12a"
// fails because parsing stops before the end, "99999999999" because it overflows, and " 5" because
// from_chars skips no spaces.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Takes the getter and setter as member pointers. Both share one name, as with Level, and the
// parameter types here select the right overload.
void AddNumber(const std::shared_ptr<DebugOptions>& options, const char* name, int (DebugOptions::*get)(),
               void (DebugOptions::*set)(int)) {
    DebugConsole::AddValue(
        DebugOptions::Category, name, [options, get] { return std::to_string(((*options).*get)()); },
        [options, set](const std::string& text) {
            // A refused text never reaches the setter, and the false returned tells the console
            // so.
            auto value = WholeNumber(text);
            if (value) ((*options).*set)(*value);
            return value.has_value();
        });
}

}  // namespace

void DebugOptions::ClearCache() {
    engine::Prefs::DeleteAll();
    engine::Log::Info("清除缓存成功");
    engine::App::Quit();
}

int DebugOptions::Level() { return User()->Level(); }
void DebugOptions::Level(int value) { User()->Level(value); }
int DebugOptions::Coin() { return User()->Coins(); }
// Coins are written as the goods count of the coin id, with the new total as the value rather than
// a difference.
void DebugOptions::Coin(int value) { User()->SetGoodsCount(Table::GoodsId.Coin(), value, WrenfoldPos::Unknown); }
int DebugOptions::Energy() { return User()->Energy(); }
void DebugOptions::Energy(int value) { User()->Energy(value); }
int DebugOptions::Star() { return Stored()->CurStar(); }
void DebugOptions::Star(int value) { Stored()->CurStar(value); }

void DebugOptions::AddInfiniteLife() {
    // Args1 is parsed at the moment of the call, so it has to be filled in first; left empty, it
    // ends in the warning.
    auto seconds = WholeNumber(Args1);
    if (!seconds) {
        engine::Log::Warning("debug: \"" + Args1 + "\" is not a whole number of seconds");
        return;
    }
    MLifeManager::Inst()->life.AddInfiniteLife(*seconds, WrenfoldPos::Unknown);
}

bool DebugOptions::giveContinueWinBonus() { return GameConfig::Inst()->giveContinueWinBonus; }
void DebugOptions::giveContinueWinBonus(bool value) { GameConfig::Inst()->giveContinueWinBonus = value; }

void DebugOptions::Bind() {
    if (!DebugConsole::Initialized()) return;
    // The callbacks share ownership, so the object stays alive after Bind returns.
    auto options = std::make_shared<DebugOptions>();
    // This helper may capture by reference because it is used only inside Bind. The lambdas it
    // hands to the console outlive Bind, so they copy the pointer and the field.
    auto text = [&](const char* name, std::string DebugOptions::*field) {
        DebugConsole::AddValue(
            Category, name, [options, field] { return (*options).*field; },
            [options, field](const std::string& value) {
                (*options).*field = value;
                return true;
            });
    };
    text("Args2", &DebugOptions::Args2);
    text("Args1", &DebugOptions::Args1);
    DebugConsole::AddOption(Category, "ClearCache", [options] { options->ClearCache(); });
    AddNumber(options, "Level", &DebugOptions::Level, &DebugOptions::Level);
    AddNumber(options, "Coin", &DebugOptions::Coin, &DebugOptions::Coin);
    AddNumber(options, "Energy", &DebugOptions::Energy, &DebugOptions::Energy);
    AddNumber(options, "Star", &DebugOptions::Star, &DebugOptions::Star);
    DebugConsole::AddOption(Category, "AddInfiniteLife", [options] { options->AddInfiniteLife(); });
    DebugConsole::AddValue(
        Category, "giveContinueWinBonus",
        [options] { return std::string(options->giveContinueWinBonus() ? "true" : "false"); },
        [options](const std::string& value) {
            // Only these two exact spellings are taken; "True" or "1" is refused and leaves the
            // switch as it was.
            if (value != "true" && value != "false") return false;
            options->giveContinueWinBonus(value == "true");
            return true;
        });
}
