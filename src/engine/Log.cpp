/*
 * Sends log entries to stderr and to a set of callbacks kept in one process-wide state. Info,
 * Warning, Error and both Exception overloads end in Write, which prints the entry if the console
 * is on and then calls the sinks in id order. LogCapture is one such sink: it registers itself on
 * construction and leaves on destruction, collecting entries in between. Guarded feeds the same
 * path by turning a thrown exception into an entry and a false result.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define CHIPFALL_HAS_BACKTRACE 1
#endif

namespace engine {
namespace {

struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool console = true;
};

LogState& State() {
    // Built on first use, so logging from another file's static initialiser finds a ready state.
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}

void Log::Write(LogLevel level, const std::string& text, const std::string& context) {
    LogEntry entry{level, text, context};
    auto& state = State();
    if (state.console) {
        std::fprintf(stderr, "[%s] %s%s%s\n", LogLevelName(level), text.c_str(), context.empty() ? "" : " @ ",
                     context.c_str());
    }
    // Copy so a sink may add or remove sinks.
    auto sinks = state.sinks;
    // A sink added during this loop first sees the next entry.
    for (auto& [id, sink] : sinks) sink(entry);
}

void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }

void Log::Exception(const std::exception& e, const std::string& context) {
    Write(LogLevel::Exception, e.what(), context);
}

void Log::Exception(std::exception_ptr e, const std::string& context) {
    try {
        // Rethrowing is how the stored exception's type is recovered for the handlers below. A
        // null pointer throws nothing, so nothing is logged.
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Exception(ex, context);
    } catch (...) {
        Write(LogLevel::Exception, "unknown exception", context);
    }
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    int id = state.nextId++;
    // Ids count up from 1 and are not reused on removal, so removing an id twice does no harm to
    // later sinks.
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }

LogCapture::LogCapture() {
    // The sink holds this object's address, so the object must stay where it is until the
    // destructor removes the sink.
    id_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    for (auto& e : entries_) out.push_back(e.text);
    return out;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& e : entries_)
        if (e.level == level) out.push_back(e.text);
    return out;
}

bool LogCapture::Contains(const std::string& text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.text == text; });
}

bool LogCapture::ContainsSubstring(const std::string& part) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(part) != std::string::npos; });
}

size_t LogCapture::Count(LogLevel level) const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

std::string CurrentStackTrace() {
    std::string out;
#ifdef CHIPFALL_HAS_BACKTRACE
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    // The names come as one allocated block, so a single free releases the strings too. On null
    // the result stays empty.
    if (char** names = ::backtrace_symbols(frames, count)) {
        for (int i = 1; i < count; ++i) out += std::string(names[i]) + "\n";  // past this function
        std::free(names);
    }
#endif
    return out;
}

bool Guarded(const std::function<void()>& fn, const std::string& context) {
    try {
        fn();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception(), context);
        return false;
    }
}

}  // namespace engine
