/*
 * Turns the opener's goods into a list, deals that list out as cards page by page, and settles it
 * on closing. SetData reads the arguments and shows the first page; the collect button either
 * turns the page or closes. The list stays whole while pages turn, because OnClose credits from it
 * and not from the cards on show. Cards are borrowed from Res and go back there before each new
 * page and at the close.
 */
#include "screens/GameRewardCardPanel.h"

#include <any>
#include <utility>

#include "assets/Res.h"
#include "core/DebugUtil.h"
#include "core/TableCells.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "data/WrenfoldPos.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/InLevelPanelParts.h"
#include "tables/Table.h"
#include "ui/MatchUI_Utils.h"

namespace {

// The any_cast needs the exact stored type, so an argument of another type gives an empty list and
// an empty panel. A std::map arrives sorted by id; the other two keep their own order.
RewardList RewardsOf(const std::any& arg) {
    RewardList out;
    if (const auto* ordered = std::any_cast<Dic_int_int>(&arg))
        for (const auto& [id, n] : *ordered) out.emplace_back(id, n);
    else if (const auto* sorted = std::any_cast<std::map<int, int>>(&arg))
        out.assign(sorted->begin(), sorted->end());
    else if (const auto* list = std::any_cast<RewardList>(&arg))
        out = *list;
    return out;
}

}  // namespace

void GoodsCardItem::setData(int goodsId, int count) {
    engine::Node* node = GetNode();
    // Without the tables, the goods row or its icon name, the card keeps the prefab's picture and
    // still shows the count.
    auto row = Table::Inited ? Framework::Tables::TableGoods::Get(goodsId) : nullptr;
    if (auto icon = ChildComponent<engine::ui::Image>(node, "BoosterIcon"); icon && row && row->Icon)
        icon->SetSpritePath(MatchUI_Utils::kIconFolder + "/goods_" + *row->Icon);
    if (auto text = ChildComponent<engine::ui::Label>(node, "BoosterIcon/Count")) text->SetText("+" + std::to_string(count));
}

int GameRewardCardPanel::pageCount() const {
    // Rounds up: 9 goods give (9 + 8) / 9 = 1 page, 10 give 18 / 9 = 2. An empty list still counts
    // as one page, so collect closes the panel at once.
    return rewards.empty() ? 1 : static_cast<int>((rewards.size() + kSlots - 1) / kSlots);
}

void GameRewardCardPanel::OnAwake() {
    engine::Node* root = GetNode();
    title_ = ChildComponent<engine::ui::Label>(root, "root/ImageBG/RewardText");
    collectText_ = ChildComponent<engine::ui::Label>(root, "root/CollectButton/GreenImage/CollectText");
    collect_ = ChildComponent<engine::ui::Button>(root, "root/CollectButton/GreenImage");
}

void GameRewardCardPanel::SetData(const UIArgs& args) {
    rewards = args.empty() ? RewardList{} : RewardsOf(args[0]);
    isPurchase = UIArg<bool>(args, 1);
    credited = UIArg<bool>(args, 2);
    inlevel::Bind(collect_, {this, &GameRewardCardPanel::CollectClick});
    if (rewards.size() > kSlots)
        DebugUtil::Log("GameRewardCardPanel: {0} goods over {1} slots, shown a page at a time", rewards.size(), kSlots);
    ShowPage(0);
    if (collectText_) collectText_->SetText(inlevel::Text("claim"));
    if (title_) title_->SetText(inlevel::Text("free_booster"));
}

void GameRewardCardPanel::ShowPage(int page) {
    RecycleCards();
    page_ = page;
    engine::Node* root = GetNode();
    // Page 1 starts at entry 9, and that entry goes to Container1 again, since the slot names
    // count from 1 within the page.
    const size_t first = static_cast<size_t>(page) * kSlots;
    for (size_t i = first; i < rewards.size() && i < first + kSlots; ++i) {
        const std::string slotPath = "root/container/Container" + std::to_string(i - first + 1);
        engine::Node* slot = root->Find(slotPath.c_str());
        engine::Node* card = Framework::Asset::Res::Inited()
                                 ? Framework::Asset::Res::LoadResource<engine::Node>(GoodsCardItem::kPath, true)
                                 : nullptr;
        auto* item = card ? card->GetComponent<GoodsCardItem>() : nullptr;
        // A missing slot or card costs only the picture: the entry stays in rewards and is still
        // credited at the close. A card that was loaded but cannot be used goes back to Res, as
        // nothing else would hold it.
        if (!slot || !item) {
            DebugUtil::LogError("GameRewardCardPanel: no card for goods {0}", rewards[i].first);
            if (card) Framework::Asset::Res::Recycle(card);
            continue;
        }
        card->SetParent(slot, false);
        card->SetLocalPosition(engine::Vec3::Zero());
        card->SetLocalScale(engine::Vec3::One());
        card->SetActive(true);
        item->setData(rewards[i].first, rewards[i].second);
        cards.emplace_back(item);
    }
}

void GameRewardCardPanel::CollectClick() {
    if (page_ + 1 < pageCount()) {
        ShowPage(page_ + 1);
        return;
    }
    // Counted before the close, which credits and empties the rewards.
    if (isPurchase && !credited && Table::Inited)
        for (const auto& [id, n] : rewards)
            if (id == Table::GoodsId.Coin()) {
                // A RewardList may name coins more than once; the loop does not stop at the first,
                // so each entry adds to the total.
                auto* stored =
                    Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>();
                stored->PurchaseCoinsAmount(stored->PurchaseCoinsAmount() + n);
            }
    Close(false);
}

void GameRewardCardPanel::RecycleCards() {
    for (auto& card : cards)
        if (card) Framework::Asset::Res::Recycle(card->GetNode());
    cards.clear();
}

void GameRewardCardPanel::OnClose() {
    // Credits the goods of all pages, including those never turned to. The list is emptied
    // afterwards, so a repeated close has nothing left to credit.
    if (!credited) {
        UserInfo* user = DataManager::Inst()->userInfo();
        for (const auto& [id, n] : rewards) user->ChangeGoodsCount(id, n, WrenfoldPos::Unknown);
    }
    rewards.clear();
    credited = false;
    // The callback is taken out of the member before it runs, so it fires once and a callback it
    // sets itself is not wiped.
    if (auto callBack = std::exchange(collectCallBack, nullptr)) callBack();
    inlevel::Unbind(collect_, {this, &GameRewardCardPanel::CollectClick});
    RecycleCards();
}
