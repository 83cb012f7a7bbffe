/*
 * Holds three routes to the engine's log and a writer for a separate text file. DebugUtil drops
 * its lines unless the config switch is on, while LogUtil and BetaLog::Log pass theirs on
 * regardless. LogFileWriter opens its file once in the constructor, then guards writing and
 * closing with one mutex; its own failures go to the engine's log, not to the file.
 */
#include "core/DebugUtil.h"

#include <cerrno>
#include <cstring>

#include "core/GameConfig.h"
#include "engine/App.h"
#include "engine/DateTime.h"
#include "engine/Files.h"
#include "engine/Node.h"

bool DebugUtil::Enabled() {
    auto* config = GameConfig::Inst();
    // Before a config exists the debug log counts as off.
    return config && config->DebugEnable;
}

void DebugUtil::Write(engine::LogLevel level, const char* prefix, const std::string& text,
                      std::initializer_list<engine::FormatArg> args) {
    if (!Enabled()) return;
    // Without arguments the text is written as it stands, so braces in it are not read as
    // placeholders.
    std::string body = args.size() == 0 ? text : engine::FormatText(text, args);
    engine::Log::Write(level, prefix + body);
}

namespace {
std::string ContextName(const engine::Node* context) { return context ? context->Name() : std::string(); }
}  // namespace

void LogUtil::Exception(const std::exception& e, const engine::Node* context) {
    engine::Log::Exception(e, ContextName(context));
}

namespace BetaLog {

namespace {

// The class's first use registers a listener with the engine's log; it does nothing with the lines.
void EnsureListener() {
    static std::once_flag once;
    // std::call_once keeps the listener single even when several threads log for the first time
    // together.
    std::call_once(once, [] { engine::Log::AddSink([](const engine::LogEntry&) {}); });
}

}  // namespace

void Log::Info(const std::string& text) {
    EnsureListener();
    engine::Log::Info(text);
}

void Log::Warning(const std::string& text) {
    EnsureListener();
    engine::Log::Warning(text);
}

void Log::Error(const std::string& text) {
    EnsureListener();
    engine::Log::Error(text);
}

void Log::Assert(bool condition, const std::string& text) {
    EnsureListener();
    if (!condition) engine::Log::Error("Assertion failed: " + text);
}

void Log::Exception(const std::exception& e, const engine::Node* context) {
    EnsureListener();
    engine::Log::Exception(e, ContextName(context));
}

void Log::Exception(std::exception_ptr e, const engine::Node* context) {
    EnsureListener();
    engine::Log::Exception(e, ContextName(context));
}

std::string Log::StackTrace() {
    EnsureListener();
    return engine::CurrentStackTrace();
}

std::string Log::StackTrace(const std::string& text) { return text + "\n" + StackTrace(); }

LogFileWriter::LogFileWriter() {
    const std::string folder = engine::App::PersistentDataPath() + "/logs/";
    // The date is read once, so a writer kept past midnight goes on with the same file. The path
    // is set before anything can fail, so FilePath has it even without an open file.
    m_path = folder + "log_" + engine::DateTime::LocalNow().Format("yyyyMMdd") + ".txt";
    if (!engine::Files::CreateDirectory(folder)) {
        engine::Log::Error("Log file folder could not be made: " + folder);
        return;
    }
    // Append mode keeps the lines of earlier runs on the same day, and binary mode keeps '\n' from
    // being translated.
    if (!m_fileStream.open(m_path, std::ios::out | std::ios::app | std::ios::binary))
        engine::Log::Error("Log file could not be opened: " + m_path + ": " + std::strerror(errno));
}

LogFileWriter::~LogFileWriter() { Release(); }

bool LogFileWriter::HasFile() {
    std::lock_guard lock(m_locker);
    return m_fileStream.is_open();
}

void LogFileWriter::WriteLog(const std::string& msg) {
    std::lock_guard lock(m_locker);
    if (!m_fileStream.is_open()) return;
    m_streamWriter << msg << '\n';
    m_streamWriter.flush();
    if (!m_streamWriter) {
        engine::Log::Error("Log file write failed: " + m_path);
        // A failed stream ignores further output until its state is cleared, so this lets the next
        // message try again.
        m_streamWriter.clear();
    }
}

void LogFileWriter::Release() {
    std::lock_guard lock(m_locker);
    // Makes a repeated call harmless: the destructor calls Release again after an explicit one.
    // Later WriteLog calls find the file closed and return.
    if (!m_fileStream.is_open()) return;
    m_streamWriter.flush();
    m_fileStream.close();
}

}  // namespace BetaLog
