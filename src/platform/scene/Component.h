#pragma once
// Component: behaviour attached to a GameObject. The engine calls the virtual hooks below;
// see Scene.h for when each one runs.

#include <memory>
#include <string>

#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace hh {

class Collider;
class GameObject;
class Scene;
class SequenceRunner;
class Transform;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;
    const std::string& name() const;

    // Disabled components get no OnEnable, Start, updates or sequences; Awake still runs.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }

    template <class T>
    T* GetComponent() const;

    // Engine-facing: delivers trigger contacts (physics calls these in the fixed step).
    void SendTriggerEnter(Collider& other);
    void SendTriggerExit(Collider& other);

    // The sequences hosted by this component; created on first use.
    SequenceRunner& sequences();
    SequenceRunner* sequenceRunnerIfAny() const { return sequences_.get(); }

    // Name of the concrete type, for logs.
    std::string TypeName() const;

protected:
    // The engine's own bodies do nothing. Once a started component is found to leave one of
    // the three updates to them, the scene stops calling it: an override never calls these.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() { emptyHooks_ |= HookBit(Hook::Update); }
    virtual void FixedUpdate() { emptyHooks_ |= HookBit(Hook::FixedUpdate); }
    virtual void LateUpdate() { emptyHooks_ |= HookBit(Hook::LateUpdate); }
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnDestroy() {}

private:
    friend class ComponentPassLists;
    friend class GameObject;
    friend class Scene;

    enum class Hook {
        Awake,
        OnEnable,
        OnDisable,
        Start,
        Update,
        FixedUpdate,
        LateUpdate,
        OnDestroy
    };
    static constexpr unsigned HookBit(Hook hook) { return 1u << static_cast<unsigned>(hook); }
    // Whether this component's hook is the engine's empty one (known once it was called).
    bool IsHookEmpty(Hook hook) const { return (emptyHooks_ & HookBit(hook)) != 0; }
    // Runs one hook with the engine's exception guard.
    void Call(Hook hook);
    void NotifyActivated();
    void NotifyDeactivated();
    void EnsureStarted();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    unsigned emptyHooks_ = 0;  // HookBit of every hook found empty
    std::unique_ptr<SequenceRunner> sequences_;
};

}  // namespace hh

#include "platform/scene/GameObject.h"

inline bool hh::Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

template <class T>
T* hh::Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
