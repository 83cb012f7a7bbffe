#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/Body.h"

// "GetFriendsLevelRank": the level and the score to rank.
class GetFriendsLevelRankBody final : public Body {
public:
    GetFriendsLevelRankBody(std::string name, int level_, int score_) : Body(std::move(name)), level(level_), score(score_) {}

    int level = 0;
    int score = 0;

protected:
    void WriteJson(nlohmann::ordered_json& json) const override;
};

namespace KVX::Scripts::Framework::Data::DataFramework::Server {

struct UserLevelRankItem {
    std::string UserName;
    int UserLevelRank = 0;
    int UserLevelScore = 0;
    bool isSelf = false;
};

// The friends' ranking of one level, as the server last sent it.
class LevelRankInfo final {
public:
    int SelfRank = -1;
    int SelfScore = 0;
    std::vector<UserLevelRankItem> UserLevelRankList;

    // Asks the server; each reply replaces the list and then runs successCallback.
    void GetFriendsLevelRankData(int level, int score, std::function<void()> successCallback = nullptr);
    // Fills the list from a reply text, row by row: a missing or unreadable number reads as 0 and a
    // row that is not an object is skipped; a reply that is not JSON keeps what was read before.
    void ParseRankReply(const std::string& reply);
};

}  // namespace KVX::Scripts::Framework::Data::DataFramework::Server
