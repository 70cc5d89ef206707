#pragma once
// Component singleton base. Instance finds the registered component, else the first one in
// the scene, else creates an object named after the type carrying a new one. A second
// component of the same type removes its whole object when it wakes. Base is the component
// class the singleton builds on (a game class may put an interface of its own between).
//
// A singleton belongs to the scene that made it. The slots are process-wide, so a second live
// scene whose singletons wake, or are asked for, while the first scene's are registered is a
// programmer error (a scene left alive by a test, say): it is reported naming both, and the
// current scene's component takes the slot.

#include "platform/data/Reflector.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeName.h"

namespace hh {

// True, after reporting the misuse, when `registered` lives in another scene than the current
// one (newcomer, when given, is the current scene's component that wakes).
bool SingletonOfAnotherScene(const Component& registered, const Component* newcomer);

template <class T, class Base = Component>
class Singleton : public Base {
public:
    static T& Instance() {
        Ref<T>& slot = Slot();
        if (T* registered = slot.TryGet();
            registered && !SingletonOfAnotherScene(*registered, nullptr))
            return *registered;
        Scene& scene = Scene::Current();
        if (T* found = scene.FindObjectOfType<T>()) {
            slot = Ref<T>(found);
            return *found;
        }
        // The new component registers itself when it wakes, right inside AddComponent.
        T& created = scene.CreateObject(::hh::TypeName<T>()).template AddComponent<T>();
        slot = Ref<T>(&created);
        return created;
    }

    // True while an instance is registered (used where creating one would be wrong).
    static bool HasInstance() { return Slot().IsAlive(); }

protected:
    // The wake step of every singleton; subclasses call it first and stop when it returns
    // false (this component was a duplicate and its object is going away).
    bool SingletonAwake() {
        Ref<T>& slot = Slot();
        T* self = static_cast<T*>(this);
        if (T* registered = slot.TryGet(); registered != nullptr && registered != self &&
                                           !SingletonOfAnotherScene(*registered, self)) {
            this->scene().Destroy(this->gameObject());
            return false;
        }
        slot = Ref<T>(self);
        this->scene().DontDestroyOnLoad(this->gameObject());
        return true;
    }

    void Awake() override { SingletonAwake(); }

private:
    static Ref<T>& Slot() {
        static Ref<T> slot;
        return slot;
    }
};

}  // namespace hh
