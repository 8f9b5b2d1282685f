/*
 * Declares the dialog view that offers a card's level-up for antimatter and reports the player's
 * choice through two events. The mediator calls SetLocalization() first and then SetData() with
 * the card, the server config and the soft balance. When OnUpgrade fires, it reads CollectionCard
 * and Price back from the view to decide between buying and the shortfall dialog.
 */
#pragma once

#include "app/modals/DialogView.h"
#include "data/rows/CardRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/garage/LevelUpDecision.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace vexa::game::home::garage
{

// What the builder of scene 68 hands over.
struct CollectionCardBuyLevelUpDialogParts
{
    ViewPart<vexa::platform::RectTransform> CollectionCardHolder;
    ViewPart<vexa::platform::Text> TxtUnlockCompensation;
    ViewPart<vexa::platform::Text> TxtCopiesCompensation;
    ViewPart<vexa::platform::Text> TxtCreditsCompensation;
    ViewPart<vexa::platform::Text> TxtCostMissingCardsLabel;
    ViewPart<vexa::platform::Text> TxtCostMissingCardsValue;
    ViewPart<vexa::platform::Text> TxtCostMissingCreditsLabel;
    ViewPart<vexa::platform::Text> TxtCostMissingCreditsValue;
    ViewPart<vexa::platform::Text> TxtCostCreditsLabel;
    ViewPart<vexa::platform::Text> TxtCostCreditsValue;
    ViewPart<vexa::platform::Button> BtnUpgrade;
    ViewPart<vexa::platform::Text> TxtBtnUpgrade;
    ViewPart<vexa::platform::Text> TxtCostButton;
    ViewPart<vexa::platform::Button> BtnCancel;
    ViewPart<vexa::platform::Text> TxtBtnCancel;
};

// The purchase of a card's missing copies, and of the missing credits with them, with antimatter
// (scene 68); for a card not found yet, its unlock.
class CollectionCardBuyLevelUpDialog
    : public ViewWithParts<modals::DialogView, CollectionCardBuyLevelUpDialogParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // Answered by the mediator with the purchase or the shortfall dialog; OnCancel only closes
    // this dialog.
    vexa::platform::UiEvent<> OnUpgrade;
    vexa::platform::UiEvent<> OnCancel;

    // Starts empty, and the mediator ignores an upgrade press while it is.
    std::shared_ptr<CollectionCardEntity> CollectionCard;
    // The mediator checks Payable first, then compares Total() with the hard balance.
    BuyLevelUpPrice Price;

    // The config is taken by reference, so a caller without a config row must skip the call; a
    // missing bank row is passed as a soft balance of 0.
    void SetData(const std::shared_ptr<CollectionCardEntity>& collectionCardEntity,
                 const GeneralConfigEntity& config, std::int32_t soft,
                 const vexa::platform::GameObject* cardItem, std::optional<vexa::platform::Sprite> icon);
    void SetLocalization();

    // These getters read Parts() without asking HasParts(), so use them only once the builder has
    // handed the parts over.
    vexa::platform::Button* UpgradeButton() const { return Parts().BtnUpgrade.Get(); }
    vexa::platform::Button* CancelButton() const { return Parts().BtnCancel.Get(); }
    std::string ButtonPriceText() const { return Parts().TxtCostButton->GetText(); }
    std::string UpgradeButtonText() const { return Parts().TxtBtnUpgrade->GetText(); }

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::garage
