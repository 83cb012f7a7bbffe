#include "core/DebugUtil.h"

#include "core/GameConfig.h"
#include "engine/Node.h"

bool DebugUtil::Enabled() {
    auto* config = GameConfig::Inst();
    return config && config->DebugEnable;
}

void DebugUtil::Write(engine::LogLevel level, const char* prefix, const std::string& text,
                      std::initializer_list<engine::FormatArg> args) {
    if (!Enabled()) return;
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

void Log::Exception(const std::exception& e, const engine::Node* context) {
    engine::Log::Exception(e, ContextName(context));
}

void Log::Exception(std::exception_ptr e, const engine::Node* context) {
    engine::Log::Exception(e, ContextName(context));
}

}  // namespace BetaLog
