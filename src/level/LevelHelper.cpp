/*
 * Resets the state of a level attempt, queues extra moves on the running session and reads the
 * attempt's behaviour tally.
 */
#include "level/LevelHelper.h"

#include "board/Content.h"
#include "core/DebugUtil.h"
#include "level/IBooster.h"
#include "level/LevelSession.h"
#include "tables/Table.h"

using Vexmor::GameCore::Content;
using Vexmor::GameCore::IBooster;

void LevelHelper::Reset() {
    CacheUserBanknode = 0;
    CacheUserCoin = 0;
    // A new object starts with 500 here, but an attempt starts from 0.
    cash = 0;
    LevelClearReward = 0;
    LevelStar = 0;
    ExtraMove = 0;
    retryReliveCount = 0;
    retryReliveCount_byAd = 0;
    score = 0;
    FrontBoosters.clear();
    LevelBehaviour.clear();
    // -1 stands apart from 0, which is a real streak length.
    oldContinuedWin = -1;
}

void LevelHelper::AddFiveMove(std::int32_t fromAd) {
    LevelSession* session = LevelSession::current();
    const auto row = Framework::Tables::TableGoods::Get(Table::GoodsId.Add5Moves());
    if (!session || !row || !row->AddBoosterLogicName) {
        // Nothing to queue the moves on: the fail panel keeps waiting for an answer it can act on.
        DebugUtil::LogError("AddFiveMove: no session or no extra-moves booster");
        return;
    }
    auto* booster = Content::Emit<IBooster>(*row->AddBoosterLogicName, Content::ContentType::Booster);
    if (!booster) {
        DebugUtil::LogError("AddFiveMove: no booster template {0}", *row->AddBoosterLogicName);
        return;
    }
    // Queued before the answer is given: LosePre waits for the answer and returns to Wait, where
    // WaitPost finds this booster and runs it.
    session->mBooster.push_back(booster);
    session->selectMoveBoosterResult = LevelSession::SelectMoveBooster::Use;
    Inst()->retryReliveCount_byAd += fromAd;
}

std::int32_t LevelHelper::GetBehaviourCount(const std::string&, MatchBIHelper::MatchBIType type) {
    auto& tally = Inst()->LevelBehaviour;
    auto it = tally.find(type);
    // Looking up with find keeps a type that was not counted from being added to the map.
    return it == tally.end() ? 0 : it->second;
}
