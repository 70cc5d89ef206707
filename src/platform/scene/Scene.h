#pragma once
// Scene: owns every GameObject, the game clock and the scene systems, and runs frames.
//
// Frame order (Frame):
//   1. Input phase: the input system takes this frame's events, then the event system routes
//      touches and clicks to the UI.
//   2. Start pass: Start of every component that has not started yet.
//   3. Fixed steps, zero or more (fixed delta 0.02 s): FixedUpdate of every component, then
//      the FixedStep phase (physics steps, trigger enter/exit).
//   4. Update of every component, then the sequences (coroutines) that are due.
//   5. Navigation phase: agents move along their paths and off-mesh links.
//   6. Tweens phase: tweens advance; completion callbacks run here.
//   7. LateUpdate of every started component.
//   8. Animation, CameraBrain and Draw phases; EndOfFrame (the bot looks and acts).
//   9. Destruction of what was destroyed during the frame.
// Every system is called at every phase and picks the ones it works in. Within a phase the
// systems run in their declared order (SceneSystem::Order, SystemOrder), never in the order
// someone first asked for them; a system created during a phase joins it when its place
// comes after the one running.
//
// Lifecycle, per component:
// - Awake once: when it is added to an object active in the hierarchy, else at the object's
//   first activation. OnEnable/OnDisable at every change of "active and enabled".
// - Start once, before its first FixedUpdate/Update: in the frame's start pass, or lazily
//   right before its first FixedUpdate/Update when it became active during the frame.
//   LateUpdate is only called on started components.
// - Update/LateUpdate each frame; FixedUpdate zero or more times per frame at fixed steps.
// - Components added during a pass are not visited by that pass; objects activated during
//   a pass are visited if the pass has not reached them yet.
// - Destroy is deferred to the end of the frame; from the call on, the object gets no more
//   callbacks except its OnDisable and OnDestroy at the end of the frame.
// - Whatever a callback throws is caught, logged with the type, component and hook, and the
//   frame goes on.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene/ComponentPassLists.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneSystem.h"
#include "platform/scene/Transform.h"

namespace hh {

struct GameClock {
    double time = 0.0;       // seconds of game time at the start of this frame
    double deltaTime = 0.0;  // length of this frame
    double fixedDeltaTime = 0.02;
    double fixedTime = 0.0;    // time of the current or last fixed step
    long long frameCount = 0;  // frames started so far
    int targetFrameRate = 60;
    bool inFixedStep = false;
};

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The most recently created scene that still exists. Throws MissingReference if none.
    static Scene& Current();
    static Scene* TryCurrent();

    // Creates an active object at the root (or under parent, keeping local identity).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Creates an object that stays inactive until SetActive(true); used by loaders so that
    // no component wakes before its fields are set.
    GameObject& CreateInactiveObject(std::string name, Transform* parent = nullptr);

    // Destroying a Transform on its own, or an object or component of another scene, is a
    // misuse (platform/log/Misuse.h): nothing is destroyed.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Deletes an object tree at once, with no callbacks. Only for trees that never ran.
    void DestroyUnstarted(GameObject& object);

    // Keep-across-loads flag; applies to the object's root.
    void DontDestroyOnLoad(GameObject& object);
    bool IsKeptAcrossLoads(const GameObject& object) const;
    // Destroys every root object not kept across loads (at the end of the frame).
    void UnloadNonPersistent();

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Root object by name, then children by '/'-separated names ("Canvas/HideTip").
    GameObject* FindByPath(std::string_view path) const;
    std::vector<GameObject*> RootObjects() const;

    // Runs one frame of dt seconds in the fixed frame order.
    void Frame(double dt);
    const GameClock& clock() const { return clock_; }
    GameClock& mutableClock() { return clock_; }

    // Scene systems, created on first use, called at every phase in their declared order.
    template <class S>
    S& System();
    template <class S>
    S* FindSystem() const;
    template <class S, class... Args>
    S& AddSystem(Args&&... args);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    enum class Pass { FixedUpdate, Update, LateUpdate };
    void RunStartPass();
    void RunPass(Pass pass);
    void RunSequences();
    void RunPhase(FramePhase phase);
    void InsertSystem(std::type_index type, std::unique_ptr<SceneSystem> system);
    void ProcessDestroyQueue();
    void DeleteObject(GameObject& object);
    void DeleteComponent(Component& component);
    void CollectComponents(std::vector<Component*>& out) const;
    void CollectObjects(std::vector<GameObject*>& out, bool includeInactive) const;
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    GameObject& MakeObject(std::string name, Transform* parent, bool active);
    void componentsChanged() { orderDirty_ = true; }
    ComponentPassLists& passLists() { return passLists_; }
    const std::vector<Component*>& OrderedComponents();
    template <class Visit>
    void VisitComponents(ComponentPassLists::Pass pass, Visit visit);

    GameClock clock_;
    double fixedAccumulator_ = 0.0;
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> owned_;  // any depth
    std::vector<GameObject*> roots_;  // in order; null where a root was removed
    std::unordered_map<const GameObject*, size_t> rootSlots_;  // each root's place in roots_
    std::vector<GameObject*> keptAcrossLoads_;
    std::vector<std::pair<Object*, std::shared_ptr<LifeToken>>> destroyQueue_;
    std::vector<Component*> ordered_;  // every component, hierarchy order
    bool orderDirty_ = true;
    std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> systems_;
    ComponentPassLists passLists_;
    bool inPass_ = false;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    std::vector<GameObject*> objects;
    CollectObjects(objects, includeInactive);
    for (GameObject* o : objects) {
        if (T* found = o->GetComponent<T>())
            return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<GameObject*> objects;
    CollectObjects(objects, includeInactive);
    std::vector<T*> out;
    for (GameObject* o : objects) {
        for (T* found : o->GetComponents<T>())
            out.push_back(found);
    }
    return out;
}

template <class S>
S* Scene::FindSystem() const {
    for (const auto& [type, system] : systems_) {
        if (type == std::type_index(typeid(S)))
            return static_cast<S*>(system.get());
    }
    return nullptr;
}

template <class S, class... Args>
S& Scene::AddSystem(Args&&... args) {
    auto owned = std::make_unique<S>(std::forward<Args>(args)...);
    S& ref = *owned;
    InsertSystem(std::type_index(typeid(S)), std::move(owned));
    return ref;
}

template <class S>
S& Scene::System() {
    if (S* existing = FindSystem<S>())
        return *existing;
    if constexpr (std::is_constructible_v<S, Scene&>) {
        return AddSystem<S>(*this);
    } else {
        return AddSystem<S>();
    }
}

}  // namespace hh
