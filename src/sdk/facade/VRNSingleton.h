#pragma once
// VRNSingleton<T>: base of SDK components that exist once. Instance() finds the T of the
// current scene, or creates one on a new object named after T and kept across loads. Main
// thread only. Each T calls OnInstanceCreate when it wakes.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeName.h"

namespace hh::Varno {

template <class T>
class VRNSingleton : public Component {
public:
    static T& Instance() {
        if (!_instance) {
            Scene& scene = Scene::Current();
            if (T* found = scene.FindObjectOfType<T>()) {
                _instance = found;
            } else {
                GameObject& object = scene.CreateObject(::hh::TypeName<T>());
                _instance = &object.AddComponent<T>();
                scene.DontDestroyOnLoad(object);
            }
        }
        return *_instance;
    }

protected:
    void Awake() override { OnInstanceCreate(); }
    virtual void OnInstanceCreate() {}

private:
    static inline Ref<T> _instance;
};

}  // namespace hh::Varno
