#pragma once

#include "platform/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace vexa::platform
{

class Material;

// Base of everything a camera draws. A renderer draws when it is enabled on an active object whose layer
// the camera's culling mask includes.
//
// Shared materials may be used by many renderers. Reading GetMaterial(s) gives this renderer its own
// copy of each shared material first, so that changing it touches no other renderer; a material given
// through SetMaterial(s) is taken as this renderer's own and used as it is.
class Renderer : public Component
{
public:
    Renderer(const Renderer& other);
    ~Renderer() override;

    std::shared_ptr<Material> GetSharedMaterial() const;
    // Replaces the first slot, adding it when there is none.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    std::shared_ptr<Material> GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> GetMaterials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }

protected:
    Renderer() = default;

private:
    void MakeOwn(std::size_t slot);

    std::vector<std::shared_ptr<Material>> _materials;
    // Per slot: the material is this renderer's own, reading it makes no copy.
    std::vector<bool> _own;
    int _sortingOrder = 0;
    std::string _sortingLayerName = "Default";
};

}  // namespace vexa::platform
