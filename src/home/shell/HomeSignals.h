#pragma once

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/HomeShellRows.h"
#include "data/rows/RaceRows.h"
#include "data/rows/ShopRows.h"
#include "data/rows/TeamRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/device/IStoreBilling.h"
#include "platform/ioc/Signal.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
class DragHandlerRotation;
class RenderUI;
}  // namespace vexa::game

namespace vexa::game::home::shell
{

using vexa::platform::Signal;

// The Home context's vocabulary. A signal that fires a command is declared next to its command; the others,
// and those whose command is not part of this build, are bound by the Home context as one shared instance
// each, so that whoever dispatches and whoever listens meet. None is seen outside the Home context.

// Requests that fire a command.
class ChangeDisplayNameSignal : public Signal<std::string>
{
};
class RequestFriendlyRaceSignal : public Signal<std::uint32_t, std::string>
{
};
class AcceptFriendlyRaceRequestSignal : public Signal<>
{
};
class CancelFriendlyRaceRequestSignal : public Signal<>
{
};
class DeclineFriendlyRaceRequestSignal : public Signal<>
{
};
class StartMatchmakingSignal : public Signal<>
{
};
class CancelMatchmakingSignal : public Signal<>
{
};
class StartPveMatchmakingSignal : public Signal<>
{
};
class SaveCardDeckSignal : public Signal<std::int32_t, std::vector<std::uint32_t>>
{
};
class SetActiveCardDeckSignal : public Signal<std::uint32_t>
{
};
class LevelUpCardSignal : public Signal<LevelUpCardVo>
{
};
class SavePerkDeckSignal : public Signal<std::int32_t, std::vector<std::uint32_t>>
{
};
class SetActivePerkDeckSignal : public Signal<std::uint32_t>
{
};
class LevelUpPerkSignal : public Signal<std::uint32_t, bool>
{
};
class PurchasePerkDeckSlotSignal : public Signal<>
{
};
class OpenToolboxSignal : public Signal<std::uint32_t, bool, std::int32_t>
{
};
class UnlockToolboxSignal : public Signal<std::uint32_t>
{
};
class AcceptFriendlyTeamBattleSignal : public Signal<std::uint32_t>
{
};
class CreateTeamSignal : public Signal<TeamCreationVo, bool>
{
};
class DonateCardSignal : public Signal<std::uint32_t, std::int32_t>
{
};
class EditTeamSignal : public Signal<TeamCreationVo>
{
};
class GetTeamStreamSignal : public Signal<>
{
};
class GetTeamSuggestionsSignal : public Signal<>
{
};
class InviteToTeamSignal : public Signal<std::uint32_t>
{
};
class JoinTeamSignal : public Signal<std::uint32_t>
{
};
class SendJoinRequestSignal : public Signal<std::uint32_t>
{
};
class AcceptJoinRequestSignal : public Signal<std::uint32_t>
{
};
class DeclineJoinRequestSignal : public Signal<std::uint32_t>
{
};
class LeaveTeamSignal : public Signal<>
{
};
class SearchTeamSignal : public Signal<TeamSearchVo>
{
};
class SearchUserSignal : public Signal<UserSearchVo>
{
};
class RequestCardSignal : public Signal<std::uint32_t>
{
};
class WriteMessageSignal : public Signal<std::string>
{
};
class DemoteTeamMemberSignal : public Signal<std::uint32_t>
{
};
class PromoteTeamMemberSignal : public Signal<std::uint32_t>
{
};
class AddFriendSignal : public Signal<std::string>
{
};
class RemoveFriendSignal : public Signal<std::string>
{
};
class TeamStreamUpToDateSignal : public Signal<>
{
};
class GetUserTrophiesLeaderboardSignal : public Signal<bool>
{
};
class GetTeamTrophiesLeaderboardSignal : public Signal<bool>
{
};
class AcceptMessageActionSignal : public Signal<std::uint32_t>
{
};
class CollectAchievementActionSignal : public Signal<std::uint32_t>
{
};
class DeclineMessageActionSignal : public Signal<std::uint32_t>
{
};
class GetTeamInfoSignal : public Signal<std::uint32_t>
{
};
class GetTeamMemberPerformanceSignal : public Signal<std::uint32_t>
{
};
class GetUserInfoSignal : public Signal<std::uint32_t>
{
};
class GetMatchHistorySignal : public Signal<std::uint32_t>
{
};
class InboxOpenedSignal : public Signal<>
{
};
class ProgressTutorialSignal : public Signal<TutorialSteps>
{
};
class ShowAdSaleVideoSignal : public Signal<std::uint32_t, std::string>
{
};
// RewardAdSaleVideoSignal is the Main context's (app/main), fired by the rewarded video's end.
class GetSeasonRewardSignal : public Signal<>
{
};
class GetShopOffersSignal : public Signal<>
{
};
class PurchaseCardOfferSignal : public Signal<std::uint32_t, std::int32_t, bool>
{
};
class PurchaseDailyOfferSignal : public Signal<std::uint32_t, bool>
{
};
class PurchasePremiumOfferSignal : public Signal<vexa::platform::StoreProduct>
{
};
class PurchaseShopOfferSignal : public Signal<std::shared_ptr<PurchaseShopOfferVo>>
{
};
class PurchaseSpecialShopOfferSignal : public Signal<std::shared_ptr<PurchaseShopOfferVo>>
{
};
class ActivateBoosterSignal : public Signal<std::uint32_t>
{
};
class SpecialShopOfferPopupShownSignal : public Signal<>
{
};
class UpdateCarSignal : public Signal<std::shared_ptr<VehicleEntity>>
{
};
class BuyCustomizationSignal : public Signal<std::shared_ptr<CustomizationEntity>>
{
};
class LevelUpCarCardSignal : public Signal<std::uint32_t, bool>
{
};
class GetFriendListSignal : public Signal<>
{
};
class SendAppInviteSignal : public Signal<>
{
};
class SetUserLanguageSignal : public Signal<std::int32_t>
{
};
class SetUserRegionSignal : public Signal<std::string>
{
};
class SetReceiveInviteMessagesSignal : public Signal<bool>
{
};
class GetRunningChallengeSignal : public Signal<>
{
};
class StartChallengeSignal : public Signal<std::uint32_t, bool>
{
};
class CollectChallengeRewardSignal : public Signal<std::uint32_t>
{
};
class CheckChallengeTimerSignal : public Signal<>
{
};
class CollectQuestRewardSignal : public Signal<std::uint32_t, std::string>
{
};
class CollectSubQuestRewardSignal : public Signal<std::uint32_t>
{
};
class ReplaceQuestSignal : public Signal<std::uint32_t>
{
};

// Shared between whoever dispatches and whoever listens; they fire nothing.
class ChangeScreenSignal : public Signal<HomeScreens, std::any>
{
};
class DeliverFoundTeamsSignal : public Signal<std::vector<std::shared_ptr<TeamEntity>>, bool>
{
};
class DeliverFoundUserSignal : public Signal<std::vector<std::shared_ptr<ResultUserSearchEntity>>>
{
};
class DeliverFriendListSignal : public Signal<std::vector<std::shared_ptr<ResultFriendListEntryEntity>>>
{
};
class DeliverShopOffersSignal
    : public Signal<std::vector<std::shared_ptr<CardOfferSlotEntity>>,
                    std::vector<std::shared_ptr<ShopOfferEntity>>,
                    std::vector<std::shared_ptr<OfferSlotEntity>>, std::vector<std::shared_ptr<BoostEntity>>>
{
};
class DeliverSpecialShopOfferSignal : public Signal<std::shared_ptr<SpecialShopOfferEntity>>
{
};
class DeliverTeamInfoSignal
    : public Signal<std::shared_ptr<TeamEntity>, std::shared_ptr<TeamTokensToolboxEntity>,
                    std::shared_ptr<WeeklyTeamDonationsEntity>,
                    std::vector<std::shared_ptr<ResultTeamMemberInfoEntity>>>
{
};
class DeliverTeamStreamSignal : public Signal<std::vector<std::shared_ptr<TeamStreamEntity>>>
{
};
class DeliverUserInfoSignal : public Signal<std::shared_ptr<UserInfoVo>>
{
};
class DeliverMatchHistorySignal : public Signal<std::vector<std::shared_ptr<RaceHistoryEntity>>>
{
};
class DeliverUserTrophiesLeaderboardSignal
    : public Signal<std::vector<std::shared_ptr<ResultUserTrophyLeaderboardEntity>>>
{
};
class DeliverTeamTrophiesLeaderboardSignal
    : public Signal<std::vector<std::shared_ptr<ResultTeamTrophyLeaderboardEntity>>>
{
};
class EquipCardSignal : public Signal<std::uint32_t>
{
};
class StartEquipCardSignal : public Signal<>
{
};
class FinishEquipCardSignal : public Signal<>
{
};
class ResetCardDeckSignal : public Signal<std::int32_t>
{
};
class ResetPerkDeckSignal : public Signal<std::int32_t>
{
};
class PerkDeckSlotPurchasedSignal : public Signal<>
{
};
class ScreenChangedSignal : public Signal<HomeScreens>
{
};
class PurchaseFailedSignal : public Signal<ShopOfferType, std::shared_ptr<PurchaseShopOfferVo>>
{
};
class OpenToolboxRequestCompleteSignal : public Signal<std::shared_ptr<ResultOpenToolboxEntity>>
{
};
class RaceButtonInteractableSignal : public Signal<bool>
{
};
class RunningChallengeUpdatedSignal : public Signal<>
{
};
class ChallengeFinishedSignal : public Signal<>
{
};
class ChangeCarSignal : public Signal<std::shared_ptr<VehicleEntity>>
{
};
class ProfileChangeCarSignal : public Signal<std::shared_ptr<VehicleEntity>>
{
};
class ApplyCustomizationSignal : public Signal<std::shared_ptr<VehicleEntity>>
{
};
class BoughtCustomizationSignal : public Signal<>
{
};
class LeagueSummaryCardInfoSignal : public Signal<std::shared_ptr<CollectionCardEntity>>
{
};
class InitRacerViewerSignal : public Signal<DragHandlerRotation*, RenderUI*>
{
};
class SlideShowSlideToSignal : public Signal<std::int32_t, bool, bool>
{
};
class TeamMemberPerformanceSignal
    : public Signal<std::vector<std::shared_ptr<ResultTeamMemberPerformanceEntity>>>
{
};

}  // namespace vexa::game::home::shell
