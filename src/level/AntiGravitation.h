#pragma once

#include <memory>

#include "level/ILevelExtension.h"

// Replaces the falling directions of every cell with the straight sides its extension record turns on.
// A cell without a record keeps no falling direction, so its chip stays where it is.
class AntiGravitation final : public ILevelExtension {
public:
    void Setup(std::shared_ptr<LevelExtensionInfo> data) override;
};
