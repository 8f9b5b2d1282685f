/*
 * Keeps the material slots in two parallel vectors, _materials and _own, which must stay equally
 * long because MakeOwn indexes both by slot. The shared setters mark slots as not owned, the plain
 * setters as owned. The plain getters go through MakeOwn, which clones a shared material on the
 * first read and hands out that same clone afterwards.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Material.h"

namespace vexa::platform
{

// A copy shares its original's materials; its first GetMaterial makes it its own, so that changing the
// copy never touches the template it came from.
Renderer::Renderer(const Renderer& other)
    : Component(other)
    , _materials(other._materials)
    , _own(other._materials.size(), false)
    , _sortingOrder(other._sortingOrder)
    , _sortingLayerName(other._sortingLayerName)
{
}

Renderer::~Renderer() = default;

std::shared_ptr<Material> Renderer::GetSharedMaterial() const
{
    return _materials.empty() ? nullptr : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    if (_materials.empty())
    {
        _materials.push_back(std::move(material));
        _own.push_back(false);
        return;
    }
    _materials.front() = std::move(material);
    _own.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials)
{
    _materials = std::move(materials);
    _own.assign(_materials.size(), false);
}

std::shared_ptr<Material> Renderer::GetMaterial()
{
    if (_materials.empty()) return nullptr;
    MakeOwn(0);
    return _materials.front();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material)
{
    SetSharedMaterial(std::move(material));
    // SetSharedMaterial has just ensured a first slot and cleared its flag, so front() is valid
    // even for a renderer that had no materials.
    _own.front() = true;
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials()
{
    for (std::size_t slot = 0; slot < _materials.size(); ++slot) MakeOwn(slot);
    return _materials;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials)
{
    _materials = std::move(materials);
    _own.assign(_materials.size(), true);
}

void Renderer::MakeOwn(std::size_t slot)
{
    if (_own[slot]) return;
    _own[slot] = true;
    if (_materials[slot] == nullptr) return;
    // Copies are made per slot: one shared material in two slots becomes two separate instances.
    auto copy = std::make_shared<Material>(*_materials[slot]);
    copy->SetName(_materials[slot]->Name() + " (Instance)");
    _materials[slot] = std::move(copy);
}

}  // namespace vexa::platform
