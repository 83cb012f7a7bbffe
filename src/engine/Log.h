#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string text;
    std::string context;  // name of the object the entry is tied to, if any
};

// The engine's log. Every line goes to the installed sinks; the default sink prints to stderr.
class Log final {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Exception(const std::exception& e, const std::string& context = {});
    static void Exception(std::exception_ptr e, const std::string& context = {});
    static void Write(LogLevel level, const std::string& text, const std::string& context = {});

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Turns the stderr printer on or off (tests switch it off and capture instead).
    static void SetConsoleEnabled(bool enabled);
};

// Collects log entries while it lives; tests assert exact log texts through it.
class LogCapture final {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    std::vector<std::string> Texts() const;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(const std::string& text) const;
    bool ContainsSubstring(const std::string& part) const;
    size_t Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    int id_;
};

// The calling thread's stack, one frame per line, innermost first; empty where the platform offers none.
std::string CurrentStackTrace();

// Runs fn and logs any exception it throws; returns false when it threw.
bool Guarded(const std::function<void()>& fn, const std::string& context = {});

// As Guarded, with the context text made only when fn throws: for callbacks run often.
template <class Fn, class Context>
bool GuardedLazy(Fn&& fn, Context&& context) {
    try {
        fn();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception(), context());
        return false;
    }
}

}  // namespace engine
