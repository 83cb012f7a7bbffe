/*
 * Builds small content trees in a temporary folder, packs them and checks the bundle files, the
 * Version.txt manifest and the error texts that come out. The fixture registers a test component
 * and sets the input and output folders; a test then writes files with Put, calls
 * ContentPacker::Pack and reads the result back through Files and Bundle. Registration has to come
 * before a pack, because templates are checked against the known component types. The last test
 * packs the game's real content the same way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "engine/Bundle.h"
#include "engine/ComponentRegistry.h"
#include "engine/ContentPacker.h"
#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/Template.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Has one plain value and one node reference, so a packed template has to carry both kinds of
// field. Pack refuses a template that names an unregistered type, hence the registration in SetUp.
class Lamp final : public Component {
public:
    float glow = 0;
    Ref<Node> target;
};

// The root has no name here and takes the asset's name, as the errors about node 'Panel' show. The
// target is given by node name and resolves to the child "Bulb" on instantiation.
const char* kPanel = R"({"root": {"components": [{"type": "Lamp", "fields": {"glow": 1, "target": "Bulb"}}],
                                  "children": [{"name": "Bulb"}]}})";

}  // namespace

class PackerTest : public testsupport::EngineTest {
public:
    // Public because the case lambdas call it through a PackerTest reference, which a derived test
    // could not do with a protected member. A failed ASSERT leaves Put alone; the calling test
    // runs on.
    void Put(const std::string& relative, const std::string& text) const {
        ASSERT_TRUE(Files::WriteTextAtomic(content_ + "/" + relative, text));
    }

protected:
    void SetUp() override {
        EngineTest::SetUp();
        CHIPFALL_REGISTER_COMPONENT(Lamp, field("glow", &Lamp::glow), field("target", &Lamp::target));
        content_ = *temp_ / "content";
        out_ = *temp_ / "out";
    }

    // One group with one bundle "Ui" holding a text and a template.
    void PutSmallContent() const {
        Put("bundles.json",
            R"({"Version": "1.0.0", "Groups": [{"GroupName": "base", "Bundles": [{"Path": "Ui"}]}]})");
        Put("Export/Ui/Title.txt", "Chipfall");
        Put("Export/Ui/Panel.tpl", kPanel);
    }

    std::string content_, out_;
};

TEST_F(PackerTest, WritesBundlesAndAManifestInItsMemberOrder) {
    // Leaves out some optional members on purpose to check their defaults. The dependency is
    // written "tables" although the path is "Tables", because bundle names are the lower-case
    // paths.
    Put("bundles.json", R"({
      "Version": "1.2.3",
      "Groups": [
        {"GroupName": "base", "BaseGroup": true, "Bundles": [
          {"Path": "Tables", "releaseMode": 3, "BaseBundle": true},
          {"Path": "Panels", "Multiple": true, "Dependencies": ["tables"]}
        ]},
        {"GroupName": "extra_2", "Bundles": [{"Path": "Levels", "releaseMode": 2}]}
      ],
      "preloadConditions": [{"groupName": "extra_2", "taskCondition": 4}]
    })");
    Put("Export/Tables/Item.json", R"({"rows": []})");
    Put("Export/Tables/more/Shop.txt", "id\tprice");
    Put("Export/Panels/Shop/UIShop.tpl", kPanel);
    Put("Export/Panels/Home/UIHome.tpl", kPanel);
    // A folder holding nothing but a dot file yields no bundle. The dot files and dot folders
    // below must be skipped too: Old.json is broken JSON and would fail the pack if it were read.
    Put("Export/Panels/Empty/.gitkeep", "");
    Put("Export/Levels/Level1.json", "{}");
    Put("Export/Levels/.gitkeep", "");
    Put("Export/Levels/.cache/Old.json", "{");
    Put("Export/Panels/.svn/Entry.txt", "x");

    auto result = ContentPacker::Pack(content_, out_);
    ASSERT_TRUE(result.ok) << result.error;
    // Bundles come in the order of the list, while the sub-folders of a multiple path are sorted:
    // home precedes shop although Shop was written first.
    const std::vector<std::string> names{"tables", "panels/home", "panels/shop", "levels"};
    EXPECT_EQ(result.bundles, names) << "each sub-folder of a multiple path holding files is a bundle";

    // Builds the expected manifest entry from the bundle file as written, so hash and size are
    // checked against the real bytes. ordered_json keeps insertion order, which makes the order of
    // these assignments part of the expectation.
    auto info = [&](const std::string& name, int mode, std::vector<std::string> deps, bool base) {
        const std::string bytes = *Files::ReadBytes(out_ + "/" + name);
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        j["releaseMode"] = mode;
        j["AssetBundleName"] = name;
        j["DependenciesBundleNames"] = deps;
        j["HashString"] = Crypto::Md5Hex(bytes);
        j["Size"] = static_cast<int>(bytes.size());
        j["BaseBundle"] = base;
        return j;
    };
    nlohmann::ordered_json expected = nlohmann::ordered_json::object();
    expected["Version"] = "1.2.3";
    // ordered_json stores its members in a vector, so adding another member to expected can move
    // this one. The reference must not be used once "preloadConditions" is added.
    auto& groups = expected["assetBundleGroups"] = nlohmann::ordered_json::object();
    groups["base"]["BaseGroup"] = true;
    groups["base"]["GroupName"] = "base";
    groups["base"]["AssetBundles"]["tables"] = info("tables", 3, {}, true);
    // Neither releaseMode nor BaseBundle is given for the Panels path, so its bundles show the
    // defaults 1 and false. Both sub-folder bundles inherit the path's dependency.
    for (const char* ui : {"panels/home", "panels/shop"})
        groups["base"]["AssetBundles"][ui] = info(ui, 1, {"tables"}, false);
    groups["extra_2"]["BaseGroup"] = false;
    groups["extra_2"]["GroupName"] = "extra_2";
    groups["extra_2"]["AssetBundles"]["levels"] = info("levels", 2, {}, false);
    expected["preloadConditions"] = nlohmann::ordered_json::array();
    // The manifest puts taskCondition first, although the input lists groupName first.
    expected["preloadConditions"].push_back({{"taskCondition", 4}, {"groupName", "extra_2"}});
    // Comparing text instead of parsed JSON also pins the member order, the two-space indent and
    // the final newline.
    EXPECT_EQ(Files::ReadText(out_ + "/Version.txt"), expected.dump(2) + "\n");

    // Runs parallel to names by index. An asset is named by its file name without folder or
    // extension, so more/Shop.txt becomes "Shop".
    const std::vector<std::vector<std::string>> assets{{"Item", "Shop"}, {"UIHome"}, {"UIShop"}, {"Level1"}};
    for (size_t i = 0; i < names.size(); ++i) {
        auto bundle = Bundle::Open(out_ + "/" + names[i]);
        ASSERT_NE(bundle, nullptr) << names[i];
        EXPECT_EQ(bundle->Name(), names[i]);
        EXPECT_EQ(bundle->Names(), assets[i]) << names[i];
    }
    // Asset lookup ignores case: "uishop" finds UIShop.
    auto shop = Bundle::Open(out_ + "/panels/shop")->Load<Template>("uishop");
    ASSERT_NE(shop, nullptr);
    Node* node = shop->Instantiate();
    EXPECT_EQ(node->GetComponent<Lamp>()->target.Get(), node->Find("Bulb"));
}

// Packs one tree into two sibling folders, out and out2, and compares the bytes. The name list
// also shows that sorting ignores case and sub-folders: a plain byte order would put "alpha" after
// "Zeta".
TEST_F(PackerTest, SameInputGivesByteIdenticalOutput) {
    PutSmallContent();
    Put("Export/Ui/b/Zeta.txt", "z");
    Put("Export/Ui/a/alpha.txt", "a");
    ASSERT_TRUE(ContentPacker::Pack(content_, out_).ok);
    ASSERT_TRUE(ContentPacker::Pack(content_, out_ + "2").ok);
    for (const char* file : {"ui", "Version.txt"})
        EXPECT_EQ(Files::ReadBytes(out_ + "/" + file), Files::ReadBytes(out_ + "2/" + file)) << file;
    EXPECT_EQ(Bundle::Open(out_ + "/ui")->Names(),
              (std::vector<std::string>{"alpha", "Panel", "Title", "Zeta"}));
}

TEST_F(PackerTest, RefusesBadInputNamingTheFile) {
    // One way to spoil the small content, with the error it must cause. The change is applied
    // after PutSmallContent, so it overwrites or adds to files that would pack without it.
    struct Case {
        std::function<void(const PackerTest&)> change;
        std::string error;  // "%" stands for the content folder
        // Set where the message goes on with the JSON library's own details, which the test does
        // not pin.
        bool prefixOnly = false;
    };
    // Wraps bundle entries in an otherwise valid bundles.json. The argument may hold several
    // entries separated by commas.
    auto list = [](const std::string& bundles) {
        return R"({"Version": "1.0.0", "Groups": [{"GroupName": "base", "Bundles": [)" + bundles + "]}]}";
    };
    const Case cases[] = {
        {[](const PackerTest& t) { t.Put("bundles.json", "{\"Version\": "); },
         "%/bundles.json: broken JSON: [json.exception.parse_error.101] parse error", true},
        {[](const PackerTest& t) {
             t.Put("Export/Ui/Panel.tpl", R"({"root": {"components": [{"type": "Gizmo"}]}})");
         },
         "%/Export/Ui/Panel.tpl: unknown component type 'Gizmo' on node 'Panel'"},
        {[](const PackerTest& t) {
             t.Put("Export/Ui/Panel.tpl",
                   R"({"root": {"components": [{"type": "Lamp", "fields": {"colour": 1}}]}})");
         },
         "%/Export/Ui/Panel.tpl: Lamp on node 'Panel' has no field 'colour'"},
        {[](const PackerTest& t) {
             // Each round opens an array and an object, so 10000 rounds add 20000 levels, far
             // beyond the limit of 136. The "layer" member closes the text properly after the last
             // comma, which leaves depth as the sole fault.
             std::string deep = R"({"root": {)";
             for (int i = 0; i < 10000; ++i) deep += R"("children": [{"name": "N", )";
             deep += R"("layer": 1)";
             for (int i = 0; i < 10000; ++i) deep += "}]";
             deep += "}}";
             t.Put("Export/Ui/Panel.tpl", deep);
         },
         "%/Export/Ui/Panel.tpl: the JSON nests more than 136 levels deep"},
        {[](const PackerTest& t) { t.Put("Export/Ui/more/title.json", "{}"); },
         "%/Export/Ui/more/title.json: the asset name 'title' is taken in the bundle 'ui' by "
         "%/Export/Ui/Title.txt"},
        {[](const PackerTest& t) { t.Put("Export/Ui/art.psd", "x"); },
         "%/Export/Ui/art.psd: unknown asset kind (see the extensions in docs/bundles.md)"},
        {[](const PackerTest& t) { t.Put("Export/Ui/Data.json", "{oops}"); },
         "%/Export/Ui/Data.json: broken JSON"},
        {[&](const PackerTest& t) { t.Put("bundles.json", list(R"({"Path": "Nope"})")); },
         "%/bundles.json: the bundle path 'Nope' has no folder %/Export/Nope"},
        {[&](const PackerTest& t) { t.Put("bundles.json", list(R"({"Path": "../Ui"})")); },
         "%/bundles.json: the bundle path '../Ui' is not a plain relative path under Export"},
        {[&](const PackerTest& t) { t.Put("bundles.json", list(R"({"Path": "/Ui"})")); },
         "%/bundles.json: the bundle path '/Ui' is not a plain relative path under Export"},
        {[&](const PackerTest& t) {
             t.Put("bundles.json", list(R"({"Path": "Ui", "Dependencies": ["core"]})"));
         },
         "%/bundles.json: the bundle 'ui' depends on 'core', which is not listed"},
        {[&](const PackerTest& t) {
             // Core gets a folder with a file so that the cycle is the one thing wrong, not a
             // missing folder.
             t.Put("Export/Core/Text.txt", "x");
             t.Put("bundles.json", list(R"({"Path": "Ui", "Dependencies": ["core"]},
                                          {"Path": "Core", "Dependencies": ["ui"]})"));
         },
         "%/bundles.json: the dependencies of 'core' form a cycle through 'ui'"},
        {[&](const PackerTest& t) {
             // The inner folder has to exist for the same reason: the nesting itself must be what
             // gets refused.
             t.Put("Export/Ui/Inner/Text.txt", "x");
             t.Put("bundles.json", list(R"({"Path": "Ui"}, {"Path": "Ui/Inner"})"));
         },
         "%/bundles.json: the bundle 'ui/inner' lies inside the bundle 'ui'; a bundle's file can't also be a "
         "folder of bundles"},
        {[&](const PackerTest& t) { t.Put("bundles.json", list(R"({"Path": "Ui", "Multiple": true})")); },
         "%/Export/Ui/Panel.tpl: lies directly in the multiple bundle path 'Ui'; only its sub-folders become "
         "bundles"},
        {[&](const PackerTest& t) { t.Put("bundles.json", list(R"({"Path": "Ui"}, {"Path": "Ui"})")); },
         "%/bundles.json: the bundle 'ui' is listed twice"},
        {[&](const PackerTest& t) { t.Put("bundles.json", list(R"({"Path": "Ui", "releaseMode": 5})")); },
         "%/bundles.json: \"releaseMode\" of a bundle of the group 'base' must be 0, 1, 2 or 3"},
        {[&](const PackerTest& t) { t.Put("bundles.json", list(R"({"path": "Ui"})")); },
         "%/bundles.json: unknown member 'path' in a bundle of the group 'base'"},
        {[](const PackerTest& t) { t.Put("bundles.json", R"({"Version": "1.0", "Groups": []})"); },
         "%/bundles.json: \"Version\" must be a string of at least three dot-separated numbers, like "
         "\"1.0.0\""},
    };
    for (const Case& c : cases) {
        // Content starts afresh for each case, but out_ is not cleared. A case that packs by
        // mistake can therefore leave a Version.txt that also fails the checks of later cases.
        Files::DeleteDirectory(content_);
        PutSmallContent();
        c.change(*this);
        std::string expected = c.error;
        // Fills in each "%", for example both in the message about the duplicate asset name. The
        // search restarts at the front, so it ends on the condition that content_ itself holds no
        // "%".
        for (size_t at; (at = expected.find('%')) != std::string::npos;) expected.replace(at, 1, content_);
        auto result = ContentPacker::Pack(content_, out_);
        EXPECT_FALSE(result.ok) << expected;
        EXPECT_EQ(c.prefixOnly ? result.error.substr(0, expected.size()) : result.error, expected);
        EXPECT_FALSE(Files::FileExists(out_ + "/Version.txt")) << "nothing written for " << expected;
    }
}

// The second pack has bundles.json list Ui alone, while Export/Old stays on disk. It is thus the
// list, not the folder, that decides that the bundle "old" goes; notes.txt was not written by the
// packer and must survive.
TEST_F(PackerTest, DropsBundlesAnEarlierRunWroteButKeepsOtherFiles) {
    PutSmallContent();
    Put("Export/Old/Gone.txt", "x");
    Put("bundles.json", R"({"Version": "1.0.0", "Groups": [{"GroupName": "base",
                            "Bundles": [{"Path": "Ui"}, {"Path": "Old"}]}]})");
    ASSERT_TRUE(ContentPacker::Pack(content_, out_).ok);
    ASSERT_TRUE(Files::FileExists(out_ + "/old"));
    ASSERT_TRUE(Files::WriteTextAtomic(out_ + "/notes.txt", "mine"));
    PutSmallContent();
    ASSERT_TRUE(ContentPacker::Pack(content_, out_).ok);
    EXPECT_FALSE(Files::FileExists(out_ + "/old"));
    EXPECT_TRUE(Files::FileExists(out_ + "/ui"));
    EXPECT_TRUE(Files::FileExists(out_ + "/notes.txt"));
}

TEST_F(PackerTest, TheGamesOwnContentPacksAndLoads) {
    // Has to run before the pack, since the game's templates use component types beyond the Lamp
    // registered in SetUp.
    GameComponents();
    auto result = ContentPacker::Pack(std::string(CHIPFALL_SOURCE_DIR) + "/content", out_);
    ASSERT_TRUE(result.ok) << result.error;
    // Without this check an empty result would skip the loop and pass.
    ASSERT_FALSE(result.bundles.empty());
    for (auto& name : result.bundles) {
        auto bundle = Bundle::Open(out_ + "/" + name);
        ASSERT_NE(bundle, nullptr) << name;
        for (auto& asset : bundle->Names()) {
            auto loaded = bundle->Load(asset);
            ASSERT_NE(loaded, nullptr) << name << "/" << asset;
            // The cast gives null for other kinds of asset, so the root name is compared for
            // templates alone.
            if (auto tpl = std::dynamic_pointer_cast<Template>(loaded)) {
                EXPECT_EQ(tpl->Instantiate()->Name(), asset);
            }
        }
    }
}
