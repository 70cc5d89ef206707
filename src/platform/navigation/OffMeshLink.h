#pragma once
// OffMeshLink: a jump between two points that the navigation mesh does not join, such as a
// gap crossed by a jump pad. Paths may use it from start to end (and back when
// biDirectional). The link's ends are snapped onto the mesh when it is built.
//
// The end transforms may move at run time: the mesh follows them at the next agent update,
// rebuilding only the link's own tile, so new paths run to where the end is now. A link on an
// inactive object, or a disabled one, is left out of paths until it is active again. Links
// are collected by NavMesh::Build; links added later need a new build.

#include "platform/data/Reflect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace hh {

class OffMeshLink : public Component {
public:
    Ref<Transform> startTransform;
    Ref<Transform> endTransform;
    bool biDirectional = false;

    static void Reflect(Reflector<OffMeshLink>& r) {
        r.Field("startTransform", &OffMeshLink::startTransform);
        r.Field("endTransform", &OffMeshLink::endTransform);
        r.Field("biDirectional", &OffMeshLink::biDirectional);
    }
};

}  // namespace hh
