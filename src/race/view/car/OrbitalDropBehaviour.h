#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/Object.h"
#include "platform/render/LineRenderer.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenRecord.h"
#include "platform/ui/Sprite.h"
#include "race/view/car/OrbitalDropIcon.h"
#include "race/view/car/PowerUpBehaviour.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace vexa::game::race::view
{

// What the orbital drop's template hands over.
struct OrbitalDropBehaviourParts
{
    // The first icon; further ones are copies of it under the same parent.
    ViewPart<OrbitalDropIcon> Icon;
    // The beam that marks the car a drop falls on.
    ViewPart<vexa::platform::LineRenderer> LineRenderer;
};

// Power-ups dropped from orbit onto a car: each drop shows its icon 0.2 s after it is announced and lets it
// fall until the drop lands, while the beam pulses once. A drop lands and disappears on its own; one that
// ends earlier blows up in mid-fall. Several drops fall at once, each on an icon of its own.
class OrbitalDropBehaviour : public ViewWithParts<PowerUpBehaviour, OrbitalDropBehaviourParts>
{
public:
    // Between the announcement and the icon.
    static constexpr float IconDelaySeconds = 0.2f;
    // Where an icon lands, in local height.
    static constexpr float LandingY = 0.1f;

    using PowerUpBehaviour::Play;
    using PowerUpBehaviour::Stop;
    using ViewWithParts::ViewWithParts;

    // Drop `id` lands `delay` seconds from now, showing `icon`. The car view has activated the object.
    void Play(std::int32_t id, float delay, std::optional<vexa::platform::Sprite> icon);
    // Ends drop `id`: landed (hidden) or, with `explode`, blown up where it is. Unknown ids are ignored.
    void Stop(std::int32_t id, bool explode);
    // Ends every tween on the behaviour's object and takes the beam away.
    void CancelTween();
    void Explode(OrbitalDropIcon& icon);

    // The icons made so far, the template's first.
    const std::vector<vexa::platform::Handle<OrbitalDropIcon>>& Icons() const { return _statusIcons; }

    float _widthMultiplier = 4.0f;
    float _pulseDuration = 1.0f;
    // Before the beam pulses.
    float _delay = 0.0f;
    float _startY = 178.0f;
    vexa::platform::Ease _fallEaseType = vexa::platform::Ease::InQuart;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowIcon(std::int32_t id, float delay, std::optional<vexa::platform::Sprite> icon);
    // The first icon that shows no drop, else a new copy of the template.
    OrbitalDropIcon* FreeIcon();

    std::map<std::int32_t, vexa::platform::Handle<OrbitalDropIcon>> _activeIds;
    std::vector<vexa::platform::Handle<OrbitalDropIcon>> _statusIcons;
    std::vector<vexa::platform::TweenId> _delayTweenIds;
};

}  // namespace vexa::game::race::view
