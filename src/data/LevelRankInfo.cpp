/*
 * Asks the server for the friends' ranking of a level and turns the reply into rows and the
 * player's own rank and score. GetFriendsLevelRankData sends the request only for a stored,
 * non-empty uid, and its reply handler lets ParseRankReply update the fields before the caller's
 * callback runs. The callback can therefore read SelfRank, SelfScore and the list directly.
 */
#include "data/LevelRankInfo.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/DebugUtil.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "engine/JsonNumber.h"
#include "net/HttpRequestTool.h"
#include "net/URLConfig.h"

using Json = nlohmann::ordered_json;

void GetFriendsLevelRankBody::WriteJson(nlohmann::ordered_json& json) const {
    Put(json, "level", level);
    Put(json, "score", score);
    // The ordered JSON type keeps insertion order, so level and score precede whatever the base
    // class adds.
    Body::WriteJson(json);
}

namespace KVX::Scripts::Framework::Data::DataFramework::Server {
namespace {

// A reply member as a 32-bit integer. A missing member reads as 0; one of another type or past the
// range reads as 0 with a log line, so one bad member costs only itself.
int IntOrZero(const Json& node, const char* key, const char* what) {
    return engine::ReadJsonMember<int>(node, key, 0, what);
}

}  // namespace

void LevelRankInfo::GetFriendsLevelRankData(int level, int score, std::function<void()> successCallback) {
    // Reset before the guards below, so an early return or a failed request leaves -1. SelfScore
    // and the list keep their earlier values in those cases.
    SelfRank = -1;
    auto* storage = ::Framework::Storage::StorageManager::Inst();
    if (!storage->Inited()) return;
    auto& uid = storage->GetStorage<::Framework::Storage::StorageAccountInfo>()->Uid();
    if (!uid || uid->empty()) return;
    auto body = std::make_shared<GetFriendsLevelRankBody>(URLConfig::GetFriendsLevelRank, level, score);
    // The handler holds a plain pointer to this object, which has to outlive the request. Parse
    // errors are caught inside ParseRankReply, so the callback runs after them too; the error
    // handler only logs.
    auto onReply = [this, successCallback](const std::string& reply) {
        ParseRankReply(reply);
        if (successCallback) successCallback();
    };
    auto onError = [](const std::string& error) { DebugUtil::Log("GetFriendsLevelRankData Fail :" + error); };
    HttpRequestTool::SendMessage(body, onReply, onError, nullptr, true);
}

void LevelRankInfo::ParseRankReply(const std::string& reply) {
    // Rows are gathered aside and assigned after the try block, so those read before an exception
    // still reach the list, and an empty reply clears it.
    std::vector<UserLevelRankItem> items;
    if (!reply.empty()) {
        try {
            auto json = Json::parse(reply);
            auto rank = json.find("rankInfo");
            if (rank != json.end() && rank->is_array() && !rank->empty()) {
                for (auto& element : *rank) {
                    if (!element.is_object()) {
                        DebugUtil::LogError("GetFriendsLevelRankData: a rank row is not an object, skipped");
                        continue;
                    }
                    UserLevelRankItem item;
                    auto self = element.find("isSelf");
                    // Only a number equal to 1 marks the player's own row: 1 and 1.0 do, while
                    // true or "1" do not.
                    if (self != element.end() && self->is_number() && self->get<double>() == 1) {
                        item.isSelf = true;
                        item.UserName = "Me";
                    } else {
                        auto name = element.find("UserName");
                        if (name != element.end() && name->is_string()) item.UserName = name->get<std::string>();
                        else if (name != element.end() && !name->is_null()) item.UserName = name->dump();
                    }
                    item.UserLevelRank = IntOrZero(element, "UserLevelRank", "rank row");
                    item.UserLevelScore = IntOrZero(element, "UserLevelScore", "rank row");
                    items.push_back(std::move(item));
                }
            }
            auto selfInfo = json.find("selfInfo");
            // Lets info refer to an object in either case. Without selfInfo both members then read
            // as 0, so SelfRank becomes 0 here rather than -1.
            const Json empty = Json::object();
            const Json& info = selfInfo != json.end() && selfInfo->is_object() ? *selfInfo : empty;
            SelfRank = IntOrZero(info, "rank", "rank");
            SelfScore = IntOrZero(info, "score", "rank");
        } catch (const std::exception& e) {
            DebugUtil::LogError(std::string("GetFriendsLevelRankData parse error:") + e.what());
        }
    }
    UserLevelRankList = std::move(items);
}

}  // namespace KVX::Scripts::Framework::Data::DataFramework::Server
