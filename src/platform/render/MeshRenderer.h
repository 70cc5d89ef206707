#pragma once
// MeshRenderer: draws the mesh of the MeshFilter on the same object with its materials
// (see Renderer.h), at the object's transform.

#include "platform/render/Renderer.h"

namespace hh {

class MeshRenderer : public Renderer {
public:
    const Mesh* PrepareDraw(glm::mat4& localToWorld) override;

    static void Reflect(Reflector<MeshRenderer>& r) { r.Base<Renderer>(); }
};

}  // namespace hh
