#pragma once

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace engine {
class Node;
}

// The game's debug log: "[I]> ", "[W]> " and "[E]> " lines, written only while the build's debug
// switch is on. With arguments the text is a "{0}"-style format.
class DebugUtil final {
public:
    template <class... Args>
    static void Log(const std::string& text, const Args&... args) {
        Write(engine::LogLevel::Info, "[I]> ", text, {engine::FormatArg(args)...});
    }
    template <class... Args>
    static void LogWarning(const std::string& text, const Args&... args) {
        Write(engine::LogLevel::Warning, "[W]> ", text, {engine::FormatArg(args)...});
    }
    template <class... Args>
    static void LogError(const std::string& text, const Args&... args) {
        Write(engine::LogLevel::Error, "[E]> ", text, {engine::FormatArg(args)...});
    }
    template <class... Args>
    static std::string GetLogString(const std::string& text, const Args&... args) {
        return engine::FormatText(text, {engine::FormatArg(args)...});
    }

    static bool Enabled();

    static void Assert(bool, const std::string&) {}
    static void FixMaterialInEditor(engine::Node*) {}
    static void ExportToLocal(const std::string&) {}
    static void AppendTextToPersistent(const std::string&, const std::string&) {}

private:
    static void Write(engine::LogLevel level, const char* prefix, const std::string& text,
                      std::initializer_list<engine::FormatArg> args);
};

// Plain log lines whatever the switch.
class LogUtil final {
public:
    static void Log(const std::string& text) { engine::Log::Info(text); }
    static void LogWarning(const std::string& text) { engine::Log::Warning(text); }
    static void LogError(const std::string& text) { engine::Log::Error(text); }
    static void Exception(const std::exception& e, const engine::Node* context = nullptr);
};

namespace BetaLog {

// Exception entries whatever the switch; the string event bus reports failing listeners here.
class Log final {
public:
    static void Exception(const std::exception& e, const engine::Node* context = nullptr);
    static void Exception(std::exception_ptr e, const engine::Node* context = nullptr);
    static bool LogEnable() { return true; }
};

}  // namespace BetaLog
