/*
 * Runs the node-tree helpers on a small fixed tree in which each node carries a Probe. The probes
 * write to one shared list that is emptied after setup and before each step whose calls matter, so
 * an expected list shows both which nodes changed and in what order. The other tests use the same
 * tree for lookups by name or path, layers, delayed destruction, component helpers and null
 * arguments. The last one makes copies from a template and from a node.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ObjectCommon.h"
#include "core/Utils.h"
#include "engine/Template.h"
#include "engine/Node.h"
#include "support/EngineFixture.h"

using engine::Node;
using engine::Ref;

namespace {

// Records "node:enable" and "node:disable" in the order the engine calls them.
class Probe final : public engine::Component {
public:
    // Keeps a plain pointer: the list belongs to the test and must live as long as the probe can
    // still be switched on or off.
    explicit Probe(std::vector<std::string>* calls) : calls_(calls) {}

protected:
    void OnEnable() override { calls_->push_back(GetNode()->Name() + ":enable"); }
    void OnDisable() override { calls_->push_back(GetNode()->Name() + ":disable"); }

private:
    std::vector<std::string>* calls_;
};

// Has no behaviour; the component tests only compare its address and count how many a node has.
class Tag final : public engine::Component {};

}  // namespace

// root
//   a
//     a1
//   b
class ObjectCommonTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = Node::Create("root");
        a = Node::Create("a", root);
        a1 = Node::Create("a1", a);
        b = Node::Create("b", root);
        for (Node* n : {root, a, a1, b}) n->AddComponent<Probe>(&calls);
        // Drops whatever the probes reported while the tree was being built.
        calls.clear();
    }

    // Shared by the four probes, which is what gives one order across the whole tree.
    std::vector<std::string> calls;
    Node* root = nullptr;
    Node* a = nullptr;
    Node* a1 = nullptr;
    Node* b = nullptr;
};

TEST_F(ObjectCommonTest, SetActiveGoesDeepestFirst) {
    ObjectCommon::SetActive(root, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1:disable", "a:disable", "b:disable", "root:disable"}));
    // Each node's own flag is cleared, not just the root's. Switching only the root back on would
    // therefore leave a, a1 and b off.
    for (Node* n : {root, a, a1, b}) EXPECT_FALSE(n->ActiveSelf()) << n->Name();

    calls.clear();
    ObjectCommon::SetActive(root, true);
    // The children are switched on first but only come alive with the root.
    EXPECT_EQ(calls, (std::vector<std::string>{"root:enable", "a:enable", "a1:enable", "b:enable"}));
    for (Node* n : {root, a, a1, b}) EXPECT_TRUE(n->ActiveInHierarchy()) << n->Name();
}

TEST_F(ObjectCommonTest, SetActiveTouchesOnlyNodesInAnotherState) {
    // Only a1 differs from the requested state, so it alone reports a call; the others are not
    // switched again.
    a1->SetActive(false);
    calls.clear();
    ObjectCommon::SetActive(root, true);
    EXPECT_EQ(calls, std::vector<std::string>{"a1:enable"});
    EXPECT_TRUE(a1->ActiveSelf());
}

TEST_F(ObjectCommonTest, SetChildrenActiveLeavesTheNodeAlone) {
    ObjectCommon::SetChildrenActive(root, false);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FALSE(a->ActiveSelf());
    // The own flag of a1 is off too, so the helper reaches below the direct children.
    EXPECT_FALSE(a1->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    ObjectCommon::SetObjActive(root, false);
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(ObjectCommonTest, ChildLookups) {
    EXPECT_EQ(ObjectCommon::GetTransChild(root, "a/a1"), a1);
    EXPECT_EQ(ObjectCommon::GetTransChild(root, "b"), b);
    EXPECT_EQ(ObjectCommon::GetTransChild(root, "a1"), nullptr) << "a name looks among direct children";
    EXPECT_EQ(ObjectCommon::GetTransChild(root, ""), nullptr);
    EXPECT_EQ(ObjectCommon::GetTransChild(root, "root"), nullptr);
    // The last argument lets the node itself match. An empty name still finds nothing, even then.
    EXPECT_EQ(ObjectCommon::GetTransChild(root, "root", true), root);
    EXPECT_EQ(ObjectCommon::GetTransChild(root, "", true), nullptr);
    EXPECT_EQ(ObjectCommon::GetChild(root, "a/a1"), a1);
    EXPECT_EQ(ObjectCommon::GetDirectChild(root, "a"), a);
    // Takes a bare name, not a path, unlike GetChild above.
    EXPECT_EQ(ObjectCommon::GetDirectChild(root, "a/a1"), nullptr);
}

TEST_F(ObjectCommonTest, ParentNodeIsTheNearestAncestorOfThatName) {
    // Gives the tree a second node named "a". The search starts at the parent, a1, so it passes
    // over inner itself and stops at the outer one.
    Node* inner = Node::Create("a", a1);  // root/a/a1/a
    EXPECT_EQ(ObjectCommon::GetParentNode(inner, "a"), a) << "not the node itself";
    EXPECT_EQ(ObjectCommon::GetParentNode(inner, "root"), root);
    EXPECT_EQ(ObjectCommon::GetParentNode(root, "root"), nullptr);
    // b is a sibling of a, not an ancestor of a1.
    EXPECT_EQ(ObjectCommon::GetParentNode(a1, "b"), nullptr);
}

TEST_F(ObjectCommonTest, LayersReachInactiveNodes) {
    // This takes a1 out of the active tree as well, so half the nodes are inactive while the
    // layers are set.
    a->SetActive(false);
    EXPECT_TRUE(ObjectCommon::SetObjAllChildLayer(root, 5));
    for (Node* n : {root, a, a1, b}) EXPECT_EQ(n->Layer(), 5) << n->Name();
    ObjectCommon::SetObjectAndChildrenLayer(a, 8);
    EXPECT_EQ(a->Layer(), 8);
    EXPECT_EQ(a1->Layer(), 8);
    // Only the branch under a moves to layer 8; the rest keeps the 5 from before.
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(b->Layer(), 5);
}

TEST_F(ObjectCommonTest, DestoryChildrenDetachesAtOnceAndDestroysAtFrameEnd) {
    // A Ref turns false when its node is gone, which a raw pointer cannot show. They are taken
    // before the call, while the nodes are still there.
    Ref<Node> ra = a, ra1 = a1, rb = b;
    ObjectCommon::DestoryChildren(root);
    // The children are detached right away, so new ones can be added in the same frame without
    // mixing with the old. They are also switched off deepest first, the same order as in
    // SetActive.
    EXPECT_EQ(root->ChildCount(), 0u);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1:disable", "a:disable", "b:disable"}));
    ASSERT_TRUE(ra && ra1 && rb) << "still there until the frame ends";
    EXPECT_FALSE(ra->ActiveSelf());
    EXPECT_FALSE(rb->ActiveSelf());
    StepFrames(1);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(ra1);
    EXPECT_FALSE(rb);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(log_->Count(engine::LogLevel::Exception), 0u);
}

TEST_F(ObjectCommonTest, ComponentHelpers) {
    Tag* added = ObjectCommon::AddChildComponent<Tag>(root, "a/a1");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetNode(), a1);
    EXPECT_EQ(ObjectCommon::AddChildComponent<Tag>(root, "a/a1"), added) << "added once";
    // Here an empty name finds nothing, although GetChildComponent below reads it as the node
    // itself. The two must not be treated alike.
    EXPECT_EQ(ObjectCommon::AddChildComponent<Tag>(root, ""), nullptr);
    EXPECT_EQ(ObjectCommon::AddChildComponent<Tag>(root, "missing"), nullptr);

    EXPECT_EQ(ObjectCommon::GetChildComponent<Tag>(root, "a/a1"), added);
    EXPECT_EQ(ObjectCommon::GetChildComponent<Tag>(a1, ""), added) << "empty name: the node's own";
    EXPECT_EQ(ObjectCommon::GetChildComponent<Tag>(root, ""), nullptr);
    EXPECT_EQ(ObjectCommon::GetChildComponent<Tag>(root, "missing"), nullptr);

    // Added directly on the node, this makes a second Tag, where the helper would have returned
    // the first. GetComponents lists them in the order they were added.
    Tag* second = a1->AddComponent<Tag>();
    EXPECT_EQ(ObjectCommon::GetComponents<Tag>(root, "a/a1"), (std::vector<Tag*>{added, second}));
    EXPECT_TRUE(ObjectCommon::GetComponents<Tag>(root, "missing").empty());

    // b has no Tag yet, so the first call adds one and the second returns the same; the count of 1
    // confirms it.
    Tag* own = ObjectCommon::GetComponentAddIfNotExist<Tag>(b);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(ObjectCommon::GetComponentAddIfNotExist<Tag>(b), own);
    EXPECT_EQ(b->GetComponents<Tag>().size(), 1u);
}

TEST_F(ObjectCommonTest, NullNodesAreSafe) {
    // Calls without a result do nothing on null, and the lookups answer with nullptr, false or an
    // empty list. The result of one lookup can thus be passed straight to another helper.
    ObjectCommon::SetObjActive(nullptr, false);
    ObjectCommon::SetActive(nullptr, false);
    ObjectCommon::SetChildrenActive(nullptr, false);
    ObjectCommon::SetObjectAndChildrenLayer(nullptr, 3);
    ObjectCommon::DestoryChildren(nullptr);
    EXPECT_FALSE(ObjectCommon::SetObjAllChildLayer(nullptr, 3));
    EXPECT_EQ(ObjectCommon::GetTransChild(nullptr, "a", true), nullptr);
    EXPECT_EQ(ObjectCommon::GetChild(nullptr, "a"), nullptr);
    EXPECT_EQ(ObjectCommon::GetDirectChild(nullptr, "a"), nullptr);
    EXPECT_EQ(ObjectCommon::GetParentNode(nullptr, "a"), nullptr);
    EXPECT_EQ(ObjectCommon::AddChildComponent<Tag>(nullptr, "a"), nullptr);
    EXPECT_EQ(ObjectCommon::GetChildComponent<Tag>(nullptr, ""), nullptr);
    EXPECT_TRUE(ObjectCommon::GetComponents<Tag>(nullptr, "a").empty());
    EXPECT_EQ(ObjectCommon::GetComponentAddIfNotExist<Tag>(nullptr), nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ObjectCommonTest, InstantiateAndCloneGiveActiveCopiesWithUnitScale) {
    std::string error;
    // Inactive and scaled by 2, so an active copy with unit scale shows that Instantiate sets both
    // itself and does not keep the template's values.
    auto tpl = engine::Template::Parse(
        R"({"root": {"name": "Card", "active": false, "scale": [2, 2, 1], "children": [{"name": "Label"}]}})",
        "Card", error);
    ASSERT_TRUE(tpl) << error;
    engine::Node* parent = engine::Node::Create("parent");
    parent->SetLocalPosition({5, 0});
    engine::Node* card = ObjectCommon::Instantiate(tpl.get(), parent);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Parent(), parent);
    EXPECT_TRUE(card->ActiveSelf());
    EXPECT_EQ(card->LocalScale(), engine::Vec3::One());
    EXPECT_EQ(ObjectCommon::Instantiate(nullptr, parent), nullptr);

    // The parent at (5, 0) puts the card at (6, 1) in the world. Under other at (-3, 0) the copy
    // needs the local position (9, 1) to match; keeping (1, 1) would place it at (-2, 1).
    card->SetLocalPosition({1, 1});
    engine::Node* other = engine::Node::Create("other");
    other->SetLocalPosition({-3, 0});
    engine::Node* copy = Framework::Utils::Utils::CloneNode(card, other);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), other);
    EXPECT_EQ(copy->Position(), card->Position()) << "placed at the source's world position";
    // The children are copied along with the node.
    EXPECT_NE(copy->FindChild("Label"), nullptr);
}
