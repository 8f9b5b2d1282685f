#pragma once

#include "framework/views/UiBehaviour.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <optional>

namespace vexa::game::race::view
{

// What an orbital-drop icon's template hands over.
struct OrbitalDropIconParts
{
    ViewPart<vexa::platform::Image> ImgBg;
    ViewPart<vexa::platform::Image> StatusIcon;
    ViewPart<vexa::platform::ParticleSystem> Explosion;
    // The object that is shown and turned to face the camera.
    ViewPart<vexa::platform::GameObject> Visual;
};

// One falling icon of an orbital drop, showing the dropped power-up and facing the camera while it shows
// a drop; it can blow up in mid-fall.
class OrbitalDropIcon : public ViewWithParts<UiBehaviour, OrbitalDropIconParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // No drop shown, background off.
    void Init();
    void AddStatus(std::int32_t statusId, std::optional<vexa::platform::Sprite> icon);
    void RemoveStatus(std::int32_t statusId);
    void Explode();
    void ActivateObject(bool active);

    // The drop it shows; 0 for none.
    std::int32_t ActiveId() const { return _activeId; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    vexa::platform::Handle<vexa::platform::Camera> _camera;
    std::int32_t _activeId = 0;
};

}  // namespace vexa::game::race::view
