/*
 * Checks the visual helpers that recolour or shift text meshes, drive a light material, and fit
 * backgrounds and a simulated notch to the screen. Mesh tests build the label's mesh directly and
 * compare vertices, while the fitting tests set a screen size, add the component to a fresh node
 * and step a frame so it can act. Expected sizes are relative to a 720 x 1280 design, so a 9:16
 * screen leaves them unchanged.
 */
#include "ui/ScreenFit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Template.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "support/EngineFixture.h"
#include "ui/UIManager.h"
#include "ui/UiComponents.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-3f;

class ScreenFitTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas_ = Node::Create("Canvas");
        canvas_->AddComponent<ui::Canvas>();
    }

    // Makes a label under the shared canvas; the box is roomy for the short strings used here, and
    // the font size gives the 20-high lines the gradient test counts on.
    ui::Label* Text(const std::string& text) {
        Node* n = Node::Create("Text", canvas_);
        ui::Rect::Of(*n).SetSizeDelta({400, 200});
        auto* label = n->AddComponent<ui::Label>();
        label->SetFontSize(20);
        label->SetText(text);
        return label;
    }

    Node* canvas_ = nullptr;
};

// Four letters give four quads of four vertices; the line break adds no quad.
TEST_F(ScreenFitTest, GradientColoursByHeightFromBottomToTop) {
    auto* label = Text("ab\ncd");
    auto* gradient = label->GetNode()->AddComponent<Gradient>();
    gradient->topColor = {255, 0, 0, 255};
    gradient->bottomColor = {0, 0, 255, 55};

    const ui::Mesh mesh = label->BuildMesh();
    ASSERT_EQ(mesh.QuadCount(), 4u);
    // The range is taken from the mesh itself, so the check does not depend on where the label
    // places its text.
    float lowest = mesh.vertices[0].position.y, highest = lowest;
    for (const auto& v : mesh.vertices) {
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
    }
    // Lines 20 high: the top line's upper edge, the shared middle and the bottom line's lower edge.
    for (const auto& v : mesh.vertices) {
        // Runs from 0 at the lowest vertex to 1 at the highest. Two lines of text guarantee a
        // range above zero to divide by.
        const float t = (v.position.y - lowest) / (highest - lowest);
        SCOPED_TRACE(t);
        const Color32 expected = Color32::Lerp(gradient->bottomColor, gradient->topColor, t);
        EXPECT_EQ(Color32::From(v.color), expected);
    }
    EXPECT_EQ(Color32::From(mesh.vertices[1].color), gradient->topColor);     // first glyph, upper left
    EXPECT_EQ(Color32::From(mesh.vertices[8].color), gradient->bottomColor);  // second line, lower left
    // Index 9 is the upper left of the third quad, halfway up at t = 0.5. Red and blue become
    // 127.5, cut to 127, and alpha is 55 + 0.5 * 200 = 155.
    EXPECT_EQ(Color32::From(mesh.vertices[9].color), (Color32{127, 0, 127, 155}));  // the middle, truncated

    gradient->SetEnabled(false);
    EXPECT_EQ(label->BuildMesh().vertices[1].color, label->GetColor()) << "a disabled gradient leaves the mesh";
}

// All four vertices share one height, so there is no range to interpolate over and the bottom
// colour must be used. An empty mesh must stay empty, with no first vertex to read.
TEST_F(ScreenFitTest, GradientOnAFlatMeshTakesTheBottomColour) {
    auto* gradient = canvas_->AddComponent<Gradient>();
    ui::Mesh mesh;
    ui::Vertex v;
    mesh.AddQuad(v, v, v, v);
    gradient->ModifyMesh(mesh);
    for (const auto& vertex : mesh.vertices) EXPECT_EQ(Color32::From(vertex.color), gradient->bottomColor);
    ui::Mesh empty;
    gradient->ModifyMesh(empty);
    EXPECT_TRUE(empty.vertices.empty());
    // This setter takes components from 0 to 1, unlike the byte fields: a green of 1 is stored as
    // 255.
    gradient->SetTopColor2({0, 1, 0, 1});
    EXPECT_EQ(gradient->topColor, (Color32{0, 255, 0, 255}));
}

// A value above the byte range is clamped, 300 becoming 255. A list of two values is refused as a
// whole: the field keeps its white default and a message is logged.
TEST_F(ScreenFitTest, GradientColoursComeFromTemplatesAsFourBytes) {
    RegisterPanelComponents();
    std::string error;
    auto tpl = Template::Parse(R"({"root": {"children": [
        {"name": "Good", "components": [{"type": "Gradient", "fields": {"topColor": [10, 20, 30, 300], "bottomColor": [1, 2, 3, 4]}}]},
        {"name": "Short", "components": [{"type": "Gradient", "fields": {"topColor": [10, 20]}}]}]}})",
                               "Shine", error);
    ASSERT_NE(tpl, nullptr) << error;
    Node* root = tpl->Instantiate(canvas_);
    auto* good = root->FindChild("Good")->GetComponent<Gradient>();
    EXPECT_EQ(good->topColor, (Color32{10, 20, 30, 255}));
    EXPECT_EQ(good->bottomColor, (Color32{1, 2, 3, 4}));
    EXPECT_EQ(root->FindChild("Short")->GetComponent<Gradient>()->topColor, (Color32{255, 255, 255, 255}));
    EXPECT_TRUE(log_->ContainsSubstring("colour field needs four values"));
}

