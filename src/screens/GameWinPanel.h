#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/LevelRankInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "level/LevelPanels.h"
#include "ui/BaseUI.h"

namespace engine {
class Node;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

using UserLevelRankItem = KVX::Scripts::Framework::Data::DataFramework::Server::UserLevelRankItem;

// One row of the win panel's friends ranking.
class FriendItem final : public engine::Component {
public:
    static inline const std::string kPath = "Match3Submodule/Export/publicPanel/FriendItem";

    bool isInit = false;

    void SetData(const UserLevelRankItem& item);

protected:
    void OnBegin() override { Find(); }

private:
    void Find();

    engine::Ref<engine::ui::Image> head_;
    engine::Ref<engine::ui::Label> rank_;
    engine::Ref<engine::ui::Label> name_;
    engine::Ref<engine::ui::Label> score_;
    engine::Ref<engine::Node> self_;
};

// The win panel: arguments (score, star count). Shows the level, the score, the goal counters, the
// stars earned dropping in once the panel has opened, and the friends' ranking of the level; both
// buttons go home.
class GameWinPanel final : public BaseUI {
public:
    static inline const std::string kPath = LevelPanels::kGameWinPanel;
    static inline const std::string kHomeScene = "HomeScene";

    std::int32_t score = 0;
    std::int32_t starCount = 0;
    std::vector<engine::Ref<FriendItem>> friendItems;

    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    void OnStart() override;
    void OnClose() override;
    // Every way out of the panel leads home, as its buttons do: closed alone it would leave the
    // player on an ended level with nothing to press.
    void OnEscape() override { GoHome(); }
    void OnBgMaskClick() override { GoHome(); }

    // Stars shown for a star count: none for 0, three at most.
    static std::int32_t StarsShown(std::int32_t count);
    void ContinueClick();
    void CloseClick();
    engine::Node* star(int k) const { return k >= 1 && k <= 3 ? stars_[k - 1].Get() : nullptr; }
    engine::Node* friendList() const { return friendList_.Get(); }

private:
    void GenerateGoals();
    void DropStars();
    void HideStars();
    void RequestFriends();
    void ShowFriends();
    void RemoveFriends();
    static void GoHome();

    engine::Ref<engine::ui::Label> title_;
    engine::Ref<engine::ui::Label> scoreText_;
    engine::Ref<engine::ui::Label> continueText_;
    engine::Ref<engine::Node> goals_;
    engine::Ref<engine::Node> stars_[3];
    engine::Ref<engine::Node> friends_;
    engine::Ref<engine::Node> friendList_;
    // Set once the stars of this opening began to drop, so the first start does not hide them again.
    bool dropped_ = false;
};
