/*
 * Holds the parts of one falling icon and the id of its drop. AddStatus and RemoveStatus switch
 * picture, background and id together, while ActivateObject shows or hides the visual separately,
 * so an explosion can play after the status is gone. Since 0 marks a free icon, drop ids have to
 * be non-zero.
 */
#include "race/view/car/OrbitalDropIcon.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::race::view
{

void OrbitalDropIcon::Awake()
{
    if (HasParts()) Init();
}

// OrbitalDropBehaviour also calls this on each new copy, because the original shows a drop at that
// moment and the copy must start free.
void OrbitalDropIcon::Init()
{
    Parts().ImgBg->SetEnabled(false);
    _activeId = 0;
}

void OrbitalDropIcon::Update()
{
    // The camera is found once; the icon starts facing it from the frame after.
    vexa::platform::Camera* camera = _camera.Get();
    if (camera == nullptr)
    {
        _camera = vexa::platform::Camera::Main();
        return;
    }
    // RemoveStatus zeroes the id, so an exploding icon no longer turns.
    if (_activeId == 0 || !HasParts()) return;
    vexa::platform::Transform& visual = Parts().Visual->GetTransform();
    const vexa::platform::Transform& view = camera->GetTransform();
    visual.LookAt(visual.Position() + view.Forward(), view.Up());
}

void OrbitalDropIcon::AddStatus(std::int32_t statusId, std::optional<vexa::platform::Sprite> icon)
{
    vexa::platform::Image& image = *Parts().StatusIcon;
    image.GetGameObject().SetActive(true);
    image.SetSprite(std::move(icon));
    _activeId = statusId;
    Parts().ImgBg->SetEnabled(true);
}

void OrbitalDropIcon::RemoveStatus(std::int32_t)
{
    Parts().StatusIcon->GetGameObject().SetActive(false);
    _activeId = 0;
    Parts().ImgBg->SetEnabled(false);
}

void OrbitalDropIcon::Explode() { Parts().Explosion->Play(); }

void OrbitalDropIcon::ActivateObject(bool active) { Parts().Visual->SetActive(active); }

void OrbitalDropIcon::OnDestroy() { vexa::platform::Tweens::Cancel(GetGameObject()); }

}  // namespace vexa::game::race::view
