/*
 * Checks that VersionUpdateView::SetData keeps the link and the callback and shows the close
 * button only for an update that is not forced. One view takes both calls, forced first, so the
 * second must show the button again.
 */
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"
#include "ui/UIAnnouncement.h"

class VersionUpdateViewTest : public testsupport::EngineTest {};

TEST_F(VersionUpdateViewTest, KeepsLinkAndActionAndShowsCloseOnlyWhenNotForced) {
    engine::Node* root = engine::Node::Create("VersionUpdateView");
    auto* view = root->AddComponent<VersionUpdateView>();
    engine::Node* close = engine::Node::Create("CloseButton", root);
    view->CloseButton = engine::Ref<engine::ui::Button>(close->AddComponent<engine::ui::Button>());
    for (bool forced : {true, false}) {
        view->SetData("https://store.example/app", forced, engine::Action([] {}));
        EXPECT_EQ(close->ActiveSelf(), !forced);
        EXPECT_EQ(view->url(), "https://store.example/app");
        EXPECT_TRUE(view->hasCallback());
    }
}
