#include "board/EffectManager.h"

#include <exception>
#include <memory>

#include "assets/Res.h"
#include "core/DebugUtil.h"
#include "core/ObjectCommon.h"
#include "engine/Node.h"
#include "engine/Tween.h"

namespace Vexmor::GameCore {

namespace {
engine::Node* Load(const std::string& path, bool cache) {
    try {
        return Framework::Asset::Res::LoadResource<engine::Node>(EffectManager::EffectPath(path), cache);
    } catch (const std::exception& e) {
        DebugUtil::LogError("EffectManager: {0}", e.what());
        return nullptr;
    }
}
}  // namespace

std::string EffectManager::EffectPath(const std::string& templateName) {
    if (templateName.empty() || templateName.find('/') != std::string::npos) return templateName;
    return kEffectFolder + templateName;
}

engine::Node* EffectManager::ShowFightOnceEffect(const std::string& path, float time, bool autoRemove, int layer,
                                                 bool cache, std::function<void()> onEnd) {
    engine::Node* effect = Load(path, cache);
    if (!effect) {
        DebugUtil::LogError("Can't find prafab:" + path);
        return nullptr;
    }
    ObjectCommon::SetObjectAndChildrenLayer(effect, layer == -1 ? EffectManager::kFightEffectLayer : layer);
    if (time > 0) {
        auto clock = std::make_shared<float>(0.0f);
        engine::Ref<engine::Node> ref(effect);
        engine::Tween::Value<float>([clock] { return *clock; }, [clock](const float& v) { *clock = v; }, 1.0f, time)
            .OnComplete([ref, autoRemove, onEnd] {
                if (autoRemove && ref) Framework::Asset::Res::Recycle(ref.Get());
                if (onEnd) onEnd();
            });
    }
    return effect;
}

engine::Node* EffectManager::GetFightEffect(const std::string& path, bool cache) { return Load(path, cache); }

}  // namespace Vexmor::GameCore
