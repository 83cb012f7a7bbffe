#pragma once

#include "board/ContentAnimator.h"
#include "board/ContentSound.h"
#include "board/ILiveContent.h"
#include "board/ItemColor.h"
#include "engine/Routine.h"

namespace Vexmor::GameCore {

// A one-shot visual effect of the board; kills itself once complete unless told otherwise.
class IEffect : public ILiveContent {
public:
    bool killAfterLifetime = true;
    engine::Ref<ContentSound> sound;
    engine::Ref<ContentAnimator> animator;
    bool isStarted = false;

    void Reset() override;
    void Initialize() override;
    virtual bool IsComplete() = 0;
    virtual void Launch() = 0;

    void Play();
    void Repaint(ItemColor colour);

protected:
    void OnBegin() override { Play(); }

private:
    engine::Routine KillTimer();
};

}  // namespace Vexmor::GameCore
