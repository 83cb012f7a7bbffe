/*
 * Turns template text into a flat list of node descriptions and builds live node trees from that
 * list. Parse looks in a process-wide store first; on a miss ParseText reads the JSON under a
 * depth limit and Parser checks it, adding nodes depth first and settling references once all
 * nodes are known. Links are kept as indices into the list, so one parsed template can be
 * instantiated repeatedly. Instantiate creates nodes and components in a first pass, sets fields
 * in a second and activates the root last.
 */
#include "engine/Template.h"

#include <cstdint>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "engine/AssetFile.h"
#include "engine/Files.h"
#include "engine/JsonNumber.h"
#include "engine/Node.h"
#include "engine/TypeName.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Real templates nest a handful of nodes deep; the reader recurses per node, so far deeper is refused.
constexpr int kMaxNodeDepth = 64;
// Each node level takes two JSON levels, its components up to four more.
constexpr int kMaxJsonDepth = 2 * kMaxNodeDepth + 8;

// Thrown inside the parser only; Parse turns it into its error text.
struct ParseError {
    std::string text;
};

// Templates parsed so far, by name and text: a template reads the same each time its text is the same
// (registered types never go away), so engines that come one after another parse each file once.
constexpr size_t kMaxKeptTemplates = 1024;

// The mutex guards byText, which is shared by the whole process; hold it for each lookup,
// insertion or clear.
struct ParsedTemplates {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<Template>> byText;
};

ParsedTemplates& Parsed() {
    static ParsedTemplates parsed;
    return parsed;
}

// The zero byte keeps name and text apart: without it, name "ab" with text "c" and name "a" with
// text "bc" would share a key.
std::string ParsedKey(std::string_view text, const std::string& name) {
    std::string key;
    key.reserve(name.size() + 1 + text.size());
    key.append(name).push_back('\0');
    key.append(text);
    return key;
}

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

