#include "platform/scene/Scene.h"

#include <algorithm>
#include <string>

#include "platform/log/Debug.h"
#include "platform/log/EventLog.h"
#include "platform/log/Misuse.h"
#include "platform/scene/CallbackGuard.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/MissingReference.h"
#include "platform/scene/TypeName.h"
#include "platform/sequence/SequenceRunner.h"

namespace hh {
namespace {

// Every scene that exists, oldest first; the current one is the newest. Scenes may go in
// any order, so a scene never remembers the one made before it.
std::vector<Scene*>& LiveScenes() {
    static std::vector<Scene*> live;
    return live;
}

// Frame deltas are sums of floats; do not lose a fixed step to rounding.
constexpr double kStepEpsilon = 1e-9;

const char* PhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input:
            return "Input";
        case FramePhase::FixedStep:
            return "FixedStep";
        case FramePhase::Navigation:
            return "Navigation";
        case FramePhase::Tweens:
            return "Tweens";
        case FramePhase::Animation:
            return "Animation";
        case FramePhase::CameraBrain:
            return "CameraBrain";
        case FramePhase::Draw:
            return "Draw";
        case FramePhase::EndOfFrame:
            return "EndOfFrame";
    }
    return "?";
}

}  // namespace

Scene::Scene() {
    LiveScenes().push_back(this);
    MainThread::MarkCurrent();
    EventLog::SetClock([] {
        Scene* s = Scene::TryCurrent();
        return s ? s->clock().time : 0.0;
    });
}

Scene::~Scene() {
    // Everything gets its OnDisable and OnDestroy before the systems go away.
    for (GameObject* root : RootObjects())
        Destroy(*root);
    ProcessDestroyQueue();
    systems_.clear();
    std::erase(LiveScenes(), this);
}

Scene& Scene::Current() {
    Scene* current = TryCurrent();
    if (current == nullptr)
        throw MissingReference("There is no scene.");
    return *current;
}

Scene* Scene::TryCurrent() {
    const std::vector<Scene*>& live = LiveScenes();
    return live.empty() ? nullptr : live.back();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    return MakeObject(std::move(name), parent, true);
}

GameObject& Scene::CreateInactiveObject(std::string name, Transform* parent) {
    return MakeObject(std::move(name), parent, false);
}

GameObject& Scene::MakeObject(std::string name, Transform* parent, bool active) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    owned_.emplace(&object, std::move(owned));
    object.activeSelf_ = active;
    Transform& t = object.transform();
    if (parent != nullptr) {
        t.parent_ = parent;
        parent->children_.push_back(&t);
    } else {
        AddRoot(object);
    }
    orderDirty_ = true;
    object.RefreshActive(parent == nullptr || parent->gameObject().activeInHierarchy());
    return object;
}

void Scene::Destroy(GameObject& object) {
    if (object.isDestroyed())
        return;
    if (HH_MISUSE_IF(&object.scene() != this,
                     "Scene::Destroy: '" + object.name() + "' belongs to another scene; it stays."))
        return;
    object.MarkDestroyed();
    destroyQueue_.emplace_back(&object, object.lifeToken());
}

void Scene::Destroy(Component& component) {
    if (component.isDestroyed())
        return;
    if (HH_MISUSE_IF(&component == &component.transform(),
                     "Scene::Destroy: the Transform of '" + component.gameObject().name() +
                         "' cannot be destroyed on its own; destroy its GameObject."))
        return;
    if (HH_MISUSE_IF(&component.scene() != this, "Scene::Destroy: a component of '" +
                                                     component.gameObject().name() +
                                                     "' belongs to another scene; it stays."))
        return;
    component.destroyed_ = true;
    GameObject::ComponentSetChanged();
    destroyQueue_.emplace_back(&component, component.lifeToken());
}

void Scene::DestroyUnstarted(GameObject& object) {
    for (GameObject* child : object.ChildObjects())
        DestroyUnstarted(*child);
    Transform& t = object.transform();
    if (t.parent_ == nullptr)
        RemoveRoot(object);
    else
        t.DetachFromParent();
    std::erase(keptAcrossLoads_, &object);
    orderDirty_ = true;
    GameObject::ComponentSetChanged();
    owned_.erase(&object);
}

void Scene::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (!IsKeptAcrossLoads(root))
        keptAcrossLoads_.push_back(&root);
}

