#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ActivityInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/BaseUI.h"
#include "ui/UIModuleEnum.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

// The invitation to the star race: win levels to climb the ranking.
class UIPersonalStarRaceInvitePanel final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::UIPersonalStarRaceInvitePanel;

    engine::Ref<engine::ui::Label> titleText, tipText, continueText;
    engine::Ref<engine::ui::Button> continueBtn;

    void OnAwake() override;
    void OnContinue() { Close(false); }
};

// One row of the ranking; finds its children on first use.
class PersonalStarRankItem final : public engine::Component {
public:
    engine::Ref<engine::ui::Image> bg, rank1, rank2, rank3, selected, CountryFlag, GoodsIcon;
    engine::Ref<engine::ui::Label> RankTxt, NameTxt, CoinTxt, StarTxt;

    // reward: the reward shown on the row, or none.
    void SetData(const PersonalStarRankInfo& info, const PersonalStarRankRewarInfo* reward);
    void SetSelected(bool on);

private:
    void Find();
    bool found_ = false;
};

// The race's ranking: the rows sorted by rank, the countdown while racing, the player's rank and
// reward once the race is over, and the claim of that reward.
class UIPersonalStarRacePanel final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::UIPersonalStarRacePanel;
    static inline const std::string kFlagFolder = "Texture/countryFlag/";

    engine::Ref<engine::Node> rankContainer;
    engine::Ref<engine::ui::Label> loading;
    engine::Ref<engine::Node> rankItemTemplate;
    engine::Ref<engine::ui::Label> title, racingRankText, raceFinishedRankText, rewardNumText, cdText;
    engine::Ref<engine::ui::Image> rewardGoodsIcon;
    engine::Ref<engine::ui::Button> collectBtn, closeBtn;
    engine::Ref<engine::ui::Label> collectText;
    std::vector<PersonalStarRankInfo> rankInfos;
    std::vector<PersonalStarRankRewarInfo> rewardInfos;
    int myRank = 0;
    bool finished = false;
    std::optional<ActivityItem> activityItem;
    std::vector<engine::Ref<PersonalStarRankItem>> rankDisplayItems;

    void OnAwake() override;
    // Asks the server for the ranking (arguments ignored); no second request while one is out.
    void SetData(const UIArgs& args) override;
    void OnClose() override;

    void Refresh();
    void OnSecond();
    // Claims the finished race's reward; nothing while a claim is out or once the run is rewarded.
    void Claim();
    void OnCloseBtn();
    void ClosePanel() { Close(false); }

    bool RankingRequesting() const { return rankRequesting_; }
    bool ClaimRequesting() const { return claimRequesting_; }
    // Reads a ranking reply; throws when either list is missing.
    static void ParseRanking(const std::string& reply, std::vector<PersonalStarRankInfo>& ranks,
                             std::vector<PersonalStarRankRewarInfo>& rewards, int& rank);

protected:
    void OnDestroy() override;

private:
    void OnRankingReply(const std::string& reply);
    void OnRankingError();
    void OnClaimDone(bool granted);
    void OnClaimError();
    void SetCollectAction(bool claim);
    void StopTick();

    // The racing and the finished view; one shows at a time.
    engine::Ref<engine::Node> racingGroup_, finishedGroup_;
    bool rankRequesting_ = false;
    bool claimRequesting_ = false;
};

void RegisterPersonalStarRacePanels();
