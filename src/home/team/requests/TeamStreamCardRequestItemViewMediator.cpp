/*
 * Connects one card request in the team stream to the player's rows and to the donation signal.
 * Fill subscribes to the view's events once and hands the row to Apply, which passes it to the
 * view and then lets an own request or a running cooldown overrule the buttons. The daily limit
 * check is raised from within SetData, so it runs before those two. Row updates and the end of the
 * countdown go through Apply again, and a tap ends in Donate, which either dispatches or explains.
 */
#include "home/team/requests/TeamStreamCardRequestItemViewMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/TeamRows.h"
#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/garage/CardAssets.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

std::int32_t TeamStreamCardRequestItemViewMediator::RewardLevel() const
{
    const auto progression = RowOf<ProgressionEntity>(AccountModel);
    // Without a progression row the level is 0, and the limits are then looked up for level 0.
    return progression != nullptr ? progression->reward_level : 0;
}

std::uint32_t TeamStreamCardRequestItemViewMediator::UserId() const
{
    const auto user = RowOf<UserEntity>(AccountModel);
    return user != nullptr ? user->id : 0;
}

void TeamStreamCardRequestItemViewMediator::Fill(TeamStreamCardRequestItemView& view)
{
    const auto request = RowAs<TeamStreamCardRequestEntity>();
    if (request == nullptr) return;
    if (!_listensToView)
    {
        // Fill can run again for the same item, and a second subscription would make one tap
        // donate twice. The subscriptions come before Apply because SetData raises
        // CheckDailyDonations during that call.
        _listensToView = true;
        Listen(view.OnDonate, [this] { Donate(1); });
        // The amount -1 stands for as many copies as allowed and is passed on unchanged in the
        // signal.
        Listen(view.OnDonateMax, [this] { Donate(-1); });
        Listen(view.CheckDailyDonations, &TeamStreamCardRequestItemViewMediator::CheckDailyDonations);
    }
    Apply(request);
}

void TeamStreamCardRequestItemViewMediator::Apply(const std::shared_ptr<TeamStreamCardRequestEntity>& request)
{
    TeamStreamCardRequestItemView* view = View.Get();
    if (view == nullptr || request == nullptr) return;
    const auto copy = DonationRules::PlayerCopy(RowsOf<CollectionCardEntity>(AccountModel), *request);
    const std::int32_t maxPerDonor = DonationRules::PerDonorMaximum(
        RowsOf<CardDonateAmountEntity>(GameDataModel), RewardLevel(), request->v_card->rarity);
    // The old countdown must stop first. Its ticks would keep writing to the donated counter, and
    // a new id in _timerId would leave the old timer out of StopCountdown's reach.
    StopCountdown();
    view->SetData(request, UserId(), copy, maxPerDonor,
                  garage::CardAssets::Sprite(AssetManager.Get(), copy.get(), AssetSize::L, true));
    // An own request is settled here, before the cooldown, so it never starts a countdown.
    if (request->user->id == UserId())
    {
        view->Disable();
        return;
    }
    const auto member = RowOf<TeamMemberEntity>(TeamModel);
    // The cooldown counts only while its end lies strictly after the server time: an end equal to
    // the current time is already over. Without a member row or a server clock the button state
    // left by SetData stands.
    if (member == nullptr || !ServerModel || !(member->NextCardDonationDateTime > ServerModel->GetTime()))
        return;
    // This has to follow SetData, whose daily limit check may just have enabled the buttons.
    view->Disable();
    if (!TimerManager) return;
    // At its end the request is judged anew: only what allows a donation enables the buttons.
    _timerId = TimerManager->AddTimer(member->NextCardDonationDateTime,
                                      WhileAlive(this,
                                                 [this](TimeSpan left) {
                                                     // The view is looked up at each tick instead of
                                                     // being captured, so a tick without a view does
                                                     // nothing.
                                                     if (TeamStreamCardRequestItemView* item = View.Get())
                                                         item->UpdateDonationLockTimer(left);
                                                 }),
                                      WhileAlive(this, [this] {
                                          // The timer has run out, so its id is forgotten before
                                          // Apply; otherwise StopCountdown would try to remove a
                                          // finished timer.
                                          _timerId = 0;
                                          if (TeamStreamCardRequestItemView* item = View.Get())
                                              Apply(item->CardRequest);
                                      }));
}

void TeamStreamCardRequestItemViewMediator::CheckDailyDonations()
{
    TeamStreamCardRequestItemView* view = View.Get();
    if (view == nullptr) return;
    const auto member = RowOf<TeamMemberEntity>(TeamModel);
    const std::int32_t limit =
        DonationRules::DailyLimit(RowOf<TeamConfigEntity>(GameDataModel).get(), RewardLevel());
    // The comparison is strict: with a limit of 20, a player with 19 donations may still give, one
    // with 20 may not. A missing member row takes the same path as a reached limit.
    if (member != nullptr && member->daily_donations < limit)
    {
        view->Enable();
        return;
    }
    view->Disable();
    // The signal comes back to this mediator type through OnDonationLimitReached, which is how the
    // other items learn of the limit.
    if (TeamStreamDonationLimitReachedSignal) TeamStreamDonationLimitReachedSignal->Dispatch();
}