TEST_F(ScreenFitTest, TextSpacingMovesEachCharacterByItsPlace) {
    struct Case {
        std::string text;
        std::vector<float> shifts;  // per character
    };
    // The shift is the glyph's place times the spacing of 4. In the last case c moves by 8, so
    // counting carries on across lines and the break itself takes no place.
    const Case cases[] = {{"abc", {0, 4, 8}}, {"a", {0}}, {"ab\nc", {0, 4, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* label = Text(c.text);
        // Built before the spacing component exists, this is the baseline the shifts are measured
        // from.
        const ui::Mesh plain = label->BuildMesh();
        auto* spacing = label->GetNode()->AddComponent<TextSpacing>();
        spacing->SetSpaceing(4);
        const ui::Mesh spaced = label->BuildMesh();
        ASSERT_EQ(spaced.QuadCount(), c.shifts.size());
        for (size_t i = 0; i < spaced.vertices.size(); ++i) {
            // Four vertices per glyph, so i / 4 picks the shift shared by a whole quad.
            EXPECT_NEAR(spaced.vertices[i].position.x - plain.vertices[i].position.x, c.shifts[i / 4], kEps) << i;
            EXPECT_NEAR(spaced.vertices[i].position.y, plain.vertices[i].position.y, kEps);
        }
        Node::Destroy(label->GetNode());
        StepFrames(1);
    }
}

TEST_F(ScreenFitTest, FlowLightKeepsDurationBelowIntervalAndFeedsTheMaterial) {
    Node* node = Node::Create("Shine", canvas_);
    node->AddComponent<ui::Image>()->SetMaterialName("Flow");
    auto* light = node->AddComponent<FlowLight>();
    // Duration starts above Interval on purpose; the component has to raise Interval to 2.5 before
    // passing both to the material.
    light->Duration = 2;
    light->Interval = 1;
    StepFrames(3);
    ASSERT_NE(light->material, nullptr);
    EXPECT_EQ(light->material->name, "Flow");
    EXPECT_EQ(node->GetComponent<ui::Image>()->GetMaterial(), light->material) << "the image draws the light";
    EXPECT_FLOAT_EQ(light->Interval, 2.5f);
    size_t warnings = 0;
    // Each comparison adds 0 or 1. Three frames must give one warning, since the corrected
    // interval no longer triggers it.
    for (const auto& text : log_->Texts(LogLevel::Warning))
        warnings += text == "ImageFlashEffect.UpdateParam:Duration need less Interval";
    EXPECT_EQ(warnings, 1u);
    EXPECT_FLOAT_EQ(light->material->GetFloat("_LightInterval"), 2.5f);
    EXPECT_FLOAT_EQ(light->material->GetFloat("_LightDuration"), 2);
    EXPECT_FLOAT_EQ(light->material->GetFloat("_DirFactor"), -1);
    EXPECT_FLOAT_EQ(light->material->GetFloat("_LightAngle"), 2);
}

TEST_F(ScreenFitTest, ScaleFitStretchesOneAxisByScreenShape) {
    struct Case {
        int w, h;
        Vec3 scale;
    };
    // A factor compares the screen's shape with 9:16. For 1536 x 2048, x is 0.75 / 0.5625 =
    // 1.3333; for 1080 x 2340, y is 2.16667 / 1.77778 = 1.21875. The last two cases pin the
    // switch: at a height of twice the width y stretches, while one pixel less scales x instead,
    // here below 1.
    const Case cases[] = {
        {720, 1280, {1, 1, 1}},       {1080, 1920, {1, 1, 1}},         {1536, 2048, {1.33333f, 1, 1}},
        {1080, 2340, {1, 1.21875f, 1}}, {1080, 2159, {0.889301f, 1, 1}}, {1080, 2160, {1, 1.125f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        Node* node = Node::Create("Bg", canvas_);
        node->AddComponent<ScaleFit>();
        StepFrames(1);
        EXPECT_NEAR(node->LocalScale().x, c.scale.x, kEps);
        EXPECT_NEAR(node->LocalScale().y, c.scale.y, kEps);
        EXPECT_NEAR(node->LocalScale().z, 1, kEps);
    }
}

TEST_F(ScreenFitTest, BgScreenFitSizesTheRectToTheScreenShape) {
    struct Case {
        int w, h;
        Vec2 size;
    };
    // Both sides grow by one factor, so the picture keeps its shape: at 1080 x 2340 it is 1.21875,
    // giving 720 * 1.21875 = 877.5 and 1280 * 1.21875 = 1560.
    const Case cases[] = {
        {720, 1280, {720, 1280}},
        {1080, 1920, {720, 1280}},
        {1536, 2048, {960, 1706.667f}},   // wider: the width grows
        {1080, 2340, {877.5f, 1560}},     // taller
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        Node* node = Node::Create("Bg");
        auto& rect = ui::Rect::Of(*node);
        // The size has to be in place before the frame in which the component scales it.
        rect.SetSizeDelta({720, 1280});
        auto* fit = node->AddComponent<BgScreenFit>();
        StepFrames(1);
        EXPECT_EQ(fit->m_RectTrans.Get(), &rect);
        EXPECT_NEAR(rect.SizeDelta().x, c.size.x, 0.01f);
        EXPECT_NEAR(rect.SizeDelta().y, c.size.y, 0.01f);
    }
}

TEST_F(ScreenFitTest, AdjustBgSizeCoversThePanelCanvas) {
    struct Case {
        int w, h;
        int chain;
        bool offsetChain;
        float factor;
        float y;
    };
    // The scale is uniform: a 1560-high canvas over a 1280-high picture needs 1.21875. With
    // offsetChain set, the node also moves by the negated chain height, so -55 lifts it by 55.
    const Case cases[] = {
        {720, 1280, 0, true, 1, 0},
        {720, 1560, -55, true, 1.21875f, 55},  // notched, moved up
        {720, 1560, -55, false, 1.21875f, 0},
        {960, 1280, 0, false, 1, 0},  // wider: the width-fitted canvas is 720 x 960, already covered
    };
    auto* manager = Node::Create("UIManager")->AddComponent<UIManager>();
    manager->UICanvas = canvas_->GetComponent<ui::Canvas>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        // Brings the canvas up to the new screen size before the component measures it.
        ui::Canvas::SyncAll();
        manager->chainHeight = c.chain;
        Node* node = Node::Create("Bg", canvas_);
        node->AddComponent<ui::Image>();
        auto* adjust = node->AddComponent<AdjustBgSize>();
        adjust->offsetChain = c.offsetChain;
        StepFrames(1);
        EXPECT_NEAR(node->LocalScale().x, c.factor, kEps);
        EXPECT_NEAR(node->LocalScale().y, c.factor, kEps);
        EXPECT_NEAR(node->LocalPosition().y, c.y, kEps);
    }
}

// Each node lacks one precondition: the first has no image, the second has one but no UIManager
// exists. Both must keep a scale of 1.
TEST_F(ScreenFitTest, AdjustBgSizeWithoutImageOrCanvasLeavesTheNode) {
    Node* bare = Node::Create("Bare", canvas_);
    bare->AddComponent<AdjustBgSize>();
    Node* orphan = Node::Create("Orphan", canvas_);
    orphan->AddComponent<ui::Image>();
    orphan->AddComponent<AdjustBgSize>();  // no panel framework
    StepFrames(1);
    EXPECT_NEAR(bare->LocalScale().x, 1, kEps);
    EXPECT_NEAR(orphan->LocalScale().x, 1, kEps);
}

TEST_F(ScreenFitTest, ChinScreenSimulateMakesOneNotch) {
    ChinScreenSimulate::OpenSimulate();  // no panel framework yet
    EXPECT_EQ(GetEngine().FindRoot("UISimulateNotch"), nullptr);
    // Unlike OpenSimulate, this builds the notch without a UIManager. The second call must find
    // the first root and add nothing.
    ChinScreenSimulate::CreateSimulateUI();
    ChinScreenSimulate::CreateSimulateUI();
    Node* root = GetEngine().FindRoot("UISimulateNotch");
    ASSERT_NE(root, nullptr);
    // Counted over the roots because FindRoot alone would not reveal a duplicate.
    size_t roots = 0;
    for (auto& r : GetEngine().Roots()) roots += r->Name() == "UISimulateNotch";
    EXPECT_EQ(roots, 1u);
    EXPECT_TRUE(root->Persistent());
    auto* canvas = root->GetComponent<ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->Mode(), ui::CanvasMode::Overlay);
    EXPECT_EQ(canvas->Scaling(), ui::CanvasScaling::ConstantPixelSize);
    Node* notch = root->FindChild("Notch");
    ASSERT_NE(notch, nullptr);
    auto& rect = ui::Rect::Of(*notch);
    EXPECT_EQ(rect.SizeDelta(), (Vec2{328, 80}));
    // With the pivot at the middle of the top edge, the notch hangs down from its anchored
    // position.
    EXPECT_EQ(rect.Pivot(), (Vec2{0.5f, 1}));
    EXPECT_EQ(notch->GetComponent<ui::Image>()->GetColor(), ui::Color::Black());
}

}  // namespace
