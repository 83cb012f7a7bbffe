/*
 * Runs UI code while a set of static hooks is empty and checks that texts, sounds and the top bar
 * still give defined results. The fixture saves the hooks before each test, empties them and puts
 * them back afterwards, so later tests in the same process find them as they were. Saving,
 * emptying and restoring all go through one shared list of references.
 */
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/EngineFixture.h"
#include "ui/BaseUI.h"
#include "ui/CommonTipWithTitle.h"
#include "ui/LanguageTool.h"
#include "ui/SoundPlay.h"
#include "ui/TopBarHooks.h"
#include "ui/TopBarItem.h"
#include "ui/UiTables.h"

namespace {

// The hooks that the tables, the player data and the home screen fill.
auto FilledHooks() {
    // std::tie holds references, so assigning to the returned tuple writes the static hooks
    // themselves.
    return std::tie(UiTables::inited, UiTables::language, UiTables::sound, TopBarHooks::coins,
                    TopBarHooks::energy, TopBarHooks::lifeMaxCount, TopBarHooks::infiniteLife,
                    TopBarHooks::remainInfiniteSecond, TopBarHooks::remainRecoverSecond,
                    TopBarHooks::selectHomeTab);
}

// Deduces the value types behind the references, so the result owns copies that outlive the
// emptying of the hooks.
template <class... T>
std::tuple<T...> Copy(const std::tuple<T&...>& hooks) {
    return hooks;
}

// Those hooks emptied for one test.
class UnsetHooksTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        saved_ = Copy(FilledHooks());
        // Must follow the save, or TearDown would restore empty hooks.
        FilledHooks() = decltype(saved_){};
    }
    void TearDown() override {
        FilledHooks() = saved_;
        EngineTest::TearDown();
    }
    decltype(Copy(FilledHooks())) saved_;
};

}  // namespace

TEST_F(UnsetHooksTest, TextsAndSoundsReadAsTablesWithoutRows) {
    EXPECT_FALSE(UiTables::Inited());
    // A missing text comes back from LanguageTool as the key marked with "id:", but from
    // CommonTipWithTitle as the bare key.
    EXPECT_EQ(LanguageTool::Get("tip_sure"), "id:tip_sure");
    EXPECT_EQ(LanguageTool::Get(std::nullopt), "");
    EXPECT_EQ(CommonTipWithTitle::Text("tip_sure"), "tip_sure");
    SoundPlay::Init();
    EXPECT_FALSE(SoundPlay::PlaySFX(100106));
}

TEST_F(UnsetHooksTest, TopBarShowsNoCoinsNoLivesAndIgnoresAHomeTap) {
    auto* node = engine::Node::Create("Energy");
    // The children exist before EnergyTopBarItem is added, since its fields are read straight
    // afterwards without being assigned here.
    for (const char* child : {"TimeText", "EnergyCountText"})
        engine::Node::Create(child, node)->AddComponent<engine::ui::Label>();
    engine::Node::Create("InfiniteImage", node)->AddComponent<engine::ui::Image>();
    auto* energy = node->AddComponent<EnergyTopBarItem>();
    EXPECT_EQ(energy->TimeText->Text(), "id:full") << "no lives below a maximum of none";
    EXPECT_EQ(energy->EnergyCountText->Text(), "0");
    EXPECT_FALSE(energy->InfiniteImage->GetNode()->ActiveSelf());

    auto* coinNode = engine::Node::Create("Coin");
    engine::Node::Create("numText", coinNode)->AddComponent<engine::ui::Label>();
    auto* coin = coinNode->AddComponent<CoinTopBarItem>();
    EXPECT_EQ(coin->numText->Text(), "0");
    coin->topBarType = TopBarType::Coin;
    coin->isHomeBar = true;
    coin->uiHome = engine::Ref<BaseUI>(engine::Node::Create("Home")->AddComponent<BaseUI>());
    coin->onClick();
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);
}
