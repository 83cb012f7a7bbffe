/*
 * Plays one-shot sounds: from OnBegin to OnDestroy its node's toggle, if there is one, reports
 * changes to PlayToggleEffect, which picks one of two fixed row ids and passes it on through
 * PlayClickEffect.
 */
#include "ui/ButtonClickAudio.h"

#include "engine/Delegate.h"
#include "engine/ui/Toggle.h"
#include "ui/SoundPlay.h"

void ButtonClickAudio::OnBegin() {
    if (auto* toggle = GetComponent<engine::ui::Toggle>())
        toggle->Changed().AddListener(engine::Bind(this, &ButtonClickAudio::PlayToggleEffect));
}

void ButtonClickAudio::OnDestroy() {
    if (auto* toggle = GetComponent<engine::ui::Toggle>())
        toggle->Changed().RemoveListener(engine::Bind(this, &ButtonClickAudio::PlayToggleEffect));
}

void ButtonClickAudio::PlayClickEffect(int id) { SoundPlay::PlaySFX(id, false, 0); }

void ButtonClickAudio::PlayToggleEffect(bool on) { PlayClickEffect(on ? kToggleOnSound : kToggleOffSound); }
