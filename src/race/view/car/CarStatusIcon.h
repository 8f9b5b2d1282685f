#pragma once

#include "framework/views/UiBehaviour.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace vexa::game::race::view
{

// What the status icon's template hands over.
struct CarStatusIconParts
{
    ViewPart<vexa::platform::Image> ImgBg;
    // The first icon image; further ones are copies of it under the same parent.
    ViewPart<vexa::platform::Image> StatusIcon;
};

// The icons that hover over a car while certain effects are on it, one image per status, facing the
// camera. A freed image is taken again by the next status.
class CarStatusIcon : public ViewWithParts<UiBehaviour, CarStatusIconParts>
{
public:
    static constexpr float PopStartY = 12.0f;
    static constexpr float PopSeconds = 0.5f;
    static constexpr float PopOvershoot = 4.0f;

    using ViewWithParts::ViewWithParts;

    // A status already shown only changes its sprite.
    void AddStatus(std::int32_t statusId, std::optional<vexa::platform::Sprite> statusIcon);
    // A status that is not shown is ignored.
    void RemoveStatus(std::int32_t statusId);

    // The image showing `statusId`, or null.
    vexa::platform::Image* ImageOf(std::int32_t statusId) const;
    // Every icon image made so far, the template's first.
    const std::vector<vexa::platform::Handle<vexa::platform::Image>>& Icons() const { return _icons; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    vexa::platform::Image* FreeImage();

    vexa::platform::Handle<vexa::platform::Camera> _camera;
    std::map<std::int32_t, vexa::platform::Handle<vexa::platform::Image>> _activeIds;
    std::vector<vexa::platform::Handle<vexa::platform::Image>> _icons;
};

}  // namespace vexa::game::race::view
