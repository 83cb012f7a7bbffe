/*
 * Sends a list of mail ids to the server, either to ask for mail or to delete it, and judges the
 * reply by its code. A failed delete is only logged, so its caller hears nothing.
 */
#include "data/ServerMailInfo.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/DebugUtil.h"
#include "net/HttpRequestTool.h"
#include "net/URLConfig.h"

namespace {

// True only for a "code" that is the number 0.
bool CodeIsZero(const std::string& reply) {
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // counts as not zero.
    auto json = nlohmann::ordered_json::parse(reply, nullptr, false);
    if (!json.is_object()) return false;
    auto it = json.find("code");
    return it != json.end() && it->is_number() && it->get<double>() == 0;
}

}  // namespace

void ServerMailInfo::RequestMail(const std::vector<int>& existMailids, std::function<void()> callback) {
    auto body = std::make_shared<MailListBody<int>>(URLConfig::MailList, existMailids);
    auto onReply = [callback](const std::string& reply) {
        if (CodeIsZero(reply)) return;
        if (callback) callback();
    };
    auto onError = [callback](const std::string& error) {
        DebugUtil::Log("get mail Fail :" + error);
        if (callback) callback();
    };
    HttpRequestTool::SendMessage(body, onReply, onError, nullptr, true);
}

void ServerMailInfo::DeleteMail(const std::vector<int>& deleteMailIds,
                                std::function<void(const std::vector<int>&)> callback) {
    auto body = std::make_shared<MailListBody<int>>(URLConfig::DeleteMails, deleteMailIds);
    // The ids are captured by copy because the caller's vector may be gone when the reply arrives;
    // deleting 3 and 5 passes those two ids on.
    auto onReply = [callback, deleteMailIds](const std::string& reply) {
        if (CodeIsZero(reply) && callback) callback(deleteMailIds);
    };
    auto onError = [](const std::string& error) { DebugUtil::Log("delete mail Fail :" + error); };
    HttpRequestTool::SendMessage(body, onReply, onError, nullptr, true);
}
