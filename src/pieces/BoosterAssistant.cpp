/*
 * Runs queued boosters one after another. Run takes only the name from each queue entry, has
 * MakeBooster build a new object from it, and waits for that object's Logic before going on.
 * currentLogic holds the running booster meanwhile, which is how Cancel reaches it.
 */
#include "pieces/BoosterAssistant.h"

#include <exception>
#include <string>

#include "board/Content.h"
#include "board/FieldAssistant.h"
#include "board/Utils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "level/IBooster.h"
#include "level/LevelRule.h"
#include "level/LevelSession.h"

namespace Vexmor::GameCore {

namespace {

void RuleLog(const std::string& format, const std::string& name) {
    LevelSession* session = LevelSession::current();
    if (LevelRule* rule = session ? session->rule.Get() : nullptr) rule->Log(format, name);
}

// A fresh booster of the template; null, with the content error logged, for a name without one.
IBooster* MakeBooster(const std::string& name) {
    // An exception and a null result end the same way: the error is logged and Run moves on to the
    // next entry.
    try {
        if (IBooster* booster = Content::Emit<IBooster>(name, Content::ContentType::Booster)) return booster;
    } catch (const std::exception&) {
    }
    LevelRule::MatchLogError(std::string(Content::kWrongName) + " ({0})", name);
    return nullptr;
}

}  // namespace

engine::Routine BoosterAssistant::Run(std::vector<engine::Ref<IBooster>>& boosters) {
    // Indexed because the caller's vector is held by reference across yields, and growth would
    // invalidate iterators.
    for (size_t i = 0; i < boosters.size(); ++i) {
        IBooster* entry = boosters[i].Get();
        const std::string name = entry && entry->GetNode() ? entry->GetNode()->Name() : std::string();
        RuleLog("Run Booster:{0}", name);
        IBooster* booster = MakeBooster(name);
        if (booster) {
            // Set before Initialize and Logic so that Cancel can already find the booster.
            currentLogic = booster;
            engine::Node* node = booster->GetNode();
            FieldAssistant* field = FieldAssistant::main();
            node->SetParent(field && field->sceneFolder ? field->sceneFolder.Get() : nullptr);
            Utils::Reset(node);
            booster->Initialize();
            // Hosted on the booster, so a booster killed with the board ends its run.
            co_yield booster->StartRoutine(booster->Logic());
        }
        RuleLog("Finsh Booster:{0}", name);
        // Cleared even if no booster was made, so nothing carries over to the next entry.
        boosterMode.reset();
        currentLogic.Reset();
    }
}

void BoosterAssistant::Cancel() {
    CancelBooster = true;
    IBooster* running = currentLogic.Get();
    if (auto* multiple = dynamic_cast<IMultipleUseBooster*>(running); multiple && multiple->IsRegistered())
        multiple->Cancel();
}

}  // namespace Vexmor::GameCore
