#pragma once

#include <exception>
#include <fstream>
#include <mutex>
#include <ostream>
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

// Log lines whatever the switch; the string event bus reports failing listeners here.
class Log final {
public:
    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    // An error line when the condition does not hold.
    static void Assert(bool condition, const std::string& text);

    // "{0}"-style formats.
    template <class... Args>
    static void InfoFormat(const std::string& format, const Args&... args) {
        Info(engine::Format(format, args...));
    }
    template <class... Args>
    static void WarningFormat(const std::string& format, const Args&... args) {
        Warning(engine::Format(format, args...));
    }
    template <class... Args>
    static void ErrorFormat(const std::string& format, const Args&... args) {
        Error(engine::Format(format, args...));
    }
    template <class... Args>
    static void AssertFormat(bool condition, const std::string& format, const Args&... args) {
        if (!condition) Assert(false, engine::Format(format, args...));
    }

    static void Exception(const std::exception& e, const engine::Node* context = nullptr);
    static void Exception(std::exception_ptr e, const engine::Node* context = nullptr);

    // The calling thread's stack, one frame per line; empty where the platform offers none.
    static std::string StackTrace();
    // The text as it would be logged, followed by the stack.
    static std::string StackTrace(const std::string& text);

    static bool LogEnable() { return true; }
};

// Appends lines to "<persistent data>/logs/log_<yyyyMMdd>.txt" of the local date at construction.
// Writes may come from several threads; failures go to the engine's error log only.
class LogFileWriter final {
public:
    LogFileWriter();
    ~LogFileWriter();
    LogFileWriter(const LogFileWriter&) = delete;
    LogFileWriter& operator=(const LogFileWriter&) = delete;

    // The message and a line end, flushed at once; nothing without a file.
    void WriteLog(const std::string& msg);
    void Release();

    bool HasFile();
    const std::string& FilePath() const { return m_path; }

private:
    std::mutex m_locker;
    std::filebuf m_fileStream;
    std::ostream m_streamWriter{&m_fileStream};
    std::string m_path;
};

}  // namespace BetaLog
