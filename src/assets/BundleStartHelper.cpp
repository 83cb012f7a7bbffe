/*
 * Sends the combined start request and waits in a routine until a callback reports the end. A good
 * reply is split into its parts on the singleton, where later start-up steps find them.
 */
#include "assets/BundleStartHelper.h"

#include <exception>
#include <memory>

#include "assets/BundleStartBody.h"
#include "core/DebugUtil.h"
#include "engine/Log.h"
#include "net/HttpRequestTool.h"
#include "net/URLConfig.h"

namespace {

nlohmann::ordered_json Member(const nlohmann::ordered_json& reply, const char* name) {
    auto it = reply.find(name);
    return it == reply.end() ? nlohmann::ordered_json(nullptr) : *it;
}

}  // namespace

engine::Routine BundleStartHelper::BundleStart() {
    BeginRequest();
    // Shared with both callbacks, which may run after the routine itself has been destroyed; a
    // local flag would then dangle.
    auto finished = std::make_shared<bool>(false);
    engine::Ref<BundleStartHelper> self(this);
    auto onReply = [self, finished](const std::string& text) {
        DebugUtil::Log("bundle start :" + text);
        // A reply that is not a JSON object throws here, and the request layer hands it to onError.
        auto reply = nlohmann::ordered_json::parse(text);
        // Thrown before any part is assigned, so a bad reply leaves the kept parts untouched.
        if (!reply.is_object()) throw std::runtime_error("the reply is not a JSON object");
        if (BundleStartHelper* helper = self.Get()) {
            // A part absent from a good reply becomes null and replaces the one kept from an
            // earlier request.
            helper->constUpdate = Member(reply, "constUpdate");
            helper->appUpdate = Member(reply, "appUpdate");
            helper->login = Member(reply, "login");
            helper->Success = true;
        }
        *finished = true;
    };
    auto onError = [self, finished](const std::string& error) {
        engine::Log::Error("bundle start Fail :" + error);
        // The helper may be gone by now, but the flag is still set so that the wait ends.
        if (BundleStartHelper* helper = self.Get()) helper->Success = false;
        *finished = true;
    };
    HttpRequestTool::SendMessage(std::make_shared<BundleStartBody>(URLConfig::BundleStart), onReply, onError, nullptr,
                                 true);
    while (!*finished) co_yield nullptr;
}
