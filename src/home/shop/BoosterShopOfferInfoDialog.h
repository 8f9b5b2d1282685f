/*
 * Declares the view of the running booster dialog, which adds no state of its own beyond its parts
 * and one event. Its mediator calls SetData once, then UpdateOfferTimer on each tick, and closes
 * the dialog on OnOk.
 */
#pragma once

#include "app/modals/DialogView.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/ShopRows.h"
#include "framework/localisation/DateTime.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <optional>
#include <string>

namespace vexa::game::home::shop
{

// What the builder of dialog 53 hands over.
struct BoosterShopOfferInfoDialogParts
{
    ViewPart<vexa::platform::Image> ImgIcon;
    ViewPart<vexa::platform::Text> TxtInfoFirst;
    ViewPart<vexa::platform::Text> TxtInfoSecond;
    ViewPart<vexa::platform::Text> TxtBoosterInfo;
    ViewPart<vexa::platform::Text> TxtBoosterTimeLabel;
    // Stays as built until the first UpdateOfferTimer call; SetData leaves it alone.
    ViewPart<vexa::platform::Text> TxtBoosterTime;
    ViewPart<vexa::platform::Text> TxtButton;
    ViewPart<vexa::platform::Button> BtnOk;
};

// What a running booster does and how long it still runs (scene 53).
class BoosterShopOfferInfoDialog : public ViewWithParts<modals::DialogView, BoosterShopOfferInfoDialogParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // Carries the tap only; this view leaves the closing to its listener.
    vexa::platform::UiEvent<> OnOk;

    void SetData(const BoostEntity& boost, std::optional<vexa::platform::Sprite> icon,
                 const GeneralConfigEntity* config);
    // Takes the time still left, not the end time.
    void UpdateOfferTimer(TimeSpan remaining);

    // Reads back the text on screen, not the booster's data.
    std::string InfoText() const { return Parts().TxtBoosterInfo->GetText(); }
    std::string TimeText() const { return Parts().TxtBoosterTime->GetText(); }
    vexa::platform::Button* OkButton() const { return Parts().BtnOk.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace vexa::game::home::shop
