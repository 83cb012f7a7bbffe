/*
 * Gets the server's constants at start-up from one of two places: the part kept by the start
 * request, or a request of its own. Both ways end in Apply, and whenever that cannot use the
 * reply, start-up continues with the constants already there.
 */
#include "data/ConstUpdate.h"

#include <exception>
#include <memory>

#include "assets/BundleStartHelper.h"
#include "core/DebugUtil.h"
#include "core/GameConfig.h"
#include "data/LoginManager.h"
#include "net/HttpRequestTool.h"
#include "net/URLConfig.h"
#include "tables/Table.h"

// The reply is JSON whose data member holds further JSON as text, so Init parses a second time;
// its exceptions become a logged false.
bool ConstUpdate::Apply(const nlohmann::ordered_json& reply) {
    if (!reply.is_object()) return false;
    auto it = reply.find("data");
    if (it == reply.end() || !it->is_string()) return false;
    const auto& text = it->get_ref<const std::string&>();
    if (text.empty()) return false;
    try {
        Table::GameConst.Init(text);
    } catch (const std::exception& e) {
        DebugUtil::LogError(std::string("ConstUpdate: the constants could not be read, the shipped ones stay: ") +
                            e.what());
        return false;
    }
    return true;
}

engine::Routine ConstUpdate::Update() {
    if (GameConfig::Inst()->DebugEnable) co_return;
    if (BundleStartHelper::Exists() && BundleStartHelper::Inst()->Active) {
        const auto& kept = BundleStartHelper::Inst()->constUpdate;
        // A null part means there is nothing to apply, and no second request is made for it.
        if (!kept.is_null()) Apply(kept);
        co_return;
    }
    auto* login = LoginManager::Inst();
    login->RecordStepTime("ConstUpdate server response before");
    // A request the full queue would drop never answers; start-up goes on without it.
    if (HttpRequestTool::Inst()->WaitingCount() >= HttpRequestTool::MaxCacheMessageListCount) {
        DebugUtil::Log("appversion fail:the request queue is full");
        co_return;
    }
    // Shared with both handlers, so the flag stays valid even if an answer comes after the routine
    // has been destroyed.
    auto done = std::make_shared<bool>(false);
    auto onReply = [done](const std::string& text) {
        *done = true;
        LoginManager::Inst()->RecordStepTime("ConstUpdate server response end");
        // The flag is already set here, so the wait ends even if parse throws on a malformed
        // reply.
        if (Apply(nlohmann::ordered_json::parse(text))) LoginManager::Inst()->RecordStepTime("Table.GameConst.Init");
    };
    auto onError = [done](const std::string& error) {
        *done = true;
        DebugUtil::Log("appversion fail:" + error);
    };
    HttpRequestTool::SendMessage(std::make_shared<Body>(URLConfig::ConstUpdate), onReply, onError, nullptr, false);
    while (!*done) co_yield nullptr;
}
