#include "level/EffectSound.h"

#include "tables/TableEffectAndSound.h"
#include "ui/SoundPlay.h"

void PlaySoundRow(int soundId) { SoundPlay::PlaySFX(soundId); }

void PlayEffectSound(int effectRow) {
    auto row = Framework::Tables::TableEffectAndSound::Get(effectRow);
    if (row) PlaySoundRow(row->Sound_ID);
}
