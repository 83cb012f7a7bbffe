/*
 * Plays sounds by sound id, or by an effect row whose Sound_ID is looked up first; a missing
 * effect row is reported and stays silent.
 */
#include "level/EffectSound.h"

#include "board/MissingRow.h"
#include "tables/TableEffectAndSound.h"
#include "ui/SoundPlay.h"

void PlaySoundRow(int soundId) { SoundPlay::PlaySFX(soundId); }

void PlayEffectSound(int effectRow) {
    auto row = Framework::Tables::TableEffectAndSound::Get(effectRow);
    if (!row) {
        Vexmor::GameCore::WarnMissingRow("Table/EffectAndSound", effectRow, "no sound is played");
        return;
    }
    PlaySoundRow(row->Sound_ID);
}
