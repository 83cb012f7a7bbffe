#pragma once

#include <string>
#include <typeinfo>

#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/TypeName.h"

// Prefix of the names of the nodes that carry run-long singletons.
inline constexpr const char* kSingletonNodePrefix = "[Singleton] ";

// Run-long service: the first read of Inst creates its node, kept across scene loads. A destroyed
// instance is made again, fresh, by the next read.
template <class T>
class D_Singleton : public engine::Component {
public:
    static T* Inst() {
        if (!instance_) {
            auto* node = engine::Node::Create(kSingletonNodePrefix + engine::TypeName(typeid(T)));
            node->MarkPersistent();
            node->SetLocalPosition(engine::Vec3::Zero());
            node->SetLocalEulerAngles(engine::Vec3::Zero());
            node->SetLocalScale(engine::Vec3::One());
            instance_ = node->AddComponent<T>();
        }
        return instance_.Get();
    }
    // True when an instance exists, without creating one.
    static bool Exists() { return static_cast<bool>(instance_); }

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    void OnCreate() override { OnAwake(); }
    void OnBegin() override { OnStart(); }
    void OnDestroy() override {
        if (instance_.Get() == this) instance_.Reset();
    }

private:
    static inline engine::Ref<T> instance_;
};

// Component placed in a scene: it registers itself when created and survives scene loads from then
// on; a second one destroys its own node. Inst never creates.
template <class T>
class S_Singleton : public engine::Component {
public:
    static T* Inst() { return instance_.Get(); }

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    void OnCreate() override {
        // An instance that is going with its scene no longer counts.
        if (instance_ && instance_.Get() != this && !instance_->IsDestroying()) {
            engine::Node::Destroy(GetNode());
            return;
        }
        instance_ = static_cast<T*>(this);
        GetNode()->MarkPersistent();
        OnAwake();
    }
    void OnBegin() override {
        if (instance_.Get() == this) OnStart();
    }
    void OnDestroy() override {
        if (instance_.Get() == this) instance_.Reset();
    }

private:
    static inline engine::Ref<T> instance_;
};

// Scene singleton that lives with its scene and destroys a second instance.
template <class T>
class S_Destroy_Singleton : public engine::Component {
public:
    static T* Inst() { return instance_.Get(); }
    static void DestroyInst() {
        if (auto* inst = instance_.Get()) engine::Node::Destroy(static_cast<engine::Component*>(inst));
        instance_.Reset();
    }

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnDestroyed() {}
    void OnCreate() override {
        // An instance that is going with its scene no longer counts.
        if (instance_ && instance_.Get() != this && !instance_->IsDestroying()) {
            engine::Node::Destroy(GetNode());
            return;
        }
        instance_ = static_cast<T*>(this);
        OnAwake();
    }
    void OnBegin() override {
        if (instance_.Get() == this) OnStart();
    }
    void OnDestroy() override {
        OnDestroyed();
        if (instance_.Get() == this) instance_.Reset();
    }

private:
    static inline engine::Ref<T> instance_;
};