// The JSON library stores non-negative integers as unsigned and negative ones as signed, so each
// form gets its own range check. 2147483648 is refused rather than wrapped, and 3.0 is refused
// because it is stored as a floating-point number.
bool IsInt(const json& j) {
    if (j.is_number_unsigned())
        return j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    if (!j.is_number_integer()) return false;
    auto v = j.get<int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// An empty string passes without the path check; any other string must satisfy IsSafeRelativePath.
bool IsAssetPath(const json& j) {
    return j.is_string() &&
           (j.get_ref<const std::string&>().empty() || Files::IsSafeRelativePath(j.get<std::string>()));
}

// All or nothing: one element that fails ok rejects the whole list. The check comes before get,
// which could otherwise throw or convert a number silently. An empty array gives an empty list.
template <class T>
std::optional<std::vector<T>> ReadList(const json& j, bool (*ok)(const json&)) {
    if (!j.is_array()) return std::nullopt;
    std::vector<T> out;
    for (auto& e : j) {
        if (!ok(e)) return std::nullopt;
        out.push_back(e.get<T>());
    }
    return out;
}

// Components missing from the array keep their defaults, with z supplied by the caller. With
// minSize 2 and z 1, [2, 3] becomes (2, 3, 1); four numbers or a non-number give nothing.
std::optional<Vec3> ReadVec(const json& j, size_t minSize, float z) {
    if (!j.is_array() || j.size() < minSize || j.size() > 3) return std::nullopt;
    float v[3] = {0, 0, z};
    for (size_t i = 0; i < j.size(); ++i) {
        auto f = ToJsonNumber<float>(j[i]);
        if (!f) return std::nullopt;
        v[i] = *f;
    }
    return Vec3{v[0], v[1], v[2]};
}

// Gives nothing when the JSON does not fit the kind, and leaves the error text to ReadComponent,
// which knows the field and node. Naming the variant alternative outright keeps the stored type
// tied to the kind instead of to overload resolution.
std::optional<FieldValue> ReadValue(FieldKind kind, const json& j) {
    auto number = [](const json& e) { return ToJsonNumber<float>(e).has_value(); };
    auto string = [](const json& e) { return e.is_string(); };
    switch (kind) {
        case FieldKind::Int:
            if (IsInt(j)) return FieldValue(std::in_place_type<int>, j.get<int>());
            break;
        case FieldKind::Float:
            if (auto f = ToJsonNumber<float>(j)) return FieldValue(std::in_place_type<float>, *f);
            break;
        case FieldKind::Bool:
            if (j.is_boolean()) return FieldValue(std::in_place_type<bool>, j.get<bool>());
            break;
        case FieldKind::String:
            if (j.is_string()) return FieldValue(std::in_place_type<std::string>, j.get<std::string>());
            break;
        case FieldKind::AssetPath:
            if (IsAssetPath(j)) return FieldValue(std::in_place_type<std::string>, j.get<std::string>());
            break;
        case FieldKind::Vec2:
            // ReadVec would also take three numbers, so the exact size is tested first; a third
            // number is refused, not dropped.
            if (j.is_array() && j.size() == 2)
                if (auto v = ReadVec(j, 2, 0)) return FieldValue(std::in_place_type<Vec2>, v->xy());
            break;
        case FieldKind::Vec3:
            if (auto v = ReadVec(j, 2, 0)) return FieldValue(std::in_place_type<Vec3>, *v);
            break;
        case FieldKind::IntList:
            if (auto v = ReadList<int>(j, IsInt)) return FieldValue(std::move(*v));
            break;
        case FieldKind::FloatList:
            if (auto v = ReadList<float>(j, number)) return FieldValue(std::move(*v));
            break;
        case FieldKind::StringList:
            if (auto v = ReadList<std::string>(j, string)) return FieldValue(std::move(*v));
            break;
        case FieldKind::AssetPathList:
            if (auto v = ReadList<std::string>(j, IsAssetPath)) return FieldValue(std::move(*v));
            break;
        case FieldKind::NodeRef:
        case FieldKind::ComponentRef:
            break;  // resolved once the whole tree is known
    }
    return std::nullopt;
}

// Good for a single Run, which moves the node list out. The first problem met throws ParseError
// through Fail, so no partly read template leaves this class.
class Parser final {
public:
    explicit Parser(std::string name) : name_(std::move(name)) {}

    // Members are checked before any node is read because the name must be settled first: it
    // becomes the root node's name and starts every path in the error messages.
    std::vector<Template::NodeSpec> Run(const json& doc) {
        if (!doc.is_object()) Fail("a template is a JSON object");
        for (auto& [key, value] : doc.items()) {
            if (key == "name") {
                if (!value.is_string() || value.get_ref<const std::string&>().empty())
                    Fail("\"name\" must be a non-empty string");
                const auto& given = value.get_ref<const std::string&>();
                // An empty name adopts the one in the document. Otherwise the two must agree: a
                // file named "Board" whose member says "Chip" is refused.
                if (name_.empty()) {
                    name_ = given;
                } else if (given != name_) {
                    Fail("\"name\" is " + Quote(given) + " but the file is named " + Quote(name_));
                }
            } else if (key != "root") {
                Fail("unknown member " + Quote(key) + " (a template has \"name\" and \"root\")");
            }
        }
        if (name_.empty()) Fail("the template has no name");
        auto root = doc.find("root");
        if (root == doc.end() || !root->is_object()) Fail("\"root\" must be an object");
        ReadNode(*root, -1, "", 1);
        // References wait until here because a field may point to a node or component that comes
        // later in the document.
        for (auto& ref : refs_) Resolve(ref);
        return std::move(nodes_);
    }

    const std::string& Name() const { return name_; }

private:
    // Holds indices, not pointers, because the vectors they lead into may still grow and move
    // their elements before Resolve runs.
    struct PendingRef {
        int node, component, field;
        json value;
    };

    [[noreturn]] static void Fail(std::string text) { throw ParseError{std::move(text)}; }

    // Needs the node's entry in paths_, so it may be called for a node only after ReadNode has
    // pushed its path. In template "Board", path "Row/Icon" reads as node 'Board/Row/Icon', and
    // the root as node 'Board'.
    std::string Where(int node) const {
        const std::string& path = paths_[static_cast<size_t>(node)];
        return "node " + Quote(path.empty() ? name_ : name_ + "/" + path);
    }

    // Adds the node itself, then its components, then its children by recursion. This depth-first
    // order gives every parent a smaller index than its children, which FindPath and Instantiate
    // both rely on. The root comes in with depth 1, so 64 levels are accepted and the 65th fails.
    void ReadNode(const json& j, int parent, const std::string& parentPath, int depth) {
        if (depth > kMaxNodeDepth)
            Fail("the nodes nest more than " + std::to_string(kMaxNodeDepth) + " levels deep");
        const int index = static_cast<int>(nodes_.size());
        nodes_.emplace_back();
        auto name = j.find("name");
        bool isRoot = parent < 0;
        // The message names the parent because this node has no path yet.
        if (!isRoot && (name == j.end() || !name->is_string() || name->get_ref<const std::string&>().empty()))
            Fail("a child of " + Where(parent) + " has no \"name\"");
        std::string own = isRoot ? "" : name->get<std::string>();
        paths_.push_back(isRoot ? "" : parentPath.empty() ? own : parentPath + "/" + own);
        // A copy, not a reference: reading the children pushes to paths_, which may reallocate
        // while this path is still needed for the next child.
        const std::string path = paths_.back();
        {
            auto& desc = nodes_[static_cast<size_t>(index)];
            // The root is named after the template; a "name" on the root object must be a string
            // but is otherwise ignored.
            desc.name = isRoot ? name_ : own;
            desc.parent = parent;
        }
        for (auto& [key, value] : j.items()) {
            // Fetched by index in a short scope so that no reference into nodes_ is still in use
            // when a child's emplace_back moves the elements.
            auto& desc = nodes_[static_cast<size_t>(index)];
            // The key is a structured binding, which lambdas cannot capture directly before C++20,
            // hence the named reference.
            auto wants = [this, &member = key, index](const char* what) {
                Fail("\"" + member + "\" of " + Where(index) + " must be " + what);
            };
            if (key == "name") {
                if (!value.is_string()) wants("a string");
            } else if (key == "active") {
                if (!value.is_boolean()) wants("true or false");
                desc.active = value.get<bool>();
            } else if (key == "layer") {
                if (!IsInt(value)) wants("an integer");
                desc.layer = value.get<int>();
            } else if (key == "position" || key == "rotation" || key == "scale") {
                // A scale of two numbers gets z 1, so [2, 2] does not flatten the node; position
                // and rotation get z 0.
                auto v = ReadVec(value, 2, key == "scale" ? 1.0f : 0.0f);
                if (!v) wants("an array of 2 or 3 numbers");
                (key == "position" ? desc.position : key == "rotation" ? desc.rotation : desc.scale) = *v;
            } else if (key != "components" && key != "children") {
                Fail("unknown member " + Quote(key) + " in " + Where(index));
            }
        }
        if (auto comps = j.find("components"); comps != j.end()) {
            if (!comps->is_array()) Fail("\"components\" of " + Where(index) + " must be an array");
            for (auto& c : *comps) ReadComponent(c, index);
        }
        if (auto children = j.find("children"); children != j.end()) {
            if (!children->is_array()) Fail("\"children\" of " + Where(index) + " must be an array");
            for (auto& c : *children) {
                if (!c.is_object()) Fail("a child of " + Where(index) + " is not an object");
                ReadNode(c, index, path, depth + 1);
            }
        }
    }

    // Builds the description locally and appends it at the end, so the component's index is the
    // list size taken beforehand. Type and fields are looked up in the registry, and an unknown
    // one fails here instead of during Instantiate.
    void ReadComponent(const json& j, int node) {
        if (!j.is_object()) Fail("a component of " + Where(node) + " is not an object");
        auto typeName = j.find("type");
        if (typeName == j.end() || !typeName->is_string())
            Fail("a component of " + Where(node) + " has no \"type\"");
        const ComponentType* type = ComponentRegistry::Find(typeName->get_ref<const std::string&>());
        if (!type)
            Fail("unknown component type " + Quote(typeName->get<std::string>()) + " on " + Where(node));
        // This reference stays valid because no node is added before the function returns.
        auto& comps = nodes_[static_cast<size_t>(node)].components;
        const int compIndex = static_cast<int>(comps.size());
        Template::ComponentSpec desc{type, true, {}};
        const std::string what = type->name + " on " + Where(node);
        for (auto& [key, value] : j.items()) {
            if (key == "enabled") {
                if (!value.is_boolean()) Fail("\"enabled\" of " + what + " must be true or false");
                desc.enabled = value.get<bool>();
            } else if (key != "type" && key != "fields") {
                Fail("unknown member " + Quote(key) + " in " + what);
            }
        }
        if (auto fields = j.find("fields"); fields != j.end()) {
            if (!fields->is_object()) Fail("\"fields\" of " + what + " must be an object");
            for (auto& [key, value] : fields->items()) {
                const ComponentField* field = type->Field(key);
                if (!field) Fail(what + " has no field " + Quote(key));
                Template::FieldSpec fs{field, {}, -1, -1};
                if (field->kind == FieldKind::NodeRef || field->kind == FieldKind::ComponentRef) {
                    // The raw JSON is put aside with the position the field is about to take. The
                    // entry pushed below holds -1 for node and component until Resolve fills them
                    // in.
                    refs_.push_back({node, compIndex, static_cast<int>(desc.fields.size()), value});
                } else {
                    auto v = ReadValue(field->kind, value);
                    if (!v)
                        Fail("field " + Quote(key) + " of " + what + " wants " +
                             FieldKindDescription(field->kind));
                    fs.value = std::move(*v);
                }
                desc.fields.push_back(std::move(fs));
            }
        }
        comps.push_back(std::move(desc));
    }

    // "" is the root; each segment takes the first child of that name.
    int FindPath(const std::string& path) const {
        // Returns a node index, or -1 when some segment has no match. For "Row/Icon" it looks for
        // "Row" under node 0, then for "Icon" under the node found. A trailing slash leaves an
        // empty last segment, which matches nothing because children must have non-empty names.
        if (path.empty()) return 0;
        int at = 0;
        size_t start = 0;
        while (true) {
            size_t slash = path.find('/', start);
            std::string part =
                path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            int found = -1;
            // Children always come after their parent in the list, so the search can start just
            // past it. The lowest matching index is also the first such child in document order.
            for (size_t i = static_cast<size_t>(at) + 1; i < nodes_.size(); ++i)
                if (nodes_[i].parent == at && nodes_[i].name == part) {
                    found = static_cast<int>(i);
                    break;
                }
            if (found < 0) return -1;
            at = found;
            if (slash == std::string::npos) return at;
            start = slash + 1;
        }
    }

    // Fills in the indices of one reference, or fails with the field and node that hold it. Run
    // calls it after the whole tree is read, so the element references taken here stay valid.
    void Resolve(const PendingRef& ref) {
        auto& comp = nodes_[static_cast<size_t>(ref.node)].components[static_cast<size_t>(ref.component)];
        auto& fs = comp.fields[static_cast<size_t>(ref.field)];
        const std::string what =
            "field " + Quote(fs.field->name) + " of " + comp.type->name + " on " + Where(ref.node);
        // A null keeps both indices at -1, which Instantiate turns into a null pointer.
        if (ref.value.is_null()) return;
        if (fs.field->kind == FieldKind::NodeRef) {
            if (!ref.value.is_string()) Fail(what + " wants " + FieldKindDescription(fs.field->kind));
            fs.node = FindPath(ref.value.get<std::string>());
            if (fs.node < 0)
                Fail(what + " names the node " + Quote(ref.value.get<std::string>()) +
                     ", which is not in the template");
            return;
        }
        // On a value that is not an object, find returns end(), so looking up before the type test
        // is harmless. The test below must check for end() before it dereferences either iterator.
        auto node = ref.value.find("node");
        auto type = ref.value.find("type");
        // Exactly two members are required, so a third one is an error rather than silently
        // ignored.
        if (!ref.value.is_object() || ref.value.size() != 2 || node == ref.value.end() ||
            !node->is_string() || type == ref.value.end() || !type->is_string())
            Fail(what + " wants " + FieldKindDescription(fs.field->kind));
        const std::string& path = node->get_ref<const std::string&>();
        const std::string& typeName = type->get_ref<const std::string&>();
        fs.node = FindPath(path);
        if (fs.node < 0) Fail(what + " names the node " + Quote(path) + ", which is not in the template");
        const ComponentType* target = ComponentRegistry::Find(typeName);
        if (!target) Fail(what + " names the unknown component type " + Quote(typeName));
        if (!fs.field->accepts(*target)) {
            // Used only for the message: the registered name is preferred, with TypeName as the
            // fallback when the field's target type is not itself registered.
            const ComponentType* own = ComponentRegistry::Find(*fs.field->target);
            Fail(what + " holds a " + (own ? own->name : TypeName(*fs.field->target)) + ", not a " +
                 typeName);
        }
        auto& targets = nodes_[static_cast<size_t>(fs.node)].components;
        // Compares registry entries, so only a component of exactly the named type matches. If the
        // node has several, the first is taken.
        for (size_t i = 0; i < targets.size(); ++i)
            if (targets[i].type == target) {
                fs.component = static_cast<int>(i);
                return;
            }
        Fail(what + " names a " + typeName + " on " + Where(fs.node) + ", which has none");
    }

    // Given by the caller or, when that was empty, set by Run from the document.
    std::string name_;
    // Grows in step with paths_: the same index means the same node in both.
    std::vector<Template::NodeSpec> nodes_;
    std::vector<std::string> paths_;  // per node, relative to the root
    std::vector<PendingRef> refs_;
};

}  // namespace

