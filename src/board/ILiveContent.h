#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/Cast.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Object.h"

namespace Vexmor::GameCore {

// Base of everything that lives on the board: registered while alive, handed back to the cache when killed.
class ILiveContent : public engine::Component {
public:
    // Every registered live object, in registration order.
    static inline std::vector<ILiveContent*> all;

    // Runs Initialize, then registers.
    static void Add(ILiveContent* content);
    static void KillEverything();
    // Kills a snapshot, then drops whatever registered during the kills too.
    static void Clear();

    template <class T>
    static std::vector<T*> GetAll(const std::function<bool(T*)>& condition = {}, const engine::Node* original = nullptr) {
        std::vector<T*> out;
        for (auto* content : all)
            if (auto* t = engine::As<T>(content))
                if ((!original || content->original() == original) && (!condition || condition(t))) out.push_back(t);
        return out;
    }
    template <class T>
    static bool Contains(const std::function<bool(T*)>& condition = {}, const engine::Node* original = nullptr) {
        for (auto* content : all)
            if (auto* t = engine::As<T>(content))
                if ((!original || content->original() == original) && (!condition || condition(t))) return true;
        return false;
    }

    // Reset, unregister, OnKill, then back to the resource cache.
    void Kill();
    bool EqualContent(const ILiveContent* other) const;

    engine::Node* original() const { return _original.Get(); }
    void SetOriginal(engine::Node* node) { _original = node; }
    bool IsRegistered() const { return std::find(all.begin(), all.end(), this) != all.end(); }

    virtual void Reset() {}
    virtual void Initialize() {}
    virtual void OnKill() {}

protected:
    void OnDestroy() override;

private:
    void Unregister();

    engine::Ref<engine::Node> _original;
    bool killed_ = false;
};

}  // namespace Vexmor::GameCore
