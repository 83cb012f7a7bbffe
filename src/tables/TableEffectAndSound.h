/*
 * Describes one cue row as plain members plus a Columns() list that ties each JSON key to the
 * member it fills; the reading itself is left to the RowTable base.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/EffectAndSound": numbered cues: an effect and a sound.
class TableEffectAndSound final : public RowTable<TableEffectAndSound, int> {
public:
    int Id = 0;
    std::optional<std::string> name;
    std::optional<std::string> effectName;   // effect template
    int Sound_ID = 0;                        // row of TableSounds
    std::optional<std::string> soundName;
    std::optional<std::string> description;
    std::optional<std::string> beizhu;

    // Key text and member name are written separately, so renaming a member does not change the
    // key it is read from.
    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableEffectAndSound::Id},
            Column{"name", &TableEffectAndSound::name},
            Column{"effectName", &TableEffectAndSound::effectName},
            Column{"Sound_ID", &TableEffectAndSound::Sound_ID},
            Column{"soundName", &TableEffectAndSound::soundName},
            Column{"description", &TableEffectAndSound::description},
            Column{"beizhu", &TableEffectAndSound::beizhu},
        };
    }
};

}  // namespace Framework::Tables
