/*
 * Builds asset paths from a name and a kind, loads the object behind them and derives template
 * names from C++ types. The templates in the header build on these functions.
 */
#include "board/Content.h"

#include <array>

#include "assets/Res.h"
#include "engine/TypeName.h"

namespace Vexmor::GameCore {

namespace {
// Indexed by the value of ContentType, so the order here and in the enum must change together.
constexpr std::array<const char*, 8> kFolders{
    "Match3Submodule/Export/Match/LevelPrefabs/Feature/",
    "Match3Submodule/Export/Match/LevelPrefabs/Bonus/",
    "Match3Submodule/Export/Match/LevelPrefabs/TargetCounter/",
    "Match3Submodule/Export/Match/LevelPrefabs/Mixes/",
    "Match3Submodule/Export/Match/LevelPrefabs/Goal/",
    "Match3Submodule/Export/Match/LevelPrefabs/Booster/",
    "Match3Submodule/Export/Match/LevelPrefabs/CollectionEffect/",
    "Match3Submodule/Export/Match/Main/",
};
}  // namespace

std::optional<std::string> Content::GetAssetPath(const std::string& name, ContentType type) {
    auto index = static_cast<int>(type);
    // Guards the array access below against values cast from outside the enum.
    if (index < 0 || index >= static_cast<int>(kFolders.size())) return std::nullopt;
    return std::string(kFolders[static_cast<size_t>(index)]) + name;
}

engine::Node* Content::GetInstance(const std::string& name, ContentType type) {
    auto path = GetAssetPath(name, type);
    if (!path) return nullptr;
    return Framework::Asset::Res::LoadResource<engine::Node>(*path, false);
}

std::string Content::TemplateName(const std::type_info& type) {
    std::string name = engine::TypeName(type);
    // Drops the namespaces, leaving the bare class name. The two classes tested next have
    // templates under a different name.
    if (auto at = name.rfind("::"); at != std::string::npos) name = name.substr(at + 2);
    if (name == "NodeGrayBomb") return "DiscoBomb";
    if (name == "HorVCrossGrayBomb") return "HorVGrayBomb";
    return name;
}

}  // namespace Vexmor::GameCore