void TeamStreamCardRequestItemViewMediator::OnDonationLimitReached()
{
    if (TeamStreamCardRequestItemView* view = View.Get()) view->Disable();
}

// Collects the facts for ReasonKey from the current rows at the moment of the tap, so the reason
// can differ from what held when the item was filled. Without a view or a request the situation
// keeps its defaults.
DonationRules::Situation TeamStreamCardRequestItemViewMediator::SituationNow() const
{
    DonationRules::Situation situation;
    const TeamStreamCardRequestItemView* view = View.Get();
    if (view == nullptr || view->CardRequest == nullptr) return situation;
    const auto member = RowOf<TeamMemberEntity>(TeamModel);
    situation.CoolDown =
        member != nullptr && ServerModel && member->NextCardDonationDateTime > ServerModel->GetTime();
    situation.OwnRequest = view->CardRequest->user->id == UserId();
    situation.Donated = view->Donated();
    situation.PerDonorMaximum = DonationRules::PerDonorMaximum(
        RowsOf<CardDonateAmountEntity>(GameDataModel), RewardLevel(), view->CardRequest->v_card->rarity);
    situation.DailyDonations = member != nullptr ? member->daily_donations : 0;
    situation.DailyLimit =
        DonationRules::DailyLimit(RowOf<TeamConfigEntity>(GameDataModel).get(), RewardLevel());
    situation.HasCopy = view->CollectionCard != nullptr;
    // The amount is read only when there is a copy; a player without the card holds 0.
    situation.CopiesHeld = situation.HasCopy ? view->CollectionCard->amount : 0;
    return situation;
}

void TeamStreamCardRequestItemViewMediator::Donate(std::int32_t amount)
{
    const TeamStreamCardRequestItemView* view = View.Get();
    if (view == nullptr || view->CardRequest == nullptr) return;
    // The buttons take taps even when they look disabled, so this flag decides between a donation
    // and an explanation.
    if (view->ButtonsInteractable)
    {
        if (DonateCardSignal) DonateCardSignal->Dispatch(view->CardRequest->id, amount);
        return;
    }
    const std::string_view reason = DonationRules::ReasonKey(SituationNow());
    // An empty key means there is no reason to tell, and the tap then passes silently.
    if (!reason.empty() && ShowFloatingInfoSignal)
        ShowFloatingInfoSignal->Dispatch(Translator::GetTranslation(reason));
}

void TeamStreamCardRequestItemViewMediator::OnRowUpdated(const std::shared_ptr<TeamStreamEntity>& row)
{
    const TeamStreamCardRequestItemView* view = View.Get();
    const auto request = std::dynamic_pointer_cast<TeamStreamCardRequestEntity>(row);
    // The signal carries stream rows of any kind, so the cast drops other kinds and the id drops
    // other requests. When request 8 changes, an item showing request 7 returns here.
    if (view == nullptr || request == nullptr || view->CardRequest == nullptr ||
        request->id != view->CardRequest->id)
        return;
    Apply(request);
}

void TeamStreamCardRequestItemViewMediator::OnCollectionCardChanged(
    const std::shared_ptr<CollectionCardEntity>& card)
{
    TeamStreamCardRequestItemView* view = View.Get();
    if (view == nullptr || card == nullptr || view->CollectionCard == nullptr ||
        view->CollectionCard->id != card->id)
        return;
    // The row is swapped for the new one and the texts are redrawn from it; the button state and a
    // running countdown stay as they are.
    view->CollectionCard = card;
    view->UpdateLocalization();
}

void TeamStreamCardRequestItemViewMediator::UpdateLocalization()
{
    if (TeamStreamCardRequestItemView* view = View.Get()) view->UpdateLocalization();
}

void TeamStreamCardRequestItemViewMediator::StopCountdown()
{
    // An id of 0 means no countdown, so this can be called at any time and more than once.
    if (_timerId != 0 && TimerManager) TimerManager->Remove(_timerId);
    _timerId = 0;
}

void TeamStreamCardRequestItemViewMediator::OnRemove()
{
    StopCountdown();
    // A later Fill on this mediator then subscribes to the view again.
    _listensToView = false;
    TeamStreamItemViewMediator::OnRemove();
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::team;
    declare.Mediates<TeamStreamCardRequestItemViewMediator, TeamStreamCardRequestItemView>();
    declare.Listens<&TeamStreamCardRequestItemViewMediator::OnRowUpdated, TeamStreamItemUpdatedSignal>();
    declare.Listens<&TeamStreamCardRequestItemViewMediator::OnCollectionCardChanged,
                    CollectionCardNotificationSignal>();
    declare.Listens<&TeamStreamCardRequestItemViewMediator::OnDonationLimitReached,
                    TeamStreamDonationLimitReachedSignal>();
}
