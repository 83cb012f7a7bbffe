#pragma once

#include <string>
#include <vector>

namespace engine {

// Packs a content folder into bundle files and "Version.txt" (formats in docs/bundles.md). The content
// folder holds bundles.json, which lists groups of bundles, each bundle a folder under Export/.
// Templates are checked against the component registry, so register every component type first.
class ContentPacker final {
public:
    struct Result {
        bool ok = false;
        std::string error;                 // names the offending file
        std::vector<std::string> bundles;  // bundle names written, in manifest order
    };

    // Writes nothing when the input is refused. Bundles listed by an earlier "Version.txt" in outDir
    // and gone from the new one are deleted.
    static Result Pack(const std::string& contentDir, const std::string& outDir);
};

}  // namespace engine
