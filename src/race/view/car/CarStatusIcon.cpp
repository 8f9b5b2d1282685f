/*
 * Shows one icon image per status id over a car. AddStatus puts the sprite on an image, taken from
 * _icons or copied from the template, and records it in _activeIds; RemoveStatus hides the image
 * and drops the entry. An image is free when no entry of _activeIds points to it, so the map, not
 * the image's active flag, decides reuse. Update turns the whole widget, and the icons with it,
 * while the map has entries.
 */
#include "race/view/car/CarStatusIcon.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace vexa::game::race::view
{
using vexa::platform::GameObject;
using vexa::platform::Image;
using vexa::platform::Tweens;

void CarStatusIcon::Awake()
{
    _activeIds.clear();
    _icons.clear();
    if (!HasParts()) return;
    Parts().ImgBg->SetEnabled(false);
    _icons.emplace_back(Parts().StatusIcon.Get());
}

void CarStatusIcon::Update()
{
    vexa::platform::Camera* camera = _camera.Get();
    if (camera == nullptr)
    {
        _camera = vexa::platform::Camera::Main();
        camera = _camera.Get();
    }
    if (camera == nullptr || _activeIds.empty()) return;
    vexa::platform::Transform& widget = GetTransform();
    const vexa::platform::Transform& view = camera->GetTransform();
    // The target lies along the camera's own view direction from the widget, so the icons stand
    // parallel to the screen instead of turning toward the camera's position.
    widget.LookAt(widget.Position() + view.Forward(), view.Up());
}

Image* CarStatusIcon::FreeImage()
{
    for (const auto& icon : _icons)
    {
        Image* image = icon.Get();
        if (image == nullptr) continue;
        const bool showing = std::any_of(_activeIds.begin(), _activeIds.end(),
                                         [image](const auto& entry) { return entry.second.Get() == image; });
        if (!showing) return image;
    }
    // Each living image is taken here: with statuses 3 and 5 on two images, a third id gets a
    // copy, which joins _icons for later reuse.
    Image* original = Parts().StatusIcon.Get();
    if (original == nullptr) return nullptr;
    GameObject* copy = GameObject::Instantiate(original->GetGameObject(), original->GetGameObject().Parent());
    Image* image = copy->GetComponent<Image>();
    if (image != nullptr) _icons.emplace_back(image);
    return image;
}

void CarStatusIcon::AddStatus(std::int32_t statusId, std::optional<vexa::platform::Sprite> statusIcon)
{
    Image* image = ImageOf(statusId);
    if (image == nullptr) image = FreeImage();
    if (image == nullptr) return;
    image->GetGameObject().SetActive(true);
    image->SetSprite(std::move(statusIcon));
    _activeIds[statusId] = image;

    GameObject& widget = GetGameObject();
    vexa::platform::Vector3 position = widget.GetTransform().LocalPosition();
    // Just the height is replaced. The move runs on the widget, so icons already up move along
    // with the new one.
    position.y = PopStartY;
    widget.GetTransform().SetLocalPosition(position);
    Tweens::MoveLocalY(widget, 0.0f, PopSeconds)
        .SetEase(vexa::platform::Ease::Punch)
        .SetOvershoot(PopOvershoot);
    Parts().ImgBg->SetEnabled(true);
}

void CarStatusIcon::RemoveStatus(std::int32_t statusId)
{
    const auto found = _activeIds.find(statusId);
    if (found == _activeIds.end()) return;
    if (Image* image = found->second.Get()) image->GetGameObject().SetActive(false);
    _activeIds.erase(found);
    // The background stays until the last status goes: with 3 and 5 shown, removing 3 leaves it
    // on.
    Parts().ImgBg->SetEnabled(!_activeIds.empty());
}

Image* CarStatusIcon::ImageOf(std::int32_t statusId) const
{
    const auto found = _activeIds.find(statusId);
    return found != _activeIds.end() ? found->second.Get() : nullptr;
}

void CarStatusIcon::OnDestroy() { Tweens::Cancel(GetGameObject()); }

}  // namespace vexa::game::race::view
