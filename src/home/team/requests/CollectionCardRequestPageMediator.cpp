/*
 * Fills the request pages for power-ups and perks and turns a chosen card into a request.
 * OnRegister reads the team configuration and the member row, takes the tile pool and card list
 * from the derived mediator, and hands them to the view before listening for a selection. The
 * derived mediators differ in pool, card type and rarity rule; their static Eligible works on
 * plain rows, so the rule itself needs no injected model.
 */
#include "home/team/requests/CollectionCardRequestPageMediator.h"

#include "data/rows/CardRows.h"
#include "data/rows/TeamRows.h"
#include "framework/localisation/EnumUtils.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{
namespace
{
// Keeps the order of the input and shares its rows. A card of level 0 counts as not found and
// drops out before its rarity reaches allowed.
template <typename TAllowed>
std::vector<std::shared_ptr<CollectionCardEntity>> Filter(
    const std::vector<std::shared_ptr<CollectionCardEntity>>& cards, std::string_view type, TAllowed allowed)
{
    std::vector<std::shared_ptr<CollectionCardEntity>> eligible;
    for (const auto& card : cards)
        if (card != nullptr && card->type == type && card->level > 0 &&
            allowed(EnumUtils::ToCardRarity(card->v_card->rarity)))
            eligible.push_back(card);
    return eligible;
}
}  // namespace

template <typename TView>
void CollectionCardRequestPageMediator<TView>::OnRegister()
{
    ScreenMediator<TView>::OnRegister();
    TView* view = this->View.Get();
    if (view == nullptr) return;
    const auto config = RowOf<TeamConfigEntity>(GameDataModel);
    const auto member = RowOf<TeamMemberEntity>(TeamModel);
    const CardRequestAmountEntity amounts =
        config != nullptr ? *config->card_request_amount : CardRequestAmountEntity();
    // The member row may be missing, and both overrides then leave out the restricted rarities.
    // The raw pointer is borrowed for this call while member keeps the row alive.
    view->SetData(amounts.reward_level, amounts.common, amounts.rare, GetCollectionCards(member.get()),
                  TilePool(), AssetManager.Get());
    this->Listen(view->OnCardSelect, [this](std::uint32_t id) { OnCardSelect(id); });
}

template <typename TView>
void CollectionCardRequestPageMediator<TView>::OnCardSelect(std::uint32_t collectionCardId)
{
    // The view reports the id of the collection card row, while the signal carries the card's own
    // id: row 7 holding card 31 dispatches 31. An id without a row leaves the dialog open.
    const auto card = RowOf<CollectionCardEntity>(AccountModel, collectionCardId);
    TView* view = this->View.Get();
    if (card == nullptr || view == nullptr) return;
    if (RequestCardSignal) RequestCardSignal->Dispatch(card->v_card->id);
    if (DialogManager) DialogManager->CloseDialogOf(view->GetGameObject(), ModalResult{}, false);
}

std::vector<std::shared_ptr<CollectionCardEntity>> PowerUpCollectionCardRequestPageMediator::Eligible(
    const std::vector<std::shared_ptr<CollectionCardEntity>>& cards, bool requestEpic)
{
    // Only epic depends on requestEpic here; a legendary power-up passes either way, unlike a
    // legendary perk.
    return Filter(cards, "power_up",
                  [requestEpic](CardRarity rarity) { return requestEpic || rarity != CardRarity::Epic; });
}

std::vector<std::shared_ptr<CollectionCardEntity>>
PowerUpCollectionCardRequestPageMediator::GetCollectionCards(const TeamMemberEntity* teamMemberEntity) const
{
    return Eligible(RowsOf<CollectionCardEntity>(AccountModel),
                    teamMemberEntity != nullptr && teamMemberEntity->request_epic);
}

std::vector<std::shared_ptr<CollectionCardEntity>> PerkCollectionCardRequestPageMediator::Eligible(
    const std::vector<std::shared_ptr<CollectionCardEntity>>& cards, bool requestEpic)
{
    return Filter(cards, "perk", [requestEpic](CardRarity rarity) {
        return requestEpic || (rarity != CardRarity::Epic && rarity != CardRarity::Legendary);
    });
}

std::vector<std::shared_ptr<CollectionCardEntity>> PerkCollectionCardRequestPageMediator::GetCollectionCards(
    const TeamMemberEntity* teamMemberEntity) const
{
    return Eligible(RowsOf<CollectionCardEntity>(AccountModel),
                    teamMemberEntity != nullptr && teamMemberEntity->request_epic);
}

// The template's bodies are in this .cpp, so a further page type needs its own line here to link.
template class CollectionCardRequestPageMediator<PowerUpCollectionCardRequestPage>;
template class CollectionCardRequestPageMediator<PerkCollectionCardRequestPage>;

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<PowerUpCollectionCardRequestPageMediator, PowerUpCollectionCardRequestPage>();
    declare.Mediates<PerkCollectionCardRequestPageMediator, PerkCollectionCardRequestPage>();
}
