#pragma once
// Renderer: base of the components that draw a mesh (MeshRenderer, SkinnedMeshRenderer).
// Drawn while the renderer is enabled on an active object.
//
// Materials, as in the well-known engines:
// - sharedMaterials(): the list as assigned, usually shared assets. Changing one of them
//   changes every renderer that uses it.
// - materials() / material(): this renderer's own copies. The first call replaces every
//   entry that is not yet this renderer's copy by a copy named "<name> (Instance)"; later
//   calls return the same copies, so changes stay on this object. Copies stay this
//   renderer's own when the list is reassigned (for example to restore saved materials).
// - SetSharedMaterials / SetMaterials: assign the list (the same operation; no copies).
// Entry i draws sub-mesh i. A mesh with more sub-meshes than materials draws the remaining
// ones with the last material; extra materials draw the last sub-mesh again (an extra pass).

#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "platform/data/Reflect.h"
#include "platform/render/Bounds.h"
#include "platform/scene/Component.h"

namespace hh {

class Material;
class Mesh;

class Renderer : public Component {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    const MaterialList& sharedMaterials() const;
    void SetSharedMaterials(MaterialList materials);
    // The first entry (null when the list is empty). Setting it replaces the first entry.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    const MaterialList& materials();
    std::shared_ptr<Material> material();
    void SetMaterials(MaterialList materials) { SetSharedMaterials(std::move(materials)); }
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    // Resource names of the materials ("Material/Wood"), as scene data gives them. They are
    // loaded on first use after they change; an unknown name leaves a null entry (and one log
    // line from Resources). Assigning materials from code takes precedence over the names.
    const std::vector<AssetPath>& materialNames() const { return materialNames_; }
    void SetMaterialNames(std::vector<AssetPath> names) { materialNames_ = std::move(names); }

    // The mesh to draw this frame and its local-to-world matrix; null when there is nothing
    // to draw. Called by the render system once per frame.
    virtual const Mesh* PrepareDraw(glm::mat4& localToWorld) = 0;
    // World-space box around what is drawn (empty box at the object when there is no mesh).
    Bounds bounds();

    // Not drawn while the camera is inside its box (or within a hand's breadth of it): for
    // props a camera may pass through, which would otherwise fill the screen.
    bool hiddenWhenCameraInside() const { return hiddenWhenCameraInside_; }
    void SetHiddenWhenCameraInside(bool hidden) { hiddenWhenCameraInside_ = hidden; }

    static void Reflect(Reflector<Renderer>& r) {
        r.Field("materials", &Renderer::materialNames_);
        r.Field("hiddenWhenCameraInside", &Renderer::hiddenWhenCameraInside_);
    }

protected:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Owns(const std::shared_ptr<Material>& m) const;
    // Loads the materials named in scene data when the names changed since the last load.
    void LoadNamedMaterials() const;

    std::vector<AssetPath> materialNames_;
    bool hiddenWhenCameraInside_ = false;
    mutable std::vector<AssetPath> loadedNames_;
    mutable MaterialList materials_;
    std::vector<std::weak_ptr<Material>> ownCopies_;
};

}  // namespace hh
