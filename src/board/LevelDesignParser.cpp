/*
 * Turns the text of a level file into a LevelDesign and checks that the level can be played.
 * ParseJson builds the document, Reader walks it into records, and Validate then tests ranges,
 * indexes, names and duplicates on the finished design. A bad file is reported by throwing
 * LevelFileError; Read runs all the stages and turns a failure into a log line and a null result.
 * Extra rules for single templates sit in one shared map, filled through SetContentCheck and
 * consulted by Validate.
 */
#include "board/LevelDesignParser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "board/DiscolorElementExtension.h"
#include "board/ElementKinds.h"
#include "board/IGeneratorGroup.h"
#include "board/LevelDesign.h"
#include "board/LevelFileError.h"
#include "engine/JsonNumber.h"
#include "engine/Log.h"

using Vexmor::GameCore::int2;
using Vexmor::GameCore::ItemColor;
using Vexmor::GameCore::ItemColorUtils;
using Json = LevelDesignParser::Json;

namespace {

// Level files nest about ten deep; anything far deeper is not one.
constexpr int kMaxDepth = 64;

// Keeps quoted file text short in messages: 40 bytes are shown whole, 41 become the first 40
// followed by "...".
std::string Shown(const std::string& text) {
    constexpr size_t kMax = 40;
    return text.size() <= kMax ? text : text.substr(0, kMax) + "...";
}

Json ParseJson(const std::string& text, const char* what) {
    // The callback runs while the text is being read, so a document that nests too deep is given
    // up at the offending bracket instead of being built in full. Its LevelFileError is not a
    // parse_error and passes the catch below unchanged.
    auto limit = [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth > kMaxDepth)
            throw LevelFileError("nested more than " + std::to_string(kMaxDepth) + " levels deep");
        return true;
    };
    try {
        return Json::parse(text, limit);
    } catch (const Json::parse_error& e) {
        throw LevelFileError(std::string(what) + " (error at byte " + std::to_string(e.byte) + ")");
    }
}

// Reads the records, keeping the path to the member being read for the error text.
class Reader final {
public:
    // Adds one path segment for as long as it lives. The destructor also runs while an exception
    // unwinds, so the path is right again for a caller that catches the error and reads on.
    // Copying is barred because each copy would pop a segment that was pushed once.
    class Scope final {
    public:
        Scope(Reader& reader, std::string segment) : reader_(reader) { reader_.path_.push_back(std::move(segment)); }
        ~Scope() { reader_.path_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Reader& reader_;
    };

    // Joins the open segments with dots: a content record without a type gives
    // slots[3].content[0]: missing "type". The text is built before the throw, while the scopes
    // are still open.
    [[noreturn]] void Fail(const std::string& problem) const {
        std::string where;
        for (const auto& segment : path_) where += (where.empty() ? "" : ".") + segment;
        throw LevelFileError(where.empty() ? problem : where + ": " + problem);
    }

