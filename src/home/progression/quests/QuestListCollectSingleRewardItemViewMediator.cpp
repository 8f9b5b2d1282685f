/*
 * Adds the variants' behaviour to the shared mediator: the invite button sends its signal, the
 * onboarding marker follows the tutorial row, and the power-up name is looked up before the texts
 * are made. The declarations at the end pair the four item views with their mediators.
 */
#include "home/progression/quests/QuestListCollectSingleRewardItemViewMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/stores/ModelUtils.h"
#include "framework/NLog.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

void QuestListInviteFriendItemViewMediator::OnRegister()
{
    // The base call connects the collect button; without it only the invite button would respond.
    QuestListCollectSingleRewardItemViewMediator::OnRegister();
    if (QuestListInviteFriendItemView* view = View.Get())
        Listen(view->OnInviteFriend, [this] {
            if (SendAppInviteSignal) SendAppInviteSignal->Dispatch();
        });
}

void QuestListInviteFriendItemViewMediator::UpdateLocalization()
{
    // HasParts is checked because the view's label can be reached only through its parts.
    if (QuestListInviteFriendItemView* view = View.Get(); view != nullptr && view->HasParts())
        view->UpdateLocalization();
}

void QuestListOnboardingItemViewMediator::OnRegister()
{
    QuestListCollectSingleRewardItemViewMediator::OnRegister();
    // The row sent with the signal is ignored; UpdateHint reads the stored one, so both of its
    // callers decide from the same source.
    if (TutorialNotificationSignal)
        Listen(*TutorialNotificationSignal, [this](const std::shared_ptr<TutorialEntity>&) { UpdateHint(); });
}

// Sets the marker as the item is filled, without waiting for the next tutorial signal.
void QuestListOnboardingItemViewMediator::AfterSetData(QuestListOnboardingItemView&) { UpdateHint(); }

void QuestListOnboardingItemViewMediator::UpdateHint()
{
    QuestListOnboardingItemView* view = View.Get();
    if (view == nullptr) return;
    const auto tutorial = RowOf<TutorialEntity>(AccountModel);
    // One matching bit is enough to show the marker; a missing tutorial row hides it.
    view->ShowHint(tutorial != nullptr && (tutorial->progress & HintSteps) != 0);
}

// Must run before the view's SetData, which builds the description from the power-up name set
// here.
void QuestListPlayPowerUpItemViewMediator::BeforeSetData(QuestListPlayPowerUpItemView& view)
{
    std::shared_ptr<CollectionCardEntity> card;
    if (AccountModel && view.Item != nullptr)
        card = ModelUtils::GetCollectionCardEntityByCardId(
            *AccountModel, static_cast<std::uint32_t>(view.Item->v_quest->value));
    // A card whose power-up has id 0 is treated like a missing card.
    if (card == nullptr || card->v_power_up->id == 0)
    {
        NLog::LogWarningFormat("The power-up quest names card {0}, which the player does not hold",
                               view.Item != nullptr ? view.Item->v_quest->value : 0);
        // Clears the name explicitly, so one set by an earlier fill does not remain in the texts.
        view.SetPowerUp(std::nullopt);
        return;
    }
    view.SetPowerUp(card->v_power_up->name);
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<QuestListDefaultItemViewMediator, QuestListDefaultItemView>();
    declare.Mediates<QuestListInviteFriendItemViewMediator, QuestListInviteFriendItemView>();
    declare.Mediates<QuestListOnboardingItemViewMediator, QuestListOnboardingItemView>();
    declare.Mediates<QuestListPlayPowerUpItemViewMediator, QuestListPlayPowerUpItemView>();
}
