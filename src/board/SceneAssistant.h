#pragma once

#include "engine/Component.h"

namespace Vexmor::GameCore {

// Base of the board's scene singletons: the last one constructed is main; never created on demand.
template <class T>
class SceneAssistant : public engine::Component {
public:
    static T* main() { return static_cast<T*>(_main); }

protected:
    SceneAssistant() { _main = this; }
    ~SceneAssistant() override {
        if (_main == this) _main = nullptr;
    }

private:
    // Kept as the base: the derived part does not exist yet while the base is built.
    static inline SceneAssistant* _main = nullptr;
};

}  // namespace Vexmor::GameCore