bool Scene::IsKeptAcrossLoads(const GameObject& object) const {
    const GameObject* root = &object.transform().root().gameObject();
    return std::find(keptAcrossLoads_.begin(), keptAcrossLoads_.end(), root) !=
           keptAcrossLoads_.end();
}

void Scene::UnloadNonPersistent() {
    for (GameObject* root : RootObjects())
        if (!IsKeptAcrossLoads(*root))
            Destroy(*root);
}

GameObject* Scene::FindByPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root == nullptr || root->isDestroyed() || root->name() != rootName)
            continue;
        if (slash == std::string_view::npos)
            return root;
        if (Transform* t = root->transform().Find(path.substr(slash + 1)))
            return &t->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* r : roots_)
        if (r != nullptr && !r->isDestroyed())
            out.push_back(r);
    return out;
}

void Scene::CollectObjects(std::vector<GameObject*>& out, bool includeInactive) const {
    // Depth-first in hierarchy order, with an explicit stack.
    std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o == nullptr || o->isDestroyed() || (!includeInactive && !o->activeInHierarchy()))
            continue;
        out.push_back(o);
        const auto& kids = o->transform().children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
}

void Scene::CollectComponents(std::vector<Component*>& out) const {
    std::vector<GameObject*> objects;
    CollectObjects(objects, true);
    for (GameObject* o : objects)
        for (const auto& c : o->components())
            out.push_back(c.get());
}

const std::vector<Component*>& Scene::OrderedComponents() {
    if (orderDirty_) {
        ordered_.clear();
        CollectComponents(ordered_);
        orderDirty_ = false;
        passLists_.ActivityChanged();
    }
    return ordered_;
}

void Scene::AddRoot(GameObject& object) {
    rootSlots_[&object] = roots_.size();
    roots_.push_back(&object);
    orderDirty_ = true;
}

// Leaves a hole rather than shifting every later root, and closes the holes once they are
// half of the list, so removing many roots (a scene closing, a failed load) stays linear.
void Scene::RemoveRoot(GameObject& object) {
    auto slot = rootSlots_.find(&object);
    if (slot == rootSlots_.end())
        return;
    roots_[slot->second] = nullptr;
    rootSlots_.erase(slot);
    orderDirty_ = true;
    if (rootSlots_.size() * 2 >= roots_.size())
        return;
    std::erase(roots_, nullptr);
    for (size_t i = 0; i < roots_.size(); ++i)
        rootSlots_[roots_[i]] = i;
}

void Scene::Frame(double dt) {
    if (clock_.frameCount > 0)
        clock_.time += dt;
    clock_.deltaTime = dt;
    ++clock_.frameCount;

    RunPhase(FramePhase::Input);
    RunStartPass();

    // Fixed steps: zero or more per frame, from the accumulated time.
    fixedAccumulator_ += dt;
    while (fixedAccumulator_ + kStepEpsilon >= clock_.fixedDeltaTime) {
        fixedAccumulator_ -= clock_.fixedDeltaTime;
        clock_.fixedTime += clock_.fixedDeltaTime;
        clock_.inFixedStep = true;
        RunPass(Pass::FixedUpdate);
        RunPhase(FramePhase::FixedStep);
        clock_.inFixedStep = false;
    }

    RunPass(Pass::Update);
    RunSequences();
    RunPhase(FramePhase::Navigation);
    RunPhase(FramePhase::Tweens);
    RunPass(Pass::LateUpdate);
    RunPhase(FramePhase::Animation);
    RunPhase(FramePhase::CameraBrain);
    RunPhase(FramePhase::Draw);
    RunPhase(FramePhase::EndOfFrame);
    ProcessDestroyQueue();
}

void Scene::RunStartPass() {
    VisitComponents(ComponentPassLists::Pass::Start, [](Component* c) { c->EnsureStarted(); });
}

