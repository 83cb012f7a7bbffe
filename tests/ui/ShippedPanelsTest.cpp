#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "assets/Res.h"
#include "core/CommonUtil.h"
#include "engine/Files.h"
#include "tables/Table.h"
#include "tables/TableCells.h"
#include "ui/MatchUI_Utils.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/PanelTestKit.h"
#include "ui/TipMessage.h"
#include "ui/UIModuleEnum.h"

using Framework::Asset::Res;
namespace fs = std::filesystem;

namespace {

// The game's own content, packed, with the panel framework's UI root.
class ShippedPanelsTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        fs::remove_all(ContentDir());
        fs::copy(std::string(CHIPFALL_SOURCE_DIR) + "/content", ContentDir(), fs::copy_options::recursive);
        BootUI();
    }
    // "Prefab/UI/Shop/UIShop" for every template below the folder of Export.
    static std::vector<std::string> Templates(const std::string& folder) {
        const fs::path exportDir = fs::path(CHIPFALL_SOURCE_DIR) / "content/Export";
        std::vector<std::string> out;
        if (!fs::exists(exportDir / folder)) return out;
        for (auto& f : fs::recursive_directory_iterator(exportDir / folder))
            if (f.path().extension() == ".tpl")
                out.push_back(fs::relative(f.path(), exportDir).replace_extension().generic_string());
        return out;
    }
};

}  // namespace

TEST_F(ShippedPanelsTest, EveryShippedPanelOpensAndClosesThroughTheManager) {
    std::set<std::string> opened;
    for (const char* folder : {"Prefab/UI", "Match3Submodule/Export/publicPanel"}) {
        for (const auto& path : Templates(folder)) {
            SCOPED_TRACE(path);
            auto* node = Res::LoadResource<engine::Node>(path, true);
            ASSERT_NE(node, nullptr) << "every shipped template loads";
            const bool isPanel = node->GetComponent<BaseUI>() != nullptr;
            Res::Recycle(node);
            if (!isPanel) continue;
            BaseUI* panel = Manager()->ShowUI(path, false, {});
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(Manager()->curUI.Get(), panel);
            EXPECT_EQ(panel->m_TemplateName, path);
            EXPECT_TRUE(panel->IsActive());
            StepFrames(1);
            Manager()->CloseUI(panel, nullptr, true);
            EXPECT_EQ(Manager()->GetUI(path), nullptr);
            opened.insert(path);
        }
    }
    for (const char* named : {UIModuleEnum::UISceneLoading, UIModuleEnum::UIEmptyPanel, UIModuleEnum::UIShop,
                              UIModuleEnum::UISetting, UIModuleEnum::GameLifeSimplePanel})
        EXPECT_TRUE(opened.count(named)) << named;
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);
}

TEST_F(ShippedPanelsTest, ToastsTransitionsAndIconsCarryWhatTheCodeReads) {
    for (const char* path : {"Prefab/Framework/DefaultTipMessage", "Match3Submodule/Export/publicPanel/CustomMessage"}) {
        auto* node = Res::LoadResource<engine::Node>(path, true);
        ASSERT_NE(node, nullptr) << path;
        auto* tip = node->GetComponent<TipMessage>();
        ASSERT_NE(tip, nullptr) << path;
        EXPECT_TRUE(tip->textMessage) << path;
        Res::Recycle(node);
    }
    auto* cover = Res::LoadResource<engine::Node>(UIModuleEnum::UISceneLoading, true);
    ASSERT_NE(cover, nullptr);
    EXPECT_NE(cover->Find("root/dynamic")->GetComponent<engine::ui::CanvasGroup>(), nullptr);
    EXPECT_NE(cover->Find("root/static"), nullptr);
    Res::Recycle(cover);

    for (const auto& path : Templates("Prefab/Transition")) {
        auto* node = Res::LoadResource<engine::Node>(path, true);
        ASSERT_NE(node, nullptr) << path;
        EXPECT_NE(node->GetComponentInChildren<engine::Skeleton>(true), nullptr) << path;
        Res::Recycle(node);
    }
    EXPECT_NE(Res::LoadResource<engine::Node>("Prefab/Framework/Animation/FlyCoin", true), nullptr);
}

TEST_F(ShippedPanelsTest, EveryGoodsRowAndFixedGoodsNumberHasItsIcon) {
    Table::Init();
    auto goods = nlohmann::json::parse(
        *engine::Files::ReadText(std::string(CHIPFALL_SOURCE_DIR) + "/content/Export/Table/Goods.json"));
    for (const auto& row : goods) {
        const int id = row.at("Id").get<int>();
        EXPECT_NE(CommonUtil::GetItemSprite(Int3(id, 1, 0)), nullptr) << "goods " << id;
    }
    EXPECT_EQ(CommonUtil::GetItemSprite(Int3(99999, 1, 0)), nullptr);
    EXPECT_TRUE(log_->ContainsSubstring("No goods icon for the goods id 99999"));
    for (int id : {1, 2, 3, 4, 100, 101, 102, 200, 201, 202, 203})
        EXPECT_NE(MatchUI_Utils::Inst()->GetGoodsIconSpriteByID(id), nullptr) << id;
}
