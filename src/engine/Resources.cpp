/*
 * Finds a resource by trying suffixes under the resources folder, and parses JSON on top of that
 * text lookup. A missing file is silent in LoadText but logged by LoadJson.
 */
#include "engine/Resources.h"

#include "engine/App.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (!Files::IsSafeRelativePath(path)) {
        Log::Error("Resource path refused: " + path);
        return std::nullopt;
    }
    const std::string base = App::ResourcesPath() + "/" + path;
    // The first file that can be read wins, so .json hides a .txt of the same name; the empty
    // suffix lets a path that already has its extension work.
    for (const char* ext : {".json", ".txt", ""}) {
        if (auto text = Files::ReadText(base + ext)) return text;
    }
    return std::nullopt;
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(const std::string& path) {
    auto text = LoadText(path);
    if (!text) {
        Log::Error("Resource not found: " + path);
        return std::nullopt;
    }
    try {
        return nlohmann::ordered_json::parse(*text);
    } catch (const std::exception& e) {
        Log::Error("Resource " + path + " is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

}  // namespace engine
