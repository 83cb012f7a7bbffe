#pragma once

#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Shortcuts over the resource cache for templates, sprites and texts fetched by folder and name. A
// failure of the cache becomes an error line and an empty result.
class AssetLoaderUtils final {
public:
    static inline const std::string path_prefix = "Match3Submodule/Export/";
    static inline const std::string goods_prefix = "Match3Submodule/Export/Texture/public";
    static inline const std::string featureIcon_prefix = "Match3Submodule/Export/Texture/public";
    static inline const std::string publictexture_prefix = "Match3Submodule/Export/Texture/public";
    static inline const std::string publicpanel_prefix = "Match3Submodule/Export/publicPanel";
    static inline const std::string countryFlag_prefix = "Texture/countryFlag";

    static engine::Node* GetObject(const std::string& assetResFullName, bool cache);
    static engine::Node* GetTemplate(const std::string& bundleName, const std::string& name, bool cache);
    static engine::Sprite* GetSprite(const std::string& path, const std::string& spriteName);
    // The text of the text asset; subpath is not used.
    static std::string GetText(const std::string& bundleName, const std::string& textFileName,
                               const std::string& subpath = {});
};
