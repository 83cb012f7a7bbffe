#include "screens/LevelStart.h"

#include "engine/Log.h"

LevelStart* LevelStart::main() {
    if (!_main) engine::Log::Error("LevelStart.main is null");
    return _main.Get();
}