// Public so that make_shared can reach it, while the Key parameter has a type that code outside
// Template cannot name.
Template::Template(Key, std::string name, std::vector<NodeSpec> nodes)
    : Asset(std::move(name)), nodes_(std::move(nodes)) {}

// Only successes are stored, so a broken text is parsed again on each call and reports its error
// each time. On success error is left as it was. The key uses the name passed in, not one adopted
// from the document.
std::shared_ptr<Template> Template::Parse(std::string_view text, const std::string& name,
                                          std::string& error) {
    const std::string key = ParsedKey(text, name);
    {
        auto& parsed = Parsed();
        // Held for the lookup alone; parsing runs unlocked, so a long parse does not block other
        // threads' lookups.
        std::lock_guard lock(parsed.mutex);
        if (auto it = parsed.byText.find(key); it != parsed.byText.end()) return it->second;
    }
    auto made = ParseText(text, name, error);
    if (made) {
        auto& parsed = Parsed();
        std::lock_guard lock(parsed.mutex);
        // At 1024 entries the whole store is emptied instead of picking one to drop. Templates
        // already handed out live on through their shared pointers, but a later parse of the same
        // text makes a new object.
        if (parsed.byText.size() >= kMaxKeptTemplates) parsed.byText.clear();
        parsed.byText.emplace(key, made);
    }
    return made;
}

