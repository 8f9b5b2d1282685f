#pragma once

#include "framework/views/UiBehaviour.h"
#include "platform/ioc/Signal.h"
#include "platform/math/Color.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SubtreeReference.h"

#include <optional>

namespace vexa::game
{

// An image with a selection highlight that reports every tap, whatever its raycast setting.
class SelectableImage : public UiBehaviour, public vexa::platform::IPointerClickHandler
{
public:
    SelectableImage() = default;
    // A copy has a signal of its own, with no listeners.
    SelectableImage(const SelectableImage& other);

    vexa::platform::Signal<> OnClick;

    // The main and the highlight image as the scene sets them; call before the object awakes.
    void SetImages(vexa::platform::Image* main, vexa::platform::Image* selection);

    vexa::platform::Color GetColor() const;
    void SetColor(const vexa::platform::Color& color);
    std::optional<vexa::platform::Sprite> GetSprite() const;
    void SetSprite(std::optional<vexa::platform::Sprite> sprite);

    void Select(bool selected);
    bool IsSelected() const;

    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

protected:
    void Awake() override;
    // Finds the other parts of a copied widget again; subclasses resolve theirs here.
    virtual void ResolveParts();

private:
    vexa::platform::SubtreeReference<vexa::platform::Image> _imgMain;
    vexa::platform::SubtreeReference<vexa::platform::Image> _imgSelection;
};

}  // namespace vexa::game
