// libFuzzer's side of one fuzz target; the build names the entry in CHIPFALL_FUZZ_ENTRY.
#include <cstddef>
#include <cstdint>

#include "engine/Log.h"
#include "fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refusals are logged by the loaders; printing them would only slow the run.
    engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return CHIPFALL_FUZZ_ENTRY(data, size);
}
