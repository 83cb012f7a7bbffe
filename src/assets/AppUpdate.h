#pragma once

#include "engine/Routine.h"

// The application and asset update of start-up: runs the version check and then shows the store
// notice, or updates the assets behind the progress panel and reloads the resource cache and the tables.
class AppUpdate final {
public:
    static engine::Routine Update();
};
