#pragma once
// Small walkable scenes built in code for the navigation tests, run at a fixed 1/60 s frame.

#include <functional>
#include <glm/vec3.hpp>

#include "platform/log/LogCapture.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/OffMeshLink.h"
#include "platform/scene/Scene.h"

namespace hh::navtest {

constexpr double kDt = 1.0 / 60.0;

class NavTestScene {
public:
    // A box source: center and size in world units.
    GameObject& Box(const char* name, glm::vec3 center, glm::vec3 size,
                    NavMeshSourceKind kind = NavMeshSourceKind::Walkable) {
        GameObject& o = scene.CreateObject(name);
        o.transform().SetPosition(center);
        o.transform().SetLocalScale(size);
        o.AddComponent<NavMeshSource>().kind = kind;
        return o;
    }
    // A 0.1 m slab whose top is at y = 0, over x in [x0, x1] and z in [z0, z1].
    GameObject& Floor(const char* name, float x0, float x1, float z0, float z1) {
        return Box(name, {(x0 + x1) / 2, -0.05f, (z0 + z1) / 2}, {x1 - x0, 0.1f, z1 - z0});
    }
    OffMeshLink& Link(glm::vec3 start, glm::vec3 end) {
        GameObject& o = scene.CreateObject("Link");
        GameObject& a = scene.CreateObject("Start", &o.transform());
        GameObject& b = scene.CreateObject("End", &o.transform());
        a.transform().SetPosition(start);
        b.transform().SetPosition(end);
        OffMeshLink& link = o.AddComponent<OffMeshLink>();
        link.startTransform = &a.transform();
        link.endTransform = &b.transform();
        link.biDirectional = false;
        return link;
    }
    NavMeshAgent& Agent(glm::vec3 position) {
        GameObject& o = scene.CreateObject("Agent");
        o.transform().SetPosition(position);
        return o.AddComponent<NavMeshAgent>();
    }
    // Builds with the default settings, whatever the project file says.
    NavMesh& Build() {
        NavMesh& nav = scene.System<NavMesh>();
        nav.SetSettings(NavMeshSettings{});
        nav.Rebuild();
        return nav;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kDt);
    }
    // Runs frames until done() holds (checked after each frame); the frames it took, or -1.
    int RunUntil(const std::function<bool()>& done, int maxFrames = 1200) {
        for (int i = 1; i <= maxFrames; ++i) {
            scene.Frame(kDt);
            if (done())
                return i;
        }
        return -1;
    }

    LogCapture log;
    Scene scene;
};

}  // namespace hh::navtest
