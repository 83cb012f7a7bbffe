/*
 * Plays a content's sounds by table row, and gathers the template's two lists into a map.
 */
#include "board/ContentSound.h"

#include "board/MissingRow.h"
#include "tables/Table.h"
#include "ui/SoundPlay.h"

namespace Vexmor::GameCore {

void ContentSound::OnCreate() {
    _clips.clear();
    // Stops at the shorter list. If a name occurs twice, the later clip wins.
    for (size_t i = 0; i < names.size() && i < clips.size(); ++i) _clips[names[i]] = clips[i];
}

void ContentSound::Play(int id) {
    auto row = Table::EffectAndSound.Get(id);
    if (!row) {
        WarnMissingRow("Table/EffectAndSound", id, "no sound is played");
        return;
    }
    SoundPlay::PlaySFX(row->Sound_ID);
}

}  // namespace Vexmor::GameCore
