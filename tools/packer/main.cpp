// chipfall_pack CONTENT_DIR OUT_DIR: packs CONTENT_DIR/bundles.json's bundles and "Version.txt" into OUT_DIR.
#include <cstdio>

#include "app/GameComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/ContentPacker.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: chipfall_pack CONTENT_DIR OUT_DIR\n");
        return 2;
    }
    // Templates may name only the types the game is built with.
    engine::EngineComponents();
    GameComponents();
    auto result = engine::ContentPacker::Pack(argv[1], argv[2]);
    if (!result.ok) {
        std::fprintf(stderr, "chipfall_pack: error: %s\n", result.error.c_str());
        return 1;
    }
    std::printf("chipfall_pack: %zu bundles and Version.txt written to %s\n", result.bundles.size(), argv[2]);
    return 0;
}
