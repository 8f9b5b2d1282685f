#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/garage/BaseCollectionCardItem.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vexa::game::home::garage
{

// What the builder of the template "CarCollectionCardItem" hands over.
struct CarCollectionCardCardItemParts
{
    ViewPart<vexa::platform::Image> Icon;
    ViewPart<vexa::platform::Text> TxtTitle;
    ViewPart<vexa::platform::Image> ImgFooter;
    ViewPart<vexa::platform::Image> ImgFrame;
    ViewPart<vexa::platform::Image> ImgProgress;
    ViewPart<vexa::platform::Image> ImgRarity;
    ViewPart<vexa::platform::Text> TxtProgress;
    ViewPart<vexa::platform::Text> TxtUpgradeCost;
};

// The garage's tile of a car, engine or hull card; it knows the camera of the garage's car viewer, which
// the car card dialog follows.
class CarCollectionCardCardItem : public ViewWithParts<BaseCollectionCardItem, CarCollectionCardCardItemParts>
{
public:
    using ViewWithParts::ViewWithParts;

    void SetData(std::shared_ptr<CollectionCardEntity> collectionCard,
                 std::optional<vexa::platform::Sprite> icon, bool isInDeck) override;
    void UpdateData(std::shared_ptr<CollectionCardEntity> collectionCard);
    void UpdateLocalization() override;
    void Select(bool isSelected);
    void SetRenderCam(vexa::platform::Camera* renderCam) { _renderObject = renderCam; }

    vexa::platform::Handle<vexa::platform::Camera> RenderObject() const { return _renderObject; }
    bool IsSelected() const { return _isSelected; }

protected:
    vexa::platform::Image* IconImage() const override { return HasParts() ? Parts().Icon.Get() : nullptr; }
    vexa::platform::Text* TitleText() const override { return HasParts() ? Parts().TxtTitle.Get() : nullptr; }

private:
    vexa::platform::Handle<vexa::platform::Camera> _renderObject;
    bool _isSelected = false;
};

}  // namespace vexa::game::home::garage
