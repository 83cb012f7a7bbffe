#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/ComponentRegistry.h"
#include "engine/Math.h"

namespace engine {

class Node;

// A node tree described as data (JSON, see docs/templates.md). It can name only registered component
// types and their registered fields; nothing in it runs as code.
class Template final : public Asset {
    struct Key {};

public:
    // name is the template's file name; when empty the "name" member names it. Null, with the reason in
    // error, for broken JSON, an unknown component type or field, a value of the wrong type or a
    // reference to something that is not in the template. The same name and text give the same
    // template again: each is parsed once per process.
    static std::shared_ptr<Template> Parse(std::string_view json, const std::string& name,
                                           std::string& error);

    // Forgets the templates parsed so far, so the next parse of each reads its text (benchmarks of a
    // first load).
    static void ForgetParsed();

    AssetKind Kind() const override { return AssetKind::Template; }

    // Builds the tree under parent (a root of the active scene when null) and returns its root, which
    // is named after the template. Fields and in-tree references are set before the tree becomes active,
    // so every component's OnCreate sees them.
    Node* Instantiate(Node* parent = nullptr) const;

    size_t NodeCount() const { return nodes_.size(); }

    struct FieldSpec {
        const ComponentField* field;
        FieldValue value;    // value kinds
        int node = -1;       // references: index of the target node, -1 for none
        int component = -1;  // component references: index of the component on that node
    };
    struct ComponentSpec {
        const ComponentType* type;
        bool enabled = true;
        std::vector<FieldSpec> fields;
    };
    struct NodeSpec {
        std::string name;
        int parent = -1;
        bool active = true;
        int layer = 0;
        Vec3 position{};
        Vec3 rotation{};
        Vec3 scale = Vec3::One();
        std::vector<ComponentSpec> components;
    };

    Template(Key, std::string name, std::vector<NodeSpec> nodes);

private:
    static std::shared_ptr<Template> ParseText(std::string_view json, const std::string& name,
                                               std::string& error);

    std::vector<NodeSpec> nodes_;  // depth first, the root first, so parents come before their children
};

}  // namespace engine