void Template::ForgetParsed() {
    // Called before the lock is taken, so the mutex is not held during work outside this store.
    ForgetLooseTemplates();
    auto& parsed = Parsed();
    std::lock_guard lock(parsed.mutex);
    parsed.byText.clear();
}

// Works in two stages with separate error texts: first the JSON itself, then its meaning as a
// template. Exceptions of the parser and the JSON library end here as a null result with error
// set.
std::shared_ptr<Template> Template::ParseText(std::string_view text, const std::string& name,
                                              std::string& error) {
    json doc;
    // Runs while the text is being parsed, so excessive nesting stops the work early. The
    // outermost value has depth 0 and the limit is 2 * 64 + 8 = 136, so 136 levels pass and
    // opening the 137th throws. The catch below writes the message, so the exception carries no
    // text. Returning true keeps the value.
    auto limit = [](int depth, json::parse_event_t event, json&) {
        if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth) {
            throw ParseError{};
        }
        return true;
    };
    try {
        doc = json::parse(text, limit);
    } catch (const ParseError&) {
        error = "the JSON nests more than " + std::to_string(kMaxJsonDepth) + " levels deep";
        return nullptr;
    } catch (const json::exception& e) {
        error = std::string("broken JSON: ") + e.what();
        return nullptr;
    }
    Parser parser(name);
    try {
        auto nodes = parser.Run(doc);
        // Name is read after Run because Run may have taken it from the document.
        return std::make_shared<Template>(Key{}, parser.Name(), std::move(nodes));
    } catch (const ParseError& e) {
        error = e.text;
    } catch (const json::exception& e) {
        error = std::string("unreadable template: ") + e.what();
    }
    return nullptr;
}