void Scene::RunPass(Pass pass) {
    using List = ComponentPassLists::Pass;
    const List list = pass == Pass::FixedUpdate ? List::FixedUpdate
                      : pass == Pass::Update    ? List::Update
                                                : List::LateUpdate;
    VisitComponents(list, [pass](Component* c) {
        if (!c->isActiveAndEnabled())
            return;
        // LateUpdate waits for the first Update; the earlier passes start lazily.
        if (pass == Pass::LateUpdate && !c->started_)
            return;
        c->EnsureStarted();
        if (!c->isActiveAndEnabled())
            return;  // Start may have turned it off
        switch (pass) {
            case Pass::FixedUpdate:
                c->Call(Component::Hook::FixedUpdate);
                break;
            case Pass::Update:
                c->Call(Component::Hook::Update);
                break;
            case Pass::LateUpdate:
                c->Call(Component::Hook::LateUpdate);
                break;
        }
    });
}

void Scene::RunSequences() {
    VisitComponents(ComponentPassLists::Pass::Sequences, [](Component* c) {
        if (c->sequences_ && c->isActiveAndEnabled())
            c->sequences_->Tick();
    });
}

// A pass visits the components in hierarchy order as they were when it began (components
// added meanwhile wait for the next pass), and passes over those that are not active and
// enabled when their turn comes. It walks its own list (ComponentPassLists) and goes on
// through every component, from where it is, as soon as anything turns on.
template <class Visit>
void Scene::VisitComponents(ComponentPassLists::Pass pass, Visit visit) {
    if (inPass_) {
        // A frame run from inside a callback: keep the outer pass's lists untouched.
        std::vector<Component*> all;
        CollectComponents(all);
        for (Component* c : all)
            visit(c);
        return;
    }
    struct PassFlag {
        bool& flag;
        explicit PassFlag(bool& f) : flag(f) { flag = true; }
        ~PassFlag() { flag = false; }
    } running(inPass_);
    const std::vector<Component*>& all = OrderedComponents();
    const std::vector<size_t>& mine = passLists_.For(pass, all);
    const std::uint64_t version = passLists_.activityVersion();
    for (size_t index : mine) {
        visit(all[index]);
        if (passLists_.activityVersion() != version) {
            for (size_t rest = index + 1; rest < all.size(); ++rest)
                visit(all[rest]);
            break;
        }
    }
}

void Scene::RunPhase(FramePhase phase) {
    // Systems may be created while a phase runs: after each call, go on after the system that
    // ran, wherever the insertion moved it.
    for (size_t i = 0; i < systems_.size(); ++i) {
        SceneSystem* system = systems_[i].second.get();
        // The guard's name is only made when something was thrown.
        try {
            system->OnPhase(phase, *this);
        } catch (...) {
            LogCallbackException(std::current_exception(),
                                 TypeNameOf(typeid(*system)) + "." + PhaseName(phase));
        }
        while (systems_[i].second.get() != system)
            ++i;
    }
}

void Scene::InsertSystem(std::type_index type, std::unique_ptr<SceneSystem> system) {
    const int order = system->Order();
    auto at = std::find_if(systems_.begin(), systems_.end(),
                           [&](const auto& entry) { return entry.second->Order() > order; });
    systems_.emplace(at, type, std::move(system));
}

void Scene::ProcessDestroyQueue() {
    // OnDestroy may destroy more; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& [object, life] : queue) {
            if (!life->alive)
                continue;  // went with an ancestor
            if (auto* go = dynamic_cast<GameObject*>(object))
                DeleteObject(*go);
            else if (auto* c = dynamic_cast<Component*>(object))
                DeleteComponent(*c);
        }
    }
}

void Scene::DeleteObject(GameObject& object) {
    std::vector<GameObject*> tree{&object};
    for (size_t i = 0; i < tree.size(); ++i)
        for (GameObject* child : tree[i]->ChildObjects())
            tree.push_back(child);

    for (GameObject* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            c->NotifyDeactivated();
            if (c->awoken_)
                c->Call(Component::Hook::OnDestroy);
        }
        o->activeInHierarchy_ = false;
    }
    for (GameObject* o : tree) {
        for (auto& c : o->components_) {
            c->sequences_.reset();  // coroutine frames go before the members they use
            for (auto& [type, system] : systems_)
                system->OnComponentDestroyed(*c);
        }
    }
    DestroyUnstarted(object);
}

void Scene::DeleteComponent(Component& component) {
    component.NotifyDeactivated();
    if (component.awoken_)
        component.Call(Component::Hook::OnDestroy);
    component.sequences_.reset();
    for (auto& [type, system] : systems_)
        system->OnComponentDestroyed(component);
    component.gameObject().RemoveComponent(component);
}

}  // namespace hh
