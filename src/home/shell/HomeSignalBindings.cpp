/*
 * Makes the Home shell's signals available through the injector and ties one of them to a command.
 * Bind does the first part for a given injector, in two groups that go by the signals' names:
 * results and state changes, then requests for an action. The declaration at the end is separate
 * from Bind and is filed under the Home config's name. Code that sends a signal and code that
 * listens to it meet through the signal's type alone.
 */
#include "home/shell/HomeSignalBindings.h"

#include "app/main/ShowAdSaleVideoCommand.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/SignalBindings.h"

namespace vexa::game::home::shell
{

// The signal type is the key, so a new signal needs an entry in one of the two lists. The order
// within a list carries no meaning.
void HomeSignalBindings::Bind(vexa::platform::Injector& injector)
{
    using vexa::platform::BindUnbound;
    // Mostly answers and notifications, such as DeliverTeamInfoSignal or ScreenChangedSignal,
    // which tell listeners that data has arrived or something has changed.
    BindUnbound<ChangeScreenSignal, DeliverFoundTeamsSignal, DeliverFoundUserSignal, DeliverFriendListSignal,
                DeliverShopOffersSignal, DeliverSpecialShopOfferSignal, DeliverTeamInfoSignal,
                DeliverTeamStreamSignal, DeliverUserInfoSignal, DeliverMatchHistorySignal,
                DeliverUserTrophiesLeaderboardSignal, DeliverTeamTrophiesLeaderboardSignal, EquipCardSignal,
                StartEquipCardSignal, FinishEquipCardSignal, ResetCardDeckSignal, ResetPerkDeckSignal,
                PerkDeckSlotPurchasedSignal, ScreenChangedSignal, PurchaseFailedSignal,
                OpenToolboxRequestCompleteSignal, RaceButtonInteractableSignal, RunningChallengeUpdatedSignal,
                ChallengeFinishedSignal, ChangeCarSignal, ProfileChangeCarSignal, ApplyCustomizationSignal,
                BoughtCustomizationSignal, LeagueSummaryCardInfoSignal, InitRacerViewerSignal,
                SlideShowSlideToSignal, TeamMemberPerformanceSignal>(injector);
    // Mostly requests. Several have their answer in the first list: GetTeamInfoSignal asks for
    // what DeliverTeamInfoSignal brings back.
    BindUnbound<
        ChangeDisplayNameSignal, RequestFriendlyRaceSignal, AcceptFriendlyRaceRequestSignal,
        CancelFriendlyRaceRequestSignal, DeclineFriendlyRaceRequestSignal, StartMatchmakingSignal,
        CancelMatchmakingSignal, StartPveMatchmakingSignal, SaveCardDeckSignal, SetActiveCardDeckSignal,
        LevelUpCardSignal, SavePerkDeckSignal, SetActivePerkDeckSignal, LevelUpPerkSignal,
        PurchasePerkDeckSlotSignal, OpenToolboxSignal, UnlockToolboxSignal, AcceptFriendlyTeamBattleSignal,
        CreateTeamSignal, DonateCardSignal, EditTeamSignal, GetTeamStreamSignal, GetTeamSuggestionsSignal,
        InviteToTeamSignal, JoinTeamSignal, SendJoinRequestSignal, AcceptJoinRequestSignal,
        DeclineJoinRequestSignal, LeaveTeamSignal, SearchTeamSignal, SearchUserSignal, RequestCardSignal,
        WriteMessageSignal, DemoteTeamMemberSignal, PromoteTeamMemberSignal, AddFriendSignal,
        RemoveFriendSignal, TeamStreamUpToDateSignal, GetUserTrophiesLeaderboardSignal,
        GetTeamTrophiesLeaderboardSignal, AcceptMessageActionSignal, CollectAchievementActionSignal,
        DeclineMessageActionSignal, GetTeamInfoSignal, GetTeamMemberPerformanceSignal, GetUserInfoSignal,
        GetMatchHistorySignal, InboxOpenedSignal, ProgressTutorialSignal, ShowAdSaleVideoSignal,
        GetSeasonRewardSignal, GetShopOffersSignal, PurchaseCardOfferSignal, PurchaseDailyOfferSignal,
        PurchasePremiumOfferSignal, PurchaseShopOfferSignal, PurchaseSpecialShopOfferSignal,
        ActivateBoosterSignal, SpecialShopOfferPopupShownSignal, UpdateCarSignal, BuyCustomizationSignal,
        LevelUpCarCardSignal, GetFriendListSignal, SendAppInviteSignal, SetUserLanguageSignal,
        SetUserRegionSignal, SetReceiveInviteMessagesSignal, GetRunningChallengeSignal, StartChallengeSignal,
        CollectChallengeRewardSignal, CheckChallengeTimerSignal, CollectQuestRewardSignal,
        CollectSubQuestRewardSignal, ReplaceQuestSignal>(injector);
}

}  // namespace vexa::game::home::shell

// Home signals whose commands live below Home: the rewarded video of the Main context's services.
VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game;
    // Pairs the signal with the command it sets off. The same signal is also in the second list of
    // Bind, and both entries are needed: that one gives senders the signal, this one gives it its
    // effect.
    declare.Fires<home::shell::ShowAdSaleVideoSignal, main::ShowAdSaleVideoCommand>();
}
