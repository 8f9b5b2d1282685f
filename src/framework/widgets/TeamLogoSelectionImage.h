#pragma once

#include "framework/widgets/SelectableImage.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SubtreeReference.h"

#include <optional>

namespace vexa::game
{

// A selectable team-logo choice: the main image is the first layer, with a second layer and a background.
class TeamLogoSelectionImage : public SelectableImage
{
public:
    TeamLogoSelectionImage() = default;
    TeamLogoSelectionImage(const TeamLogoSelectionImage& other);

    void SetLayers(vexa::platform::Image* layer2, vexa::platform::Image* background);

    std::optional<vexa::platform::Sprite> SpriteLayer2() const;
    void SetSpriteLayer2(std::optional<vexa::platform::Sprite> sprite);
    vexa::platform::Color Background() const;
    void SetBackground(const vexa::platform::Color& color);

protected:
    void ResolveParts() override;

private:
    vexa::platform::SubtreeReference<vexa::platform::Image> _imgLayer2;
    vexa::platform::SubtreeReference<vexa::platform::Image> _imgBg;
};

}  // namespace vexa::game