    static const Json* Find(const Json& object, const char* key) {
        // A node that is not an object acts like one without members, so the readers below need no
        // type test of their own. A member written as null is still found and returned.
        if (!object.is_object()) return nullptr;
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    // 0 when missing or not a number; fractions are cut towards zero.
    std::int32_t Int(const Json& object, const char* key) const {
        const Json* v = Find(object, key);
        if (!v || !v->is_number()) return 0;
        // The two integer forms are read separately because a large unsigned value would turn
        // negative as a signed one. A double holds every 32-bit integer exactly, so going through
        // it loses nothing in the accepted range.
        double d = v->is_number_unsigned()  ? static_cast<double>(v->get<std::uint64_t>())
                   : v->is_number_integer() ? static_cast<double>(v->get<std::int64_t>())
                                            : std::trunc(v->get<double>());
        // Phrased as "not inside the range" so that NaN, which fails both comparisons, is refused
        // too. The cut comes first: 2147483647.9 becomes 2147483647 and passes, while 2147483648
        // fails.
        if (!(d >= std::numeric_limits<std::int32_t>::min() && d <= std::numeric_limits<std::int32_t>::max()))
            Fail("\"" + std::string(key) + "\" is out of range");
        return static_cast<std::int32_t>(d);
    }

    // Follows the rule of Int for a missing or non-numeric member, which gives 0; a number that
    // does not fit a float stops the reading.
    float Float(const Json& object, const char* key) const {
        const Json* v = Find(object, key);
        if (!v || !v->is_number()) return 0;
        auto f = engine::ToJsonNumber<float>(*v);
        if (!f) Fail("\"" + std::string(key) + "\" is out of range");
        return *f;
    }

    static bool Bool(const Json& object, const char* key) {
        const Json* v = Find(object, key);
        if (!v) return false;
        if (v->is_boolean()) return v->get<bool>();
        if (v->is_number()) return v->get<double>() != 0;
        if (v->is_string()) {
            std::string s = v->get<std::string>();
            // Setting bit 0x20 folds ASCII upper case to lower, so "TRUE" and "True" count as
            // true. Other text, "1" included, is false, although the number 1 is true.
            return s.size() == 4 && (s[0] | 0x20) == 't' && (s[1] | 0x20) == 'r' && (s[2] | 0x20) == 'u' &&
                   (s[3] | 0x20) == 'e';
        }
        return false;
    }

    // Null when missing; numbers and bools as their JSON text, objects and arrays as empty text.
    static std::optional<std::string> Text(const Json& object, const char* key) {
        const Json* v = Find(object, key);
        // An explicit null counts as missing, which lets callers tell it from an empty text.
        if (!v || v->is_null()) return std::nullopt;
        if (v->is_string()) return v->get<std::string>();
        if (v->is_structured()) return std::string();
        return v->dump();
    }

    // The first "(x, y)" in the member's JSON text, its quotes included.
    int2 Coordinate(const Json& object, const char* key) const {
        const Json* v = Find(object, key);
        if (!v) Fail("missing \"" + std::string(key) + "\"");
        std::string text = v->dump();
        try {
            // Both ways the parse can fail are turned into Fail, so the message carries the path
            // to the record and not just the bad text.
            return int2::Parse(text);
        } catch (const Vexmor::GameCore::FormatError&) {
            Fail("\"" + std::string(key) + "\" " + Shown(text) + " holds no coordinate (x, y)");
        } catch (const std::out_of_range&) {
            Fail("\"" + std::string(key) + "\" " + Shown(text) + " is out of range");
        }
    }

    // A required text member holding a JSON array of whole numbers.
    std::vector<std::int32_t> IntArrayText(const Json& object, const char* key) const {
        // The list is JSON inside a string, as in "keys": "[0,1,2]". A bare array does not pass:
        // Text gives an empty string for it, which then fails to parse.
        auto text = Text(object, key);
        if (!text) Fail("missing \"" + std::string(key) + "\"");
        const std::string bad = "\"" + std::string(key) + "\" must be a text holding a JSON array of whole numbers";
        Json list;
        try {
            list = ParseJson(*text, "");
        } catch (const LevelFileError&) {
            // The inner parser's message counts bytes within the member's text, so it is replaced
            // by one that names the member.
            Fail(bad);
        }
        if (!list.is_array()) Fail(bad);
        std::vector<std::int32_t> out;
        for (const Json& item : list) {
            // Holds for signed and unsigned integers alike; 1.0 is stored as a float and is
            // refused, unlike in Int, which would cut it.
            if (!item.is_number_integer()) Fail(bad);
            // Unsigned values get their own test, since 18446744073709551615 read as a signed
            // number would be -1 and seem to fit.
            if (item.is_number_unsigned() ? item.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()
                                          : (item.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                                             item.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()))
                Fail("\"" + std::string(key) + "\" holds a number out of range");
            out.push_back(static_cast<std::int32_t>(item.get<std::int64_t>()));
        }
        return out;
    }

    // Each element of an array member; a missing member has none.
    void ForEach(const Json& object, const char* key, const std::function<void(const Json&)>& each) {
        const Json* v = Find(object, key);
        // Null is treated like a missing member, but any other value that is not an array is an
        // error rather than an empty list.
        if (!v || v->is_null()) return;
        if (!v->is_array()) Fail("\"" + std::string(key) + "\" is not an array");
        size_t i = 0;
        for (const Json& child : *v) {
            // Opened inside the loop so that each element's segment, such as slots[3], is gone
            // before the next one is added.
            Scope scope(*this, std::string(key) + "[" + std::to_string(i++) + "]");
            each(child);
        }
    }

    std::shared_ptr<LevelDesign> Design(const Json& root);
    std::shared_ptr<GeneratorGroup> Group(const Json& node);
    std::shared_ptr<DiscolorElementExtension> Discolor(const Json& node);

private:
    std::shared_ptr<ElementGroup> Elements(const Json& node);
    std::shared_ptr<LevelGoalInfo> Goal(const Json& node);
    std::shared_ptr<SlotSettings> Slot(const Json& node);
    std::shared_ptr<SlotContent> Content(const Json& node);
    std::shared_ptr<LevelParameter> Parameter(const Json& node);
    void Parameters(const Json& node, ParameterList& list) {
        ForEach(node, "parameters", [&](const Json& p) { list.push_back(Parameter(p)); });
    }

    // The open segments from the outermost record inwards, empty at the top level. Only Scope
    // changes it.
    std::vector<std::string> path_;

public:
    // The file the text came from, for the lines logged while reading; may be empty.
    std::string source_;
};

// The entry kinds a level file may name. The base gives no entry.
using EntryReader = std::shared_ptr<IGeneratorGroup> (*)(Reader&, const Json&);

std::shared_ptr<IGeneratorGroup> ReadColorWeight(Reader& r, const Json& node) {
    auto e = std::make_shared<EleColorWeightGroup>(r.Int(node, "elementId"));
    e->_ExtWeight = r.Int(node, "ExtWeight");
    // The cast accepts any number, so a key such as 9 survives here without being an ItemColor
    // member; CheckColorWeights refuses it later.
    for (std::int32_t k : r.IntArrayText(node, "keys")) e->keys.push_back(static_cast<ItemColor>(k));
    e->values = r.IntArrayText(node, "values");
    return e;
}

std::shared_ptr<IGeneratorGroup> ReadInnerWeight(Reader& r, const Json& node) {
    auto e = std::make_shared<EleInnerWeightGroup>(r.Int(node, "elementId"));
    e->_ExtWeight = r.Int(node, "ExtWeight");
    return e;
}

std::shared_ptr<IGeneratorGroup> ReadLayerWeight(Reader& r, const Json& node) {
    auto e = std::make_shared<EleLayerWeightGroup>(r.Int(node, "elementId"));
    e->extWeight = r.Int(node, "ExtWeight");
    e->openWeight = r.Int(node, "OpenWeight");
    e->closeWeight = r.Int(node, "CloseWeight");
    return e;
}

// A known kind that yields no entry. Group then leaves ExtGroup null and Elements skips the
// record, whereas an unknown kind makes Group fail.
std::shared_ptr<IGeneratorGroup> ReadBase(Reader&, const Json&) { return nullptr; }

struct EntryKind {
    std::string_view name;
    EntryReader read;
};

constexpr std::array<EntryKind, 4> kEntryKinds{{
    {"IGeneratorGroup", ReadBase},
    {"EleColorWeightGroup", ReadColorWeight},
    {"EleInnerWeightGroup", ReadInnerWeight},
    {"EleLayerWeightGroup", ReadLayerWeight},
}};

// The name must match exactly, case included. Null means unknown, and the caller decides whether
// that is an error.
EntryReader FindEntryKind(std::string_view name) {
    for (const auto& kind : kEntryKinds)
        if (kind.name == name) return kind.read;
    return nullptr;
}

std::shared_ptr<LevelDesign> Reader::Design(const Json& root) {
    // Without this test a document such as [] would read as a level with every number 0, because
    // Find treats it as having no members.
    if (!root.is_object()) Fail("the text is not a JSON object");
    auto d = std::make_shared<LevelDesign>();
    // A missing number overwrites the record's default with 0: a file without "colorCount" ends up
    // with 0 colours, not 4, and Validate then rejects it.
    d->ID = Int(root, "ID");
    d->number = Int(root, "number");
    d->colorCount = Int(root, "colorCount");
    d->firstStarScore = Int(root, "firstStarScore");
    d->secondStarScore = Int(root, "secondStarScore");
    d->thirdStarScore = Int(root, "thirdStarScore");
    d->rocketHorizontalProbability = Float(root, "rocketHorizontalProbability");
    d->movesCount = Int(root, "movesCount");
    d->width(Int(root, "width"));
    d->height(Int(root, "height"));
    d->path = Text(root, "path");
    {
        Scope scope(*this, "generatorExtension");
        const Json* ext = Find(root, "generatorExtension");
        // With no such member, a null value stands in and all four numbers read as 0. The
        // reference extends the temporary's life to the end of this block.
        const Json& e = ext ? *ext : Json();
        d->generatorExtension = GeneratorExtension(Int(e, "elementId"), Int(e, "amount"), Int(e, "max"), Int(e, "min"));
    }
    ForEach(root, "elementGroups", [&](const Json& g) { d->elementGroups.push_back(Elements(g)); });
    ForEach(root, "generatorGroups", [&](const Json& g) { d->generatorGroups.push_back(Group(g)); });
    ForEach(root, "goals", [&](const Json& g) { d->goals.push_back(Goal(g)); });
    ForEach(root, "slots", [&](const Json& s) { d->slots.push_back(Slot(s)); });
    return d;
}

std::shared_ptr<GeneratorGroup> Reader::Group(const Json& node) {
    auto g = std::make_shared<GeneratorGroup>();
    g->id = Int(node, "id");
    g->number = Int(node, "number");
    for (std::int32_t k : IntArrayText(node, "keys")) g->keys.push_back(static_cast<ItemColor>(k));
    g->values = IntArrayText(node, "values");
    std::string type = Text(node, "ExtGroupType").value_or("");
    if (!type.empty()) {
        EntryReader read = FindEntryKind(type);
        // An unknown kind stops the reading even when the record has no "ExtGroup"; a missing or
        // empty type just means there is no extra entry.
        if (!read) Fail("unknown \"ExtGroupType\" \"" + Shown(type) + "\"");
        if (const Json* ext = Find(node, "ExtGroup")) {
            Scope scope(*this, "ExtGroup");
            g->ExtGroup = read(*this, *ext);
        }
    }
    return g;
}

std::shared_ptr<ElementGroup> Reader::Elements(const Json& node) {
    auto g = std::make_shared<ElementGroup>();
    g->id = Int(node, "id");
    g->number = Int(node, "number");
    ForEach(node, "elements", [&](const Json& e) {
        EntryReader read = FindEntryKind(Text(e, "thisType").value_or(""));
        // Records of a missing or unknown kind are passed over without an error, which is looser
        // than the rule for "ExtGroupType".
        if (!read) return;
        // Null entries are dropped here because the checks and the writer dereference each element
        // of the list.
        if (auto entry = read(*this, e)) g->elements.push_back(std::move(entry));
    });
    return g;
}

std::shared_ptr<LevelGoalInfo> Reader::Goal(const Json& node) {
    // A missing name becomes an empty one here and is reported by Validate, so the record can
    // still be built.
    auto g = std::make_shared<LevelGoalInfo>(Text(node, "prefabName").value_or(""), Int(node, "goalId"));
    Parameters(node, g->parameters);
    return g;
}

std::shared_ptr<SlotSettings> Reader::Slot(const Json& node) {
    auto s = std::make_shared<SlotSettings>(Coordinate(node, "position"));
    ForEach(node, "content", [&](const Json& c) { s->content.push_back(Content(c)); });
    return s;
}

std::shared_ptr<SlotContent> Reader::Content(const Json& node) {
    auto typeText = Text(node, "type");
    if (!typeText) Fail("missing \"type\"");
    auto type = SlotContent::TypeFromName(*typeText);
    // The type must be known to build the record, so both a missing and an unknown one fail during
    // reading, each with its own message.
    if (!type) Fail("unknown \"type\" \"" + Shown(*typeText) + "\"");
    // The layer read from the file replaces the table's.
    auto c = std::make_shared<SlotContent>(Text(node, "name").value_or(""), Int(node, "elementId"), *type,
                                           Int(node, "layer"));
    // Kept optional, so a content without a modifier stays distinct from one with an empty
    // modifier.
    c->modifier = Text(node, "modifier");
    Parameters(node, c->parameters);
    return c;
}

std::shared_ptr<LevelParameter> Reader::Parameter(const Json& node) {
    auto p = std::make_shared<LevelParameter>(Text(node, "name").value_or(""));
    p->Float = Float(node, "Float");
    p->Coordinate = Coordinate(node, "Coordinate");
    auto colorText = Text(node, "ItemColor");
    if (!colorText) Fail("missing \"ItemColor\"");
    // Takes a name or a decimal text: "Unknown" and "100" give the same colour, while "7" is
    // refused.
    auto color = ItemColorUtils::FromName(*colorText);
    if (!color) Fail("unknown \"ItemColor\" \"" + Shown(*colorText) + "\"");
    p->ItemColor = *color;
    p->Text = Text(node, "Text").value_or("");
    p->Direction = Int(node, "Direction");
    if (const Json* ext = Find(node, "discolorExtension")) {
        Scope scope(*this, "discolorExtension");
        p->discolorExtension = Discolor(*ext);
    }
    return p;
}

std::shared_ptr<DiscolorElementExtension> Reader::Discolor(const Json& node) {
    auto ext = std::make_shared<DiscolorElementExtension>();
    ext->activeDiscolorRandom = Bool(node, "activeDiscolorRandom");
    ext->randomListCount = Int(node, "randomListCount");
    // A bad colour list costs the element its cycle, not the level.
    if (Find(node, "randomList")) {
        try {
            // The list is complete before it is assigned, so a throw leaves randomList as it was
            // constructed. Just this member is forgiven; an out-of-range "randomListCount" or a
            // bad group below still fails the level.
            ext->randomList = IntArrayText(node, "randomList");
        } catch (const LevelFileError& e) {
            engine::Log::Error((source_.empty() ? "" : source_ + ": ") + e.what() + "; it is read as an empty list");
        }
    }
    if (const Json* group = Find(node, "discolorElementOfGroup")) {
        Scope scope(*this, "discolorElementOfGroup");
        ext->discolorElementOfGroup = Group(*group);
    }
    return ext;
}

// ---- Validation ----

[[noreturn]] void Invalid(const std::string& where, const std::string& problem) {
    // Gives the same message form as Reader::Fail for checks that run after the Reader is gone. An
    // empty where stands for the level itself.
    throw LevelFileError(where.empty() ? problem : where + ": " + problem);
}

// Builds the path by nesting calls: the result for elementGroups[2], passed back in with
// "elements" and 0, gives elementGroups[2].elements[0].
std::string Indexed(const std::string& where, const char* list, size_t i) {
    return (where.empty() ? "" : where + ".") + list + "[" + std::to_string(i) + "]";
}

// A plain name is a single path segment, so it cannot lead to another folder: "Chip.v2" passes,
// "a/b", ".." and an empty name do not.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

void CheckElement(const std::string& where, std::int32_t elementId) {
    if (!ElementKinds::IsKnown(elementId)) Invalid(where, "element " + std::to_string(elementId) + " is not a known element");
}

// The colour list as a level of c colours plays it: missing colours join at weight 10, entries past
// c are cut by position, a repeated colour keeps its last weight. One colour must weigh above 0, or
// the picks would draw for ever.
void CheckColorWeights(const std::string& where, const std::vector<ItemColor>& keys,
                       const std::vector<std::int32_t>& values, std::int32_t c) {
    // The two lists are read side by side by position below, so their lengths must agree. The
    // caller must also have checked that c is 1 to 6, since c is used as a length.
    if (keys.size() != values.size())
        Invalid(where, std::to_string(keys.size()) + " keys but " + std::to_string(values.size()) + " values");
    for (size_t i = 0; i < keys.size(); ++i) {
        // IsPhysicalColor accepts 0 to 99, so the second test narrows the keys to the six real
        // colours. The keys later index a six-entry array, which a larger one would overrun.
        if (!ItemColorUtils::IsPhysicalColor(keys[i]) || static_cast<std::int32_t>(keys[i]) > 5)
            Invalid(where, "key " + std::to_string(static_cast<std::int32_t>(keys[i])) + " is not a chip colour");
        if (values[i] < 0) Invalid(where, "weight " + std::to_string(values[i]) + " is below 0");
    }
    // The merging is done on copies, as the check must leave the design unchanged.
    std::vector<ItemColor> k = keys;
    std::vector<std::int32_t> v = values;
    // With c = 4 and the keys Red and Orange, Green, Blue and Yellow join at 10, making five
    // entries; the cut below then drops Yellow, the last one, although Orange lies outside the
    // first four colours.
    if (static_cast<std::int32_t>(k.size()) < c) {
        for (std::int32_t i = 0; i < c; ++i) {
            if (std::find(k.begin(), k.end(), static_cast<ItemColor>(i)) != k.end()) continue;
            k.push_back(static_cast<ItemColor>(i));
            v.push_back(10);
        }
    }
    if (static_cast<std::int32_t>(k.size()) > c) {
        k.resize(static_cast<size_t>(c));
        v.resize(static_cast<size_t>(c));
    }
    std::array<std::int32_t, 6> weight{};
    // Later entries overwrite earlier ones: with c = 2, Red at 5 followed by Red at 0 leaves Red
    // at 0. Two entries already fill the list, so no colour joins and the level is refused.
    for (size_t i = 0; i < k.size(); ++i) weight[static_cast<size_t>(k[i])] = v[i];
    for (std::int32_t w : weight)
        if (w > 0) return;
    Invalid(where, "no colour of the level has a weight above 0");
}

// Only colour entries carry lists to test; other kinds get just the id check, and that only when
// checkId is set.
void CheckEntry(const std::string& where, const IGeneratorGroup& entry, std::int32_t c, bool checkId) {
    if (checkId) CheckElement(where, entry.elementId);
    if (auto* colored = dynamic_cast<const EleColorWeightGroup*>(&entry))
        CheckColorWeights(where, colored->keys, colored->values, c);
}

void CheckGroup(const std::string& where, const GeneratorGroup& group, std::int32_t c) {
    CheckColorWeights(where, group.keys, group.values, c);
    // The extra entry takes the generator extension's element when the group starts.
    if (group.ExtGroup) CheckEntry(where + ".ExtGroup", *group.ExtGroup, c, false);
}

void CheckParameters(const std::string& where, const ParameterList& parameters, std::int32_t c) {
    for (size_t i = 0; i < parameters.size(); ++i) {
        // Parameters can hold a whole generator group of their own, so it has to meet the same
        // colour rules as the level's groups. Those without one pass untested.
        const auto& ext = parameters[i]->discolorExtension;
        if (ext && ext->discolorElementOfGroup)
            CheckGroup(Indexed(where, "parameters", i) + ".discolorExtension.discolorElementOfGroup",
                       *ext->discolorElementOfGroup, c);
    }
}

std::map<std::string, LevelDesignParser::ContentCheck>& ContentChecks() {
    // Created on first use, so a check registered while other static objects are being initialised
    // finds the map ready.
    static std::map<std::string, LevelDesignParser::ContentCheck> checks;
    return checks;
}

// A parameter indexing a list; a missing one reads 0 when required.
void CheckIndex(const std::string& where, const SlotContent& content, const char* name, bool required,
                size_t count, const char* listName) {
    const LevelParameter* p = FindParameter(content.parameters, name);
    if (!p && !required) return;
    // A required index that is missing still needs a list entry 0, so it fails when the count is
    // 0.
    std::int32_t index = p ? p->Int() : 0;
    // Valid indexes run from 0 to count - 1: with three groups, 2 passes and 3 fails.
    if (index < 0 || static_cast<size_t>(index) >= count)
        Invalid(where, "\"" + std::string(name) + "\" is " + std::to_string(index) + " but the level has " +
                           std::to_string(count) + " " + listName);
}

// The pieces that start open or closed: "direction" 1 is open, 0 closed; nothing else means either.
void CheckOpenState(const std::string& where, const SlotContent& content, const int2& cell) {
    if (content.name != "PearlChip" && content.name != "Shell") return;
    const LevelParameter* p = FindParameter(content.parameters, "direction");
    // A piece without the parameter is accepted. One whose parameter lacks "Direction" also
    // passes, because the reader gives it 0, the closed state.
    if (!p || p->Direction == 0 || p->Direction == 1) return;
    Invalid(where, content.name + " in cell " + cell.ToString() + ": \"direction\" is " + std::to_string(p->Direction) +
                       " but it starts open (1) or closed (0)");
}

// The slime fills its cell, so no chip may share it; a discolour element starts on a chip colour or
// on none (Unknown).
void CheckSlimeAndDiscolour(const std::string& where, const SlotSettings& slot, const SlotContent& content) {
    if (content.name == "Slime") {
        // The scan covers the slot's whole content list, so a chip is found whether it stands
        // before or after the slime.
        for (const auto& other : slot.content)
            if (other && other->type == SlotContent::Type::Chip)
                Invalid(where, "the slime at " + slot.position.ToString() + " fills its cell, which also holds the chip \"" +
                                   Shown(other->name) + "\"");
    } else if (content.name == "DiscolorElement") {
        // The type is tested even when no start colour is given, as the colour parameter below is
        // optional.
        if (content.type != SlotContent::Type::Chip)
            Invalid(where, "the discolour element at " + slot.position.ToString() + " must be of type \"Chip\"");
        if (const LevelParameter* p = FindParameter(content.parameters, "ActiveRandomColor")) {
            const ItemColor start = p->ItemColor;
            // Physical colours are accepted up to 5, the same bound as for colour keys. Universal
            // and Uncolored therefore fail, while Unknown is let through by the next test.
            const bool chipColour = ItemColorUtils::IsPhysicalColor(start) && static_cast<std::int32_t>(start) <= 5;
            if (!chipColour && start != ItemColor::Unknown)
                Invalid(where, "the discolour element at " + slot.position.ToString() + ": \"ActiveRandomColor\" " +
                                   std::string(ItemColorUtils::Name(start)) + " is not a chip colour");
        }
    }
}

}  // namespace

// Reads without validating and throws on malformed text, so the result may still hold values that
// cannot be played.
std::shared_ptr<LevelDesign> LevelDesignParser::EditorLevelDesignParse(const std::string& text,
                                                                       const std::string& fileName) {
    Json root = ParseJson(text, "not a JSON document");
    Reader reader;
    // Must be set before Design runs, because Discolor puts it in front of the errors it logs and
    // survives.
    reader.source_ = fileName;
    return reader.Design(root);
}

std::shared_ptr<DiscolorElementExtension> LevelDesignParser::ParseDiscolorExtension(const Json& node) {
    // A fresh Reader starts with an empty path and no source name, so messages are relative to
    // this node and name no file.
    Reader reader;
    return reader.Discolor(node);
}

std::shared_ptr<GeneratorGroup> LevelDesignParser::ParseGeneratorGroup(const Json& node) {
    Reader reader;
    return reader.Group(node);
}

// Stops at the first problem by throwing, and a return means that all checks passed. The colour
// count comes first because the group checks use it as a length, and the board size comes before
// the slots that are tested against it.
void LevelDesignParser::Validate(const LevelDesign& d, const GoalCheck& knownGoal) {
    const std::int32_t c = d.colorCount;
    if (c < 1 || c > 6) Invalid("", "\"colorCount\" is " + std::to_string(c) + ": a level has one to six colours");
    if (d.width() < 1 || d.width() > kMaxBoardSide)
        Invalid("", "\"width\" is " + std::to_string(d.width()) + ": a board is 1 to 40 cells wide");
    if (d.height() < 1 || d.height() > kMaxBoardSide)
        Invalid("", "\"height\" is " + std::to_string(d.height()) + ": a board is 1 to 40 cells tall");

    for (size_t i = 0; i < d.generatorGroups.size(); ++i) CheckGroup(Indexed("", "generatorGroups", i), *d.generatorGroups[i], c);
    for (size_t i = 0; i < d.elementGroups.size(); ++i) {
        const auto& elements = d.elementGroups[i]->elements;
        for (size_t j = 0; j < elements.size(); ++j)
            CheckEntry(Indexed(Indexed("", "elementGroups", i), "elements", j), *elements[j], c, true);
    }
    std::int32_t extId = d.generatorExtension.elementId;
    // Both 0 and -1 stand for no element; 0 is what the reader stores when the file has no
    // "generatorExtension".
    if (extId != -1 && extId != 0) CheckElement("generatorExtension", extId);

    for (size_t i = 0; i < d.goals.size(); ++i) {
        const auto& goal = *d.goals[i];
        std::string where = Indexed("", "goals", i);
        if (goal.prefabName.empty()) Invalid(where, "missing \"prefabName\"");
        if (!IsPlainName(goal.prefabName)) Invalid(where, "\"prefabName\" \"" + Shown(goal.prefabName) + "\" is not a plain template name");
        // An empty knownGoal turns this test off. The plain-name test comes first, so the callback
        // is handed plain names only.
        if (knownGoal && !knownGoal(goal.prefabName))
            Invalid(where, "goal template \"" + goal.prefabName + "\" is not one the game has");
        CheckElement(where, goal.goalId);
        CheckParameters(where, goal.parameters, c);
    }

    // Uses the visible height, not deepHeight, so a slot below the visible board is refused even
    // when the design is deep.
    const auto board = d.activeArea();
    // Maps each cell to the index of the first slot that claimed it, so that a clash can name both
    // records.
    std::unordered_map<int2, size_t> cells;
    std::unordered_map<std::int32_t, size_t> generators;
    for (size_t i = 0; i < d.slots.size(); ++i) {
        const auto& slot = *d.slots[i];
        std::string where = Indexed("", "slots", i);
        const int2 p = slot.position;
        if (!board.IsItInclude(p))
            Invalid(where, "cell " + p.ToString() + " lies outside the " + std::to_string(d.width()) + " x " +
                               std::to_string(d.height()) + " board");
        // emplace leaves an existing entry alone, so on a clash the iterator still leads to the
        // earlier slot.
        if (auto [it, added] = cells.emplace(p, i); !added)
            Invalid(where, "cell " + p.ToString() + " already has a record (slots[" + std::to_string(it->second) + "])");
        for (size_t j = 0; j < slot.content.size(); ++j) {
            const auto& content = *slot.content[j];
            std::string at = Indexed(where, "content", j);
            if (content.name.empty()) Invalid(at, "missing \"name\"");
            if (!IsPlainName(content.name)) Invalid(at, "\"name\" \"" + Shown(content.name) + "\" is not a plain template name");
            CheckElement(at, content.elementId);
            // A registered check returns the problem as text, or an empty string when it finds
            // none. It runs before the index, colour and state tests of this content and so must
            // not rely on them, but the board size, groups and goals have been checked by now.
            if (auto check = ContentChecks().find(content.name); check != ContentChecks().end())
                if (std::string problem = check->second(content, d); !problem.empty())
                    Invalid(at, "cell " + p.ToString() + ": " + problem);
            const bool generator = content.name == "Generator";
            if (generator) {
                // Keyed by column alone: generators at (3, 0) and (3, 5) clash, while one at (4,
                // 0) is fine.
                if (auto [it, added] = generators.emplace(p.x, i); !added)
                    Invalid(at, "a second generator in column " + std::to_string(p.x) + " (the first is in slots[" +
                                    std::to_string(it->second) + "])");
            }
            // The index is compulsory just for a Generator, but any content that has the parameter
            // must keep it in range. The next call treats ElementGroup in the same way.
            CheckIndex(at, content, "generatorGroupsIndex", generator, d.generatorGroups.size(), "generator groups");
            CheckIndex(at, content, "randomElementIndex", content.name == "ElementGroup", d.elementGroups.size(),
                       "element groups");
            CheckParameters(at, content.parameters, c);
            CheckOpenState(at, content, p);
            CheckSlimeAndDiscolour(at, slot, content);
        }
    }
}

void LevelDesignParser::SetContentCheck(const std::string& templateName, ContentCheck check) {
    // Assigning replaces an earlier check for the same template, so each name has at most one.
    // Passing an empty check removes it, which also keeps empty functions from being called by
    // Validate.
    if (check)
        ContentChecks()[templateName] = std::move(check);
    else
        ContentChecks().erase(templateName);
}

std::shared_ptr<LevelDesign> LevelDesignParser::Read(const std::string& text, const std::string& fileName,
                                                     const GoalCheck& knownGoal) {
    try {
        auto design = EditorLevelDesignParse(text, fileName);
        Validate(*design, knownGoal);
        return design;
    } catch (const std::exception& e) {
        engine::Log::Error(fileName + ": " + e.what());
        return nullptr;
    }
}
