/*
 * Covers node templates from JSON text to live nodes: parsing, refusal with a reason,
 * instantiation, cloning and reuse of what was parsed. SetUp registers Marker and Dial, which lets
 * a template name their types and fields and lets CloneNode copy them. Several tests share kCard,
 * a tree of four nodes whose root Dial refers to nodes and components of the same tree. Dial notes
 * what it finds in OnCreate, so a test can tell whether fields and references were filled in
 * before. Loose files go through LoadLooseAsset, which logs the reason for a failure, while Parse
 * hands it back in a string.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetFile.h"
#include "engine/CloneNode.h"
#include "engine/ComponentRegistry.h"
#include "engine/Files.h"
#include "engine/Node.h"
#include "engine/Template.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The gap between 0 and 2 matters: the JSON holds the number 2, which must be taken as the value
// and not as a position in the list.
enum class Mood { Calm = 0, Busy = 2 };

class Marker final : public Component {
public:
    int id = 0;
};

// Carries one field of every kind and notes what its OnCreate saw.
class Dial final : public Component {
public:
    int count = 0;
    float speed = 1;
    bool on = false;
    Mood mood = Mood::Calm;
    std::string label;
    // Same C++ type as label, but registered with assetPath, so a template's text is also checked
    // for being an asset path. The same goes for frames and tags.
    std::string icon;
    Vec2 size;
    Vec3 offset;
    std::vector<int> ids;
    std::vector<float> weights;
    std::vector<std::string> tags;
    std::vector<std::string> frames;
    Ref<Node> target;
    Ref<Marker> marker;
    // Takes a component of any type, while marker refuses everything but a Marker.
    Ref<Component> anything;

    // These two are not registered, so templates and clones don't carry them over and each
    // instance starts its own record.
    int creates = 0;
    std::string seenAtCreate;

protected:
    void OnCreate() override {
        ++creates;
        // Builds "count,target name,marker id", with "-" for a reference that is not set:
        // "7,Title,42" for kCard, "3,-,-" for a Dial with only a count.
        seenAtCreate = std::to_string(count) + "," + (target ? target->Name() : "-") + "," +
                       (marker ? std::to_string(marker->id) : "-");
    }
};

// Not registered: a clone can't copy it.
class Unlisted final : public Component {};

// Runs in SetUp for each template test, so it relies on the registry accepting the same type under
// the same name again without an error.
void RegisterTestComponents() {
    CHIPFALL_REGISTER_COMPONENT(Marker, field("id", &Marker::id));
    CHIPFALL_REGISTER_COMPONENT(
        Dial, field("count", &Dial::count), field("speed", &Dial::speed), field("on", &Dial::on),
        field("mood", &Dial::mood), field("label", &Dial::label), assetPath("icon", &Dial::icon),
        field("size", &Dial::size), field("offset", &Dial::offset), field("ids", &Dial::ids),
        field("weights", &Dial::weights), field("tags", &Dial::tags), assetPath("frames", &Dial::frames),
        field("target", &Dial::target), field("marker", &Dial::marker), field("anything", &Dial::anything));
}

// References are written relative to the root: "Face/Title" is a path that leaves out the root's
// own name, and "" is the root. A component reference adds the type to look for on that node. The
// Dial on Back sets no fields, which makes it the check for defaults.
const char* kCard = R"({
  "name": "Card",
  "root": {
    "layer": 5,
    "position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2],
    "components": [{
      "type": "Dial",
      "fields": {
        "count": 7, "speed": 2.5, "on": true, "mood": 2, "label": "hi", "icon": "Texture/Chip/red",
        "size": [3, 4], "offset": [1, 2], "ids": [1, 2], "weights": [0.5], "tags": ["a", "b"],
        "frames": ["Texture/A", "Texture/B"],
        "target": "Face/Title",
        "marker": {"node": "Face", "type": "Marker"},
        "anything": {"node": "", "type": "Dial"}
      }
    }],
    "children": [
      {"name": "Face", "components": [{"type": "Marker", "fields": {"id": 42}}],
       "children": [{"name": "Title", "active": false}]},
      {"name": "Back", "components": [{"type": "Dial", "enabled": false}]}
    ]
  }
})";

// A failure is recorded with the parser's reason but the null is still returned, so a caller must
// check the result before using it.
std::shared_ptr<Template> MustParse(const std::string& json, const std::string& name = "") {
    std::string error;
    auto t = Template::Parse(json, name, error);
    EXPECT_NE(t, nullptr) << error;
    return t;
}

}  // namespace

class TemplateTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestComponents();
    }
};

TEST_F(TemplateTest, InstantiateSetsEveryFieldKindAndResolvesInTreeReferences) {
    auto tpl = MustParse(kCard);
    ASSERT_TRUE(tpl);
    EXPECT_EQ(tpl->Name(), "Card");
    EXPECT_TRUE(tpl->IsTemplate());
    // Card, Face, Title and Back; the inactive Title counts too.
    EXPECT_EQ(tpl->NodeCount(), 4u);

    Node* root = tpl->Instantiate();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Card");
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(root->LocalPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(root->LocalEulerAngles(), (Vec3{0, 0, 90}));
    EXPECT_EQ(root->LocalScale(), (Vec3{2, 2, 1})) << "a 2-element scale keeps z at 1";
    Node* face = root->Find("Face");
    Node* title = root->Find("Face/Title");
    ASSERT_TRUE(face && title);
    EXPECT_TRUE(face->ActiveInHierarchy());
    EXPECT_FALSE(title->ActiveSelf());

    auto* d = root->GetComponent<Dial>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->count, 7);
    EXPECT_FLOAT_EQ(d->speed, 2.5f);
    EXPECT_TRUE(d->on);
    EXPECT_EQ(d->mood, Mood::Busy);
    EXPECT_EQ(d->label, "hi");
    EXPECT_EQ(d->icon, "Texture/Chip/red");
    EXPECT_EQ(d->size, (Vec2{3, 4}));
    // A missing third element becomes 0 in a plain vector, unlike in the scale above.
    EXPECT_EQ(d->offset, (Vec3{1, 2, 0}));
    EXPECT_EQ(d->ids, (std::vector<int>{1, 2}));
    EXPECT_EQ(d->weights, (std::vector<float>{0.5f}));
    EXPECT_EQ(d->tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(d->frames, (std::vector<std::string>{"Texture/A", "Texture/B"}));
    EXPECT_EQ(d->target.Get(), title);
    EXPECT_EQ(d->marker.Get(), face->GetComponent<Marker>());
    EXPECT_EQ(d->anything.Get(), d) << "\"\" is the root";

    auto* back = root->Find("Back")->GetComponent<Dial>();
    EXPECT_FALSE(back->Enabled());
    EXPECT_EQ(back->count, 0) << "unset fields keep their defaults";

    Node* second = tpl->Instantiate();
    EXPECT_NE(second, root);
    // References resolved once for the template would still point into the first tree here.
    EXPECT_EQ(second->GetComponent<Dial>()->target.Get(), second->Find("Face/Title"))
        << "each instance is its own";
}

TEST_F(TemplateTest, OnCreateSeesFieldsAndReferencesAlreadySet) {
    auto tpl = MustParse(kCard);
    ASSERT_TRUE(tpl);
    // The root's Dial refers to Face and Title, which come later in the JSON. The whole tree and
    // its references must therefore be complete before the first OnCreate runs.
    auto* d = tpl->Instantiate()->GetComponent<Dial>();
    EXPECT_EQ(d->creates, 1);
    EXPECT_EQ(d->seenAtCreate, "7,Title,42");
}

TEST_F(TemplateTest, InstanceFollowsItsRootFlagAndItsParent) {
    auto tpl = MustParse(R"({"name": "Sleeper", "root": {"active": false,
        "components": [{"type": "Dial", "fields": {"count": 3}}]}})");
    ASSERT_TRUE(tpl);
    Node* parent = Node::Create("parent");
    Node* root = tpl->Instantiate(parent);
    EXPECT_EQ(root->Parent(), parent);
    auto* d = root->GetComponent<Dial>();
    EXPECT_EQ(d->creates, 0) << "an inactive root waits, like any inactive node";
    // The fields were filled in while the node was inactive; activation only releases the OnCreate
    // that was held back.
    root->SetActive(true);
    EXPECT_EQ(d->creates, 1);
    EXPECT_EQ(d->seenAtCreate, "3,-,-");
}

TEST_F(TemplateTest, RefusesBadTemplatesWithTheReason) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each text has one fault, and the message must match in full, so its wording is part of what
    // is fixed here. The roots have no name of their own and take "T" from the call, which is why
    // a child A is reported as 'T/A'.
    const Case cases[] = {
        {R"({"root": {"components": [{"type": "Gizmo"}]}})", "unknown component type 'Gizmo' on node 'T'"},
        {R"({"root": {"children": [{"name": "A", "components": [{"type": "Dial", "fields": {"sped": 1}}]}]}})",
         "Dial on node 'T/A' has no field 'sped'"},
        {R"({"root": {"components": [{"type": "Dial", "fields": {"speed": "fast"}}]}})",
         "field 'speed' of Dial on node 'T' wants a number"},
        {R"({"root": {"components": [{"type": "Dial", "fields": {"count": 1.5}}]}})",
         "field 'count' of Dial on node 'T' wants an integer"},
        {R"({"root": {"components": [{"type": "Dial", "fields": {"icon": "../secret"}}]}})",
         "field 'icon' of Dial on node 'T' wants an asset path"},
        {R"({"root": {"components": [{"type": "Dial", "fields": {"target": "Nowhere"}}]}})",
         "field 'target' of Dial on node 'T' names the node 'Nowhere', which is not in the template"},
        {R"({"root": {"components": [{"type": "Dial", "fields": {"marker": {"node": "", "type": "Marker"}}}]}})",
         "field 'marker' of Dial on node 'T' names a Marker on node 'T', which has none"},
        {R"({"root": {"components": [{"type": "Dial", "fields": {"marker": {"node": "", "type": "Dial"}}}]}})",
         "field 'marker' of Dial on node 'T' holds a Marker, not a Dial"},
        {R"({"root": {"colour": "red"}})", "unknown member 'colour' in node 'T'"},
        {R"({"root": {"children": [{"active": true}]}})", "a child of node 'T' has no \"name\""},
        {R"({"name": "Other", "root": {}})", "\"name\" is 'Other' but the file is named 'T'"},
        {R"({"root": []})", "\"root\" must be an object"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Template::Parse(c.json, "T", error), nullptr) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
    std::string error;
    EXPECT_EQ(Template::Parse("{\"root\": {", "T", error), nullptr);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the parser's own wording open.
    EXPECT_EQ(error.rfind("broken JSON: ", 0), 0u) << error;
}

namespace {

// A chain of nodes "levels" deep counting the root, each the only child of the one above.
std::string NestedTemplate(int levels) {
    std::string text = R"({"root": {)";
    // For 2 levels the result is {"root": {"children": [{"name": "N", "layer": 1}]}}. The layer
    // goes into the innermost node, where it also follows the comma left open after the name.
    for (int i = 1; i < levels; ++i) text += R"("children": [{"name": "N", )";
    text += R"("layer": 1)";
    for (int i = 1; i < levels; ++i) text += "}]";
    return text + "}}";
}

}  // namespace

TEST_F(TemplateTest, NestingUpToTheCapIsReadAndDeeperIsRefused) {
    auto deepest = MustParse(NestedTemplate(64), "T");
    ASSERT_NE(deepest, nullptr);
    EXPECT_EQ(deepest->NodeCount(), 64u);
    Node* root = deepest->Instantiate();
    // Starts at 1 because the loop counts steps down from the root, not the root itself.
    size_t depth = 1;
    for (Node* n = root; n->ChildCount() > 0; n = n->Child(0)) ++depth;
    EXPECT_EQ(depth, 64u);

    // Here the depth is in a field's value and there is only one node, so a cap on nodes alone
    // would not catch it.
    const std::string deepValue = R"({"root": {"components": [{"type": "Dial", "fields": {"marker": )" +
                                  std::string(10000, '[') + std::string(10000, ']') + "}}]}}";
    struct Case {
        std::string json;
        const char* error;
    };
    // Each child level adds two JSON levels, an array and an object. 65 nodes give 2 + 64 * 2 =
    // 130, which is under 136, so the node cap answers; 10000 nodes pass 136 and the JSON cap
    // answers instead.
    const Case cases[] = {
        {NestedTemplate(65), "the nodes nest more than 64 levels deep"},
        {NestedTemplate(10000), "the JSON nests more than 136 levels deep"},
        {deepValue, "the JSON nests more than 136 levels deep"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Template::Parse(c.json, "T", error), nullptr) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(TemplateTest, TooDeepLooseTemplateIsLoggedAndGivesNull) {
    const std::string path = *temp_ / "Deep.tpl";
    ASSERT_TRUE(Files::WriteTextAtomic(path, NestedTemplate(10000)));
    EXPECT_EQ(LoadLooseAsset(path), nullptr);
    EXPECT_TRUE(log_->Contains("Asset " + path + " can't be loaded: the JSON nests more than 136 levels deep"));
}

TEST_F(TemplateTest, BrokenLooseTemplateIsLoggedAndGivesNull) {
    const std::string path = *temp_ / "Broken.tpl";
    // The JSON gives the root no name, so the message calls it 'Broken' after the file.
    ASSERT_TRUE(Files::WriteTextAtomic(path, R"({"root": {"components": [{"type": "Gizmo"}]}})"));
    EXPECT_EQ(LoadLooseAsset(path), nullptr);
    EXPECT_TRUE(log_->Contains("Asset " + path +
                               " can't be loaded: unknown component type 'Gizmo' on node 'Broken'"));
}

TEST_F(TemplateTest, RegisteringANameTwiceKeepsTheFirstType) {
    // SetUp has already given this name to Dial. The refused type is not entered at all: looking
    // it up by its typeid finds nothing either.
    ComponentRegistry::Register<Unlisted>("Dial");
    const ComponentType* dial = ComponentRegistry::Find("Dial");
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(*dial->type, typeid(Dial));
    EXPECT_EQ(ComponentRegistry::Find(typeid(Unlisted)), nullptr);
    EXPECT_EQ(log_->Count(LogLevel::Error), 1u);
    RegisterTestComponents();
    EXPECT_EQ(log_->Count(LogLevel::Error), 1u) << "registering the same type again is quiet";
}

class TemplateCloneTest : public TemplateTest {};

TEST_F(TemplateCloneTest, CopyRemapsInsideReferencesAndKeepsOutsideOnes) {
    auto tpl = MustParse(kCard);
    ASSERT_TRUE(tpl);
    Node* outside = Node::Create("Outside");
    auto* outsideMarker = outside->AddComponent<Marker>();
    Node* source = tpl->Instantiate();
    // Gives the source a component that the clone has to leave out.
    source->AddComponent<Unlisted>();
    auto* back = source->Find("Back")->GetComponent<Dial>();
    // Back now refers to things outside the cloned tree; these have no counterpart in the copy and
    // must stay as they are.
    back->target = outside;
    back->marker = outsideMarker;
    back->count = 9;
    // Changed after instantiation, so a copy made from the template would show 42 and only one
    // made from the live node shows 5.
    source->Find("Face")->GetComponent<Marker>()->id = 5;

    Node* copy = CloneNode(*source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Card") << "no suffix";
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_EQ(copy->LocalScale(), (Vec3{2, 2, 1}));
    EXPECT_FALSE(copy->Find("Face/Title")->ActiveSelf());

    auto* d = copy->GetComponent<Dial>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->count, 7);
    EXPECT_EQ(d->tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(d->target.Get(), copy->Find("Face/Title"));
    EXPECT_EQ(d->marker.Get(), copy->Find("Face")->GetComponent<Marker>());
    EXPECT_EQ(d->marker->id, 5);
    // The source's Dial refers to itself, and the copy's must refer to the copy.
    EXPECT_EQ(d->anything.Get(), d);
    EXPECT_EQ(d->seenAtCreate, "7,Title,5") << "the copy's OnCreate sees remapped references";

    auto* copyBack = copy->Find("Back")->GetComponent<Dial>();
    EXPECT_FALSE(copyBack->Enabled());
    EXPECT_EQ(copyBack->count, 9);
    EXPECT_EQ(copyBack->target.Get(), outside);
    EXPECT_EQ(copyBack->marker.Get(), outsideMarker);

    EXPECT_EQ(copy->GetComponent<Unlisted>(), nullptr);
    // The list must match exactly: the component that can't be copied gives one error, and the
    // rest of the clone is still made.
    EXPECT_EQ(
        log_->Texts(LogLevel::Error),
        (std::vector<std::string>{"CloneNode: Card ((anonymous namespace)::Unlisted) is not a registered "
                                  "component type; not copied"}));
}

TEST_F(TemplateCloneTest, CopyPlacedInsideItsSourceIsACopyOfTheSourceOnly) {
    auto tpl = MustParse(kCard);
    ASSERT_TRUE(tpl);
    Node* source = tpl->Instantiate();
    Node* face = source->Find("Face");
    // The new parent is part of the tree being copied, so reading the source's children after
    // attaching the copy would meet the copy itself.
    Node* copy = CloneNode(*source, face);
    EXPECT_EQ(copy->Parent(), face);
    // The one child is Title.
    EXPECT_EQ(copy->Find("Face")->ChildCount(), 1u) << "the copy holds no copy of itself";
    EXPECT_EQ(copy->GetComponent<Dial>()->target.Get(), copy->Find("Face/Title"));
}

TEST_F(TemplateTest, TheSameNameAndTextGiveOneTemplateAndAChangedTextANewOne) {
    auto first = MustParse(kCard, "Card");
    // Compares the shared pointers, so this asks for the same object and not just for an equal
    // one.
    EXPECT_EQ(MustParse(kCard, "Card"), first);
    std::string changed = kCard;
    // The 10 characters are "count": 7 with its quotes. Only the digit changes, so the text keeps
    // its length.
    changed.replace(changed.find("\"count\": 7"), 10, "\"count\": 8");
    auto second = MustParse(changed, "Card");
    ASSERT_NE(second, first);
    // The older template is still held here and must keep its own value; the changed text makes a
    // second template and doesn't update the first.
    EXPECT_EQ(first->Instantiate()->GetComponent<Dial>()->count, 7);
    EXPECT_EQ(second->Instantiate()->GetComponent<Dial>()->count, 8);
    // A refused text is read again each time, and says why each time.
    for (int i = 0; i < 2; ++i) {
        std::string error;
        EXPECT_EQ(Template::Parse(R"({"root": {"components": [{"type": "Nowhere"}]}})", "Card", error), nullptr);
        EXPECT_NE(error.find("Nowhere"), std::string::npos) << error;
    }
}

TEST_F(TemplateTest, ASettledLooseTemplateIsReadOnceAndAgainOnceRewritten) {
    const std::string path = *temp_ / "Card.tpl";
    // Moves the write time an hour back, since the loader reuses its result only for a file that
    // has not just been written. A failed assertion in here leaves the lambda, not the test.
    auto writeSettled = [&](const std::string& text) {
        ASSERT_TRUE(Files::WriteTextAtomic(path, text));
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    };
    writeSettled(kCard);
    auto first = LoadLooseAsset(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LoadLooseAsset(path), first);

    std::string changed = kCard;
    changed.replace(changed.find("\"count\": 7"), 10, "\"count\": 8");
    writeSettled(changed);  // the same size and an old time again
    auto second = std::dynamic_pointer_cast<Template>(LoadLooseAsset(path));
    ASSERT_NE(second, nullptr);
    // The 8 proves that the rewritten file was read again and the earlier template was not handed
    // out.
    EXPECT_EQ(second->Instantiate()->GetComponent<Dial>()->count, 8);

    // A fresh file is read every time: its stamp may not show the next change.
    ASSERT_TRUE(Files::WriteTextAtomic(path, kCard));
    // No time is set back this time, and the 7 shows that the newest text was read.
    EXPECT_EQ(std::dynamic_pointer_cast<Template>(LoadLooseAsset(path))->Instantiate()->GetComponent<Dial>()->count, 7);
}
