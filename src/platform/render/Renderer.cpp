/*
 * Keeps a renderer's material list and its registration with the render system. Names from scene
 * data are loaded lazily: each reader of the list first calls LoadNamedMaterials, which compares
 * the names with those last loaded. Private copies replace shared entries in the same list, and
 * weak pointers remember which ones belong to this renderer.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSystem.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace hh {

const Renderer::MaterialList& Renderer::sharedMaterials() const {
    LoadNamedMaterials();
    return materials_;
}

void Renderer::LoadNamedMaterials() const {
    if (loadedNames_ == materialNames_)
        return;
    // Recorded before loading, so a name that fails is not tried again on each call.
    loadedNames_ = materialNames_;
    materials_.clear();
    for (const AssetPath& name : materialNames_)
        materials_.push_back(name.empty() ? nullptr : Resources::Load<Material>(name.path));
}

void Renderer::SetSharedMaterials(MaterialList materials) {
    // Marks the current names as loaded; otherwise the next read would replace the assigned list
    // with the named materials.
    loadedNames_ = materialNames_;
    materials_ = std::move(materials);
    std::erase_if(ownCopies_, [](const auto& w) { return w.expired(); });
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    LoadNamedMaterials();
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Pending names are loaded first, or a later load would overwrite the entry set here.
    LoadNamedMaterials();
    if (materials_.empty())
        materials_.push_back(std::move(material));
    else
        materials_.front() = std::move(material);
}

bool Renderer::Owns(const std::shared_ptr<Material>& m) const {
    for (const auto& w : ownCopies_) {
        // Neither pointer ordering before the other means both share one owner, so this matches
        // identity without locking.
        if (!w.expired() && !w.owner_before(m) && !m.owner_before(w))
            return true;
    }
    return false;
}

const Renderer::MaterialList& Renderer::materials() {
    LoadNamedMaterials();
    for (auto& m : materials_) {
        if (!m || Owns(m))
            continue;
        auto copy = m->Clone();
        copy->SetName(m->name() + " (Instance)");
        ownCopies_.push_back(copy);
        m = std::move(copy);
    }
    return materials_;
}

std::shared_ptr<Material> Renderer::material() {
    const MaterialList& list = materials();
    return list.empty() ? nullptr : list.front();
}

Bounds Renderer::bounds() {
    glm::mat4 model(1.f);
    // For a skinned renderer this redoes the skinning, so asking for the bounds is not a cheap
    // read.
    const Mesh* mesh = PrepareDraw(model);
    if (!mesh)
        return Bounds(transform().position(), glm::vec3(0.f));
    return mesh->bounds().Transformed(model);
}

void Renderer::OnEnable() {
    scene().System<RenderSystem>().Add(*this);
}

void Renderer::OnDisable() {
    if (RenderSystem* system = scene().FindSystem<RenderSystem>())
        system->Remove(*this);
}

HH_REGISTER_COMPONENT(Renderer);

}  // namespace hh
