#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Asset.h"

namespace engine {

// The kind a file's extension gives (case ignored): ".json", ".txt", ".xml", ".bytes" text;
// ".png", ".jpg" sprite; ".wav", ".ogg", ".mp3" audio clip; ".tpl" template. nullopt for any other.
std::optional<AssetKind> AssetKindOfFile(std::string_view path);

// The asset name of a file: its name without folder and extension.
std::string AssetNameOfFile(std::string_view path);

// The key asset names are compared by: ASCII lower case.
std::string AssetKey(std::string_view name);

// Turns stored bytes into an asset of the kind; null with the reason in error when the bytes don't
// make one (a broken template, a picture without a readable header).
std::shared_ptr<Asset> MakeAsset(AssetKind kind, const std::string& name, std::string bytes,
                                 std::string& error);

// Reads a loose content file (development mode and tests). Null for a missing file; null and an error
// line for a file of unknown kind or broken content. A template file that has not changed for a few
// seconds is read once per process while its inode, size and change times stay the same.
std::shared_ptr<Asset> LoadLooseAsset(const std::string& path);

// Forgets the template files read so far (with Template::ForgetParsed).
void ForgetLooseTemplates();

}  // namespace engine
