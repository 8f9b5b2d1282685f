#pragma once

#include "home/garage/CollectionPageMediator.h"
#include "home/garage/PowerUpCollectionPage.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"

namespace vexa::game::home::garage
{

// The power-up page: sorted by cost, rarity or level; saves and activations of the card deck; the training
// button opens the track choice.
class PowerUpCollectionPageMediator : public CollectionPageMediator<PowerUpCollectionPage, CardDeckEntity>
{
public:
    vexa::platform::Inject<Pool> CollectionCardsPool{this, shell::HomeElement::CollectionCardItem};
    vexa::platform::Inject<shell::SaveCardDeckSignal> SaveCardDeckSignal{this};
    vexa::platform::Inject<shell::SetActiveCardDeckSignal> SetActiveCardDeckSignal{this};

    void OnRegister() override;
    void OnResetCardDeck(std::int32_t preset) { ResetDeck(preset); }

    // Cost, rarity, level: "a before b".
    static std::vector<Comparison> Comparisons();

protected:
    std::string GetCollectionType() const override;
    void Init() override;
    void SaveDeck(std::int32_t preset, const std::vector<std::uint32_t>& collectionCardIds) override;
    void SetActiveDeck(std::uint32_t deckId) override;

private:
    void OnStartTraining();
};

}  // namespace vexa::game::home::garage
