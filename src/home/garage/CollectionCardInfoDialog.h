#pragma once

#include "app/modals/DialogView.h"
#include "data/rows/CardRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/garage/CardStatRows.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace vexa::game::home::garage
{

class BaseCollectionCardItem;

// What the builder of scene 25 hands over.
struct CollectionCardInfoDialogParts
{
    ViewPart<vexa::platform::Text> TxtName;
    ViewPart<vexa::platform::Text> TxtLevel;
    // Receives the card's tile.
    ViewPart<vexa::platform::RectTransform> CollectionCardHolder;
    ViewPart<vexa::platform::Text> TxtRarity;
    ViewPart<vexa::platform::Text> TxtType;
    ViewPart<vexa::platform::Text> TxtDescription;
    ViewPart<vexa::platform::Text> TxtUpgradeCost;
    ViewPart<CardStatRows> StatRows;
    ViewPart<vexa::platform::Text> TxtRarityLabel;
    ViewPart<vexa::platform::Text> TxtTypeLabel;
    ViewPart<vexa::platform::Text> TxtStatsLabel;
    ViewPart<vexa::platform::Button> BtnUpgrade;
    ViewPart<vexa::platform::Text> TxtUpgrade;
    ViewPart<vexa::platform::Button> BtnUnlock;
    ViewPart<vexa::platform::Text> TxtUnlock;
    ViewPart<vexa::platform::Button> BtnEquip;
    ViewPart<vexa::platform::Text> TxtEquip;
    ViewPart<vexa::platform::Image> ImgLocked;
    ViewPart<vexa::platform::RectTransform> Hint;
};

// One power-up or perk card in full (scene 25): its tile, name, level, rarity, type, description and stats
// with the change the next level brings. The player puts the card into the deck, levels it up, or unlocks
// a card not found yet; the upgrade and the unlock button both ask for the level-up.
class CollectionCardInfoDialog : public ViewWithParts<modals::DialogView, CollectionCardInfoDialogParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnEquip;
    vexa::platform::UiEvent<> OnUpgrade;

    // The server's card compensation is active.
    bool BuyLvlUpActive = false;

    void SetData(const std::shared_ptr<CollectionCardEntity>& collectionCard,
                 const vexa::platform::GameObject* cardItem, std::optional<vexa::platform::Sprite> icon,
                 bool isInDeck, bool isFound);
    void CheckIfLocked(const CollectionCardEntity& collectionCard, std::int32_t rewardLevel,
                       const GeneralConfigEntity* config);
    // True while the card is below its maximum level.
    static bool CheckIfMaxLevel(const CollectionCardEntity& collectionCard);
    void ToggleUpgradeCost(bool onOff);
    void ShowHint();

    vexa::platform::Button* UpgradeButton() const { return Parts().BtnUpgrade.Get(); }
    vexa::platform::Button* UnlockButton() const { return Parts().BtnUnlock.Get(); }
    vexa::platform::Button* EquipButton() const { return Parts().BtnEquip.Get(); }
    bool IsLockShown() const { return Parts().ImgLocked->GetGameObject().ActiveSelf(); }
    bool IsCostShown() const { return Parts().TxtUpgradeCost->GetGameObject().ActiveSelf(); }
    bool IsHintShown() const { return Parts().Hint->GetGameObject().ActiveSelf(); }
    BaseCollectionCardItem* Tile() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace vexa::game::home::garage
