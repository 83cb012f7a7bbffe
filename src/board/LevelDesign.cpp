/*
 * Holds a level's board size, looks up its goals and generator groups, copies it for play and
 * writes it back as JSON. The size lives in two places, the plain width and height and a cached
 * pair, which the setters keep equal. combineJsonData builds the file text by extending the object
 * from ToJson, and CreateFile stores such text under the design's ID.
 */
#include "board/LevelDesign.h"

#include "board/IGeneratorGroup.h"
#include "board/Utils.h"
#include "board/WorldLoader.h"
#include "engine/Engine.h"
#include "engine/Files.h"

using Vexmor::GameCore::int2;
using Vexmor::GameCore::JsonFieldType;
using Vexmor::GameCore::Utils;

namespace {

// The level picked for play is picked for one engine run.
[[maybe_unused]] const bool kResetRegistered = [] {
    // Runs once during static initialisation, before any engine run starts; the bool exists just
    // to give the registration a place to happen.
    engine::Engine::AddResetHook([] { LevelDesign::selected.reset(); });
    return true;
}();

template <class List>
void AppendList(std::string& out, const char* key, const List& list) {
    out += '"';
    out += key;
    out += "\":[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ',';
        // Entries are dereferenced without a test, so the lists must hold no null pointers.
        out += list[i]->ToString();
    }
    out += ']';
}

}  // namespace

void LevelDesign::width(std::int32_t value) {
    _width = value;
    // Before the first fieldSize() call there is no pair to update; that call then builds it from
    // the current members.
    if (_fieldSize) _fieldSize->x = value;
}

void LevelDesign::height(std::int32_t value) {
    _height = value;
    if (_fieldSize) _fieldSize->y = value;
}

int2 LevelDesign::fieldSize() {
    if (!_fieldSize) _fieldSize = int2(_width, _height);
    return *_fieldSize;
}

Vexmor::GameCore::area LevelDesign::activeArea() const { return {int2::zero, int2(_width, _height)}; }

Vexmor::GameCore::area LevelDesign::area() const {
    return {int2::zero, int2(_width, deep ? deepHeight : _height)};
}

std::shared_ptr<LevelGoalInfo> LevelDesign::GetGoalInfo(const std::string& prefabName) const {
    for (const auto& g : goals)
        if (g->prefabName == prefabName) return g;
    return nullptr;
}

std::shared_ptr<GeneratorGroup> LevelDesign::GetGeneratorGroup(std::int32_t id) const {
    for (const auto& g : generatorGroups)
        if (g->id == id) return g;
    return nullptr;
}

std::shared_ptr<LevelDesign> LevelDesign::Clone() const {
    // The member-wise copy still shares each nested record with this design; the loops below
    // replace the shared pointers one by one.
    auto copy = std::make_shared<LevelDesign>(*this);
    auto repoint = [&](std::weak_ptr<LevelDesign>& design) {
        auto d = design.lock();
        // A back pointer that has expired or names another design is left as it is.
        if (d.get() == this) design = copy;
    };
    for (auto& g : copy->generatorGroups) {
        g = g->DeepCopy();
        repoint(g->design);
    }
    for (auto& g : copy->elementGroups) {
        g = g->DeepCopy();
        repoint(g->design);
        // Colour entries carry a design pointer of their own, so repointing the group alone would
        // leave them tied to the original.
        for (auto& e : g->elements)
            if (auto* colored = dynamic_cast<EleColorWeightGroup*>(e.get())) repoint(colored->design);
    }
    copy->parameters = DeepCopyParameters(parameters);
    for (auto& g : copy->goals) g = g->DeepCopy();
    for (auto& s : copy->slots) s = s->DeepCopy();
    return copy;
}

std::string LevelDesign::ToJson() const {
    return Utils::ObjectToJson({
        {"ID", JsonFieldType::Int, std::int64_t{ID}},
        {"number", JsonFieldType::Int, std::int64_t{number}},
        {"colorCount", JsonFieldType::Int, std::int64_t{colorCount}},
        {"firstStarScore", JsonFieldType::Int, std::int64_t{firstStarScore}},
        {"secondStarScore", JsonFieldType::Int, std::int64_t{secondStarScore}},
        {"thirdStarScore", JsonFieldType::Int, std::int64_t{thirdStarScore}},
        {"rocketHorizontalProbability", JsonFieldType::Float, rocketHorizontalProbability},
        {"movesCount", JsonFieldType::Int, std::int64_t{movesCount}},
        {"width", JsonFieldType::Int, std::int64_t{_width}},
        {"height", JsonFieldType::Int, std::int64_t{_height}},
        {"path", JsonFieldType::String, path ? Vexmor::GameCore::JsonFieldValue(*path) : std::monostate{}},
    });
}

std::string LevelDesign::combineJsonData() const {
    std::string out = ToJson();
    // Drops the closing brace so the lists join the same object: {"ID":7, ... } becomes {"ID":7,
    // ... ,"elementGroups":[...] and so on, and the brace is put back at the end. This needs
    // ToJson to end in exactly that brace.
    out.pop_back();
    out += ',';
    AppendList(out, "elementGroups", elementGroups);
    out += ',';
    AppendList(out, "generatorGroups", generatorGroups);
    out += ",\"generatorExtension\":" + generatorExtension.ToString() + ",";
    AppendList(out, "parameters", parameters);
    out += ',';
    AppendList(out, "goals", goals);
    out += ',';
    AppendList(out, "slots", slots);
    out += '}';
    return out;
}

bool LevelDesign::CreateFile(const std::string& text) const {
    return engine::Files::WriteTextAtomic(WorldLoader::DesignFilePath(ID), text);
}
