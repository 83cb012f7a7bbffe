#include "board/ContentSound.h"

#include "tables/Table.h"
#include "ui/SoundPlay.h"

namespace Vexmor::GameCore {

void ContentSound::OnCreate() {
    _clips.clear();
    for (size_t i = 0; i < names.size() && i < clips.size(); ++i) _clips[names[i]] = clips[i];
}

void ContentSound::Play(int id) {
    auto row = Table::EffectAndSound.Get(id);
    if (!row) return;
    SoundPlay::PlaySFX(row->Sound_ID);
}

}  // namespace Vexmor::GameCore
