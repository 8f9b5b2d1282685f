/*
 * Connects the power-up page to the card collection and to the signals that save and activate its
 * deck. Init sets the sort orders, hands the view its asset manager and card pools, and then fills
 * it. Deck changes leave as signals that start server commands; resets, confirmed saves, found
 * cards and equip requests come back through the bindings at the end.
 */
#include "home/garage/PowerUpCollectionPageMediator.h"

#include "data/MainSignals.h"
#include "framework/Scenes.h"
#include "framework/localisation/EnumUtils.h"
#include "home/garage/GarageSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::garage
{
namespace
{
// Ranks by the number of the converted enum, not by the raw value in the row. The card must have
// its v_card row.
int PowerUpRarity(const CollectionCardEntity& card)
{
    return static_cast<int>(EnumUtils::ToCardRarity(card.v_card->rarity));
}
}  // namespace

// Cost sorts upwards, rarity and level downwards: of costs 3 and 5 the 3 comes first, of levels 3
// and 5 the 5. Each comparison is strict, as the standard sort needs, so equal cards are not
// before one another. The cost order needs v_power_up on both cards.
std::vector<PowerUpCollectionPageMediator::Comparison> PowerUpCollectionPageMediator::Comparisons()
{
    return {
        [](const CollectionCardEntity& a, const CollectionCardEntity& b) {
            return a.v_power_up->cost < b.v_power_up->cost;
        },
        [](const CollectionCardEntity& a, const CollectionCardEntity& b) {
            return PowerUpRarity(a) > PowerUpRarity(b);
        },
        [](const CollectionCardEntity& a, const CollectionCardEntity& b) { return a.level > b.level; },
    };
}

std::string PowerUpCollectionPageMediator::GetCollectionType() const
{
    return std::string(CollectionCardTypes::PowerUp);
}

void PowerUpCollectionPageMediator::OnRegister()
{
    CollectionPageMediator::OnRegister();
    // Without a view there is no button to listen to, but the base registration above still
    // stands.
    if (PowerUpCollectionPage* view = View.Get())
        Listen(view->OnStartTraining, [this] { OnStartTraining(); });
}

void PowerUpCollectionPageMediator::Init()
{
    // Set ahead of the view check, so the orders are there even when the rest of the setup is
    // skipped.
    SortComparisons = Comparisons();
    PowerUpCollectionPage* view = View.Get();
    if (view == nullptr) return;
    // Comes before Fill, because it gives the page the pools for its open and locked cards.
    view->InitPage(AssetManager.Get(), CollectionCardsPool.Shared(), LockedCollectionCardsPool.Shared());
    Fill(true);
}

void PowerUpCollectionPageMediator::SaveDeck(std::int32_t preset,
                                             const std::vector<std::uint32_t>& collectionCardIds)
{
    // SaveCardDeckCommand is bound to this signal and does the sending, including holding back a
    // save while another waits.
    if (SaveCardDeckSignal) SaveCardDeckSignal->Dispatch(preset, collectionCardIds);
}

void PowerUpCollectionPageMediator::SetActiveDeck(std::uint32_t deckId)
{
    // Takes the deck row's id, unlike SaveDeck, which names the deck by its preset number.
    if (SetActiveCardDeckSignal) SetActiveCardDeckSignal->Dispatch(deckId);
}

void PowerUpCollectionPageMediator::OnStartTraining()
{
    if (DialogManager)
        DialogManager->Show(
            {.SceneId = Scenes::TrainingTrackSelectorDialog, .ContextView = ContextView.Get()});
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home;
    using garage::PowerUpCollectionPageMediator;
    declare.Mediates<PowerUpCollectionPageMediator, garage::PowerUpCollectionPage>();
    // SaveDeckCommand sends this signal with the preset when the server refuses a save and no
    // later save of that preset is waiting.
    declare.Listens<&PowerUpCollectionPageMediator::OnResetCardDeck, shell::ResetCardDeckSignal>();
    declare.Listens<&PowerUpCollectionPageMediator::OnDeckSaved, garage::CardDeckSavedSignal>();
    declare.Listens<&PowerUpCollectionPageMediator::OnCardFound, FoundCollectionCardsNotificationSignal>();
    declare.Listens<&PowerUpCollectionPageMediator::OnEquipCardSignal, shell::EquipCardSignal>();
}