// Needs at least the root in nodes_, which Parser ensures by reading it or failing. Creation and
// field setting are separate passes because a field may refer to a node or component later in the
// list.
Node* Template::Instantiate(Node* parent) const {
    // Both vectors run parallel to nodes_, so the indices stored in the template lead straight to
    // the live objects.
    std::vector<Node*> made(nodes_.size());
    std::vector<std::vector<Component*>> comps(nodes_.size());
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const NodeSpec& desc = nodes_[i];
        // The parent's entry is already filled because parents come first in the list.
        Node* node = Node::Create(desc.name, i == 0 ? parent : made[static_cast<size_t>(desc.parent)]);
        // The root stays inactive until everything is set; below it, hooks wait for it.
        node->SetActive(i == 0 ? false : desc.active);
        node->SetLayer(desc.layer);
        node->SetLocalPosition(desc.position);
        node->SetLocalEulerAngles(desc.rotation);
        node->SetLocalScale(desc.scale);
        for (const ComponentSpec& c : desc.components) {
            Component* component = c.type->addTo(*node);
            component->SetEnabled(c.enabled);
            // One push per description, in order, keeps comps[i][j] matched to components[j]; the
            // second pass and component references depend on it.
            comps[i].push_back(component);
        }
        made[i] = node;
    }
    for (size_t i = 0; i < nodes_.size(); ++i) {
        for (size_t j = 0; j < nodes_[i].components.size(); ++j) {
            for (const FieldSpec& f : nodes_[i].components[j].fields) {
                Component& target = *comps[i][j];
                if (f.field->kind == FieldKind::NodeRef) {
                    // The alternative is named so that a null still arrives as a Node* value.
                    f.field->set(target,
                                 FieldValue(std::in_place_type<Node*>,
                                            f.node < 0 ? nullptr : made[static_cast<size_t>(f.node)]));
                } else if (f.field->kind == FieldKind::ComponentRef) {
                    // Testing the node index is enough: Resolve sets the component index whenever
                    // it settles a component reference.
                    Component* c = f.node < 0
                                       ? nullptr
                                       : comps[static_cast<size_t>(f.node)][static_cast<size_t>(f.component)];
                    f.field->set(target, FieldValue(std::in_place_type<Component*>, c));
                } else {
                    f.field->set(target, f.value);
                }
            }
        }
    }
    // Comes last so that activation finds every field and reference set. A root described as
    // inactive is returned inactive, and the caller has to activate it.
    made[0]->SetActive(nodes_[0].active);
    return made[0];
}

}  // namespace engine
