/*
 * Drives a component's hooks from changes in its own enabled flag and its object's active state.
 * Activation leads to Awake once, then OnEnable; EnsureStarted runs Start once; disabling or
 * deactivation stops the sequences and then runs OnDisable. awoken_, started_ and enableNotified_
 * record what has been sent, so OnEnable and OnDisable alternate whichever path triggers them.
 * Hooks pass through GuardedCall, so one that throws is logged and still counts as sent.
 */
#include "platform/scene/Component.h"

#include "platform/scene/CallbackGuard.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeName.h"
#include "platform/sequence/SequenceRunner.h"

namespace hh {

Component::Component() = default;

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
Scene& Component::scene() const {
    return gameObject_->scene();
}
const std::string& Component::name() const {
    return gameObject_->name();
}

std::string Component::TypeName() const {
    // typeid on a dereferenced polymorphic object gives the derived type, so logs name the actual
    // component.
    return TypeNameOf(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (enabled && gameObject_ != nullptr)
        gameObject_->scene().passLists().ActivityChanged();
    // On an inactive object only the flag changes; NotifyActivated reads it when the object
    // becomes active and sends OnEnable then.
    if (destroyed_ || gameObject_ == nullptr || !gameObject_->activeInHierarchy())
        return;
    if (enabled) {
        if (awoken_ && !enableNotified_) {
            // Set before the hook runs, so an OnEnable that disables the component again reaches
            // the OnDisable branch.
            enableNotified_ = true;
            Call(Hook::OnEnable);
        }
    } else if (enableNotified_) {
        enableNotified_ = false;
        if (sequences_)
            sequences_->StopAll();
        Call(Hook::OnDisable);
    }
}

SequenceRunner& Component::sequences() {
    if (!sequences_) {
        sequences_ = std::make_unique<SequenceRunner>(*this);
        if (gameObject_ != nullptr)
            gameObject_->scene()
                .passLists()
                .ActivityChanged();  // the sequence pass now has it to tick
    }
    return *sequences_;
}

void Component::SendTriggerEnter(Collider& other) {
    if (!isActiveAndEnabled())
        return;
    GuardedCall(*this, "OnTriggerEnter", [&] { OnTriggerEnter(other); });
}

void Component::SendTriggerExit(Collider& other) {
    if (!isActiveAndEnabled())
        return;
    GuardedCall(*this, "OnTriggerExit", [&] { OnTriggerExit(other); });
}

void Component::Call(Hook hook) {
    // If the hook changes emptyHooks_ while it runs, the comparison after the switch marks the
    // scene's pass lists stale.
    const unsigned knownEmpty = emptyHooks_;
    switch (hook) {
        case Hook::Awake:
            GuardedCall(*this, "Awake", [this] { Awake(); });
            break;
        case Hook::OnEnable:
            GuardedCall(*this, "OnEnable", [this] { OnEnable(); });
            break;
        case Hook::OnDisable:
            GuardedCall(*this, "OnDisable", [this] { OnDisable(); });
            break;
        case Hook::Start:
            GuardedCall(*this, "Start", [this] { Start(); });
            break;
        case Hook::Update:
            GuardedCall(*this, "Update", [this] { Update(); });
            break;
        case Hook::FixedUpdate:
            GuardedCall(*this, "FixedUpdate", [this] { FixedUpdate(); });
            break;
        case Hook::LateUpdate:
            GuardedCall(*this, "LateUpdate", [this] { LateUpdate(); });
            break;
        case Hook::OnDestroy:
            GuardedCall(*this, "OnDestroy", [this] { OnDestroy(); });
            break;
    }
    if (emptyHooks_ != knownEmpty && gameObject_ != nullptr)
        gameObject_->scene().passLists().MarkStale();
}

void Component::NotifyActivated() {
    if (destroyed_)
        return;
    if (!awoken_) {
        // Set before Awake so that a component disabled and re-enabled inside it can send OnEnable
        // from SetEnabled; the enableNotified_ test below then prevents a second one.
        awoken_ = true;
        Call(Hook::Awake);
    }
    // Awake may have deactivated the object or disabled this component.
    if (enabled_ && !enableNotified_ && !destroyed_ && gameObject_->activeInHierarchy()) {
        enableNotified_ = true;
        Call(Hook::OnEnable);
    }
}

void Component::NotifyDeactivated() {
    if (!enableNotified_)
        return;
    enableNotified_ = false;
    if (sequences_)
        sequences_->StopAll();
    Call(Hook::OnDisable);
}

void Component::EnsureStarted() {
    if (started_ || !isActiveAndEnabled())
        return;
    // Set first, so a Start that throws or leads back here is not run again.
    started_ = true;
    gameObject_->scene().passLists().MarkStale();
    Call(Hook::Start);
}

}  // namespace hh
