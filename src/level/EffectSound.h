#pragma once

// Plays the clip of the effect-and-sound table's row once (its sound row's clip), or nothing when a row
// is missing.
void PlayEffectSound(int effectRow);
// Plays the clip of a sound row once.
void PlaySoundRow(int soundId);
