#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One entry per loader of outside input. Each takes the bytes as the loader would get them from a file
// or a server and returns 0; a fault shows as a crash, a sanitizer report or a hang. The fuzz binaries
// and the regression test call the same functions. Entries that need an engine start their own, so no
// engine may be current when they are called.
namespace fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

struct Target {
    const char* name;  // folder under tests/fuzz/corpus and tests/fuzz/regressions
    Entry entry;
};

const std::vector<Target>& Targets();

}  // namespace fuzz

int FuzzLevelFile(const uint8_t* data, size_t size);
int FuzzBundleFile(const uint8_t* data, size_t size);
int FuzzTemplate(const uint8_t* data, size_t size);
int FuzzManifest(const uint8_t* data, size_t size);
int FuzzSavedProfile(const uint8_t* data, size_t size);
int FuzzPrefsFile(const uint8_t* data, size_t size);
int FuzzTables(const uint8_t* data, size_t size);
int FuzzTextFormat(const uint8_t* data, size_t size);
int FuzzLoginReply(const uint8_t* data, size_t size);
int FuzzStartReply(const uint8_t* data, size_t size);
int FuzzUpdateReply(const uint8_t* data, size_t size);
int FuzzConstReply(const uint8_t* data, size_t size);
int FuzzRankReply(const uint8_t* data, size_t size);
int FuzzActivityReply(const uint8_t* data, size_t size);
int FuzzSigninReply(const uint8_t* data, size_t size);
int FuzzMailReply(const uint8_t* data, size_t size);
int FuzzAssetBundleConfig(const uint8_t* data, size_t size);
int FuzzGameConfig(const uint8_t* data, size_t size);
