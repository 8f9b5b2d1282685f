/*
 * Connects the perk page to the stored rows and to the signals that save and activate decks. Init
 * sets the sort orders and hands the page its assets, pools and configuration before the first
 * Fill, which needs them. The declarations at the end route deck, card and purchase signals to
 * handlers, several of which come from the base mediator.
 */
#include "home/garage/PerkCollectionPageMediator.h"

#include "data/MainSignals.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/localisation/EnumUtils.h"
#include "home/garage/GarageSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::garage
{
namespace
{
// Needs a card whose `v_card` is set. The numeric value of the rarity serves as its rank.
int Rarity(const CollectionCardEntity& card)
{
    return static_cast<int>(EnumUtils::ToCardRarity(card.v_card->rarity));
}
}  // namespace

std::vector<PerkCollectionPageMediator::Comparison> PerkCollectionPageMediator::Comparisons()
{
    // The positions must match GetLocaKeyForSortIndex of the page: 0 is rarity, 1 is level. The
    // strict comparison puts higher values first and ranks equal cards neither way, as standard
    // sorting requires.
    return {
        [](const CollectionCardEntity& a, const CollectionCardEntity& b) { return Rarity(a) > Rarity(b); },
        [](const CollectionCardEntity& a, const CollectionCardEntity& b) { return a.level > b.level; },
    };
}

std::string PerkCollectionPageMediator::GetCollectionType() const
{
    return std::string(CollectionCardTypes::Perk);
}

void PerkCollectionPageMediator::Init()
{
    SortComparisons = Comparisons();
    PerkCollectionPage* view = View.Get();
    if (view == nullptr) return;
    // Comes before Fill, since the slot levels are derived from the configuration in this call.
    view->InitPage(AssetManager.Get(), CollectionCardsPool.Shared(), LockedCollectionCardsPool.Shared(),
                   RowOf<GeneralConfigEntity>(GameDataModel));
    Fill(true);
}

void PerkCollectionPageMediator::SaveDeck(std::int32_t preset,
                                          const std::vector<std::uint32_t>& collectionCardIds)
{
    if (SavePerkDeckSignal) SavePerkDeckSignal->Dispatch(preset, collectionCardIds);
}

void PerkCollectionPageMediator::SetActiveDeck(std::uint32_t deckId)
{
    if (SetActivePerkDeckSignal) SetActivePerkDeckSignal->Dispatch(deckId);
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home;
    using garage::PerkCollectionPageMediator;
    declare.Mediates<PerkCollectionPageMediator, garage::PerkCollectionPage>();
    declare.Listens<&PerkCollectionPageMediator::OnResetPerkDeck, shell::ResetPerkDeckSignal>();
    declare
        .Listens<&PerkCollectionPageMediator::OnPerkDeckSlotPurchased, shell::PerkDeckSlotPurchasedSignal>();
    declare.Listens<&PerkCollectionPageMediator::OnDeckSaved, garage::PerkDeckSavedSignal>();
    declare.Listens<&PerkCollectionPageMediator::OnCardFound, FoundCollectionCardsNotificationSignal>();
    declare.Listens<&PerkCollectionPageMediator::OnEquipCardSignal, shell::EquipCardSignal>();
}
