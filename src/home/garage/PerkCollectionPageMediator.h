#pragma once

#include "home/garage/CollectionPageMediator.h"
#include "home/garage/PerkCollectionPage.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"

namespace vexa::game::home::garage
{

// The perk page: sorted by rarity or level; saves and activations of the perk deck; a bought slot redraws
// the deck from the row the purchase brought.
class PerkCollectionPageMediator : public CollectionPageMediator<PerkCollectionPage, PerkDeckEntity>
{
public:
    vexa::platform::Inject<Pool> CollectionCardsPool{this, shell::HomeElement::PerkCollectionCardItem};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<shell::SavePerkDeckSignal> SavePerkDeckSignal{this};
    vexa::platform::Inject<shell::SetActivePerkDeckSignal> SetActivePerkDeckSignal{this};

    void OnResetPerkDeck(std::int32_t preset) { ResetDeck(preset); }
    void OnPerkDeckSlotPurchased() { Fill(true); }

    // Rarity, level: "a before b".
    static std::vector<Comparison> Comparisons();

protected:
    std::string GetCollectionType() const override;
    void Init() override;
    void SaveDeck(std::int32_t preset, const std::vector<std::uint32_t>& collectionCardIds) override;
    void SetActiveDeck(std::uint32_t deckId) override;
};

}  // namespace vexa::game::home::garage
