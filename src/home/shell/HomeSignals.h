/*
 * Gives the messages of the Home context distinct types, each with a positional list of payload
 * types. Requests and notifications are declared separately: GetTeamInfoSignal carries one number,
 * the data travels in DeliverTeamInfoSignal, and nothing in the types ties the two together. The
 * arguments have no names here, so sender and listener must agree on what each position means.
 * Changing an argument's type or place therefore touches both ends of that signal.
 */
#pragma once

#include "platform/device/IStoreBilling.h"
#include "platform/ioc/Signal.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The payload types are declared only: a file that dispatches, listens to or receives a payload includes
// its row, value object or enumeration header itself, and one that only binds or injects a signal parses
// none of them.
namespace vexa::game
{
// An incomplete class is enough for these, because the signals below hold them only behind a
// shared_ptr or, for DragHandlerRotation and RenderUI, a raw pointer. Passing one by value would
// need its full definition wherever such a value is built or read.
class BoostEntity;
class CardOfferSlotEntity;
class CollectionCardEntity;
class CustomizationEntity;
class DragHandlerRotation;
class OfferSlotEntity;
class RaceHistoryEntity;
class RenderUI;
class ResultFriendListEntryEntity;
class ResultOpenToolboxEntity;
class ResultTeamMemberInfoEntity;
class ResultTeamMemberPerformanceEntity;
class ResultTeamTrophyLeaderboardEntity;
class ResultUserSearchEntity;
class ResultUserTrophyLeaderboardEntity;
class ShopOfferEntity;
class SpecialShopOfferEntity;
class TeamEntity;
class TeamStreamEntity;
class TeamTokensToolboxEntity;
class VehicleEntity;
class WeeklyTeamDonationsEntity;
// The fixed underlying type makes this declaration complete, so a TutorialSteps value can travel
// without its enumerators being visible. The definition must name the same std::int32_t, or the
// two declarations no longer compile together.
enum class TutorialSteps : std::int32_t;
}  // namespace vexa::game

namespace vexa::game::home::shell
{
struct LevelUpCardVo;
struct PurchaseShopOfferVo;
struct TeamCreationVo;
struct TeamSearchVo;
struct UserInfoVo;
struct UserSearchVo;
enum class HomeScreens : std::int32_t;
enum class ShopOfferType : std::int32_t;

// The Home context's vocabulary. A signal that fires a command is declared next to its command; the others,
// and those whose command is not part of this build, are bound by the Home context as one shared instance
// each, so that whoever dispatches and whoever listens meet. None is seen outside the Home context.

// Requests that fire a command.
VEXA_SIGNAL(ChangeDisplayNameSignal, std::string);
VEXA_SIGNAL(RequestFriendlyRaceSignal, std::uint32_t, std::string);
VEXA_SIGNAL(AcceptFriendlyRaceRequestSignal);
VEXA_SIGNAL(CancelFriendlyRaceRequestSignal);
VEXA_SIGNAL(DeclineFriendlyRaceRequestSignal);
VEXA_SIGNAL(StartMatchmakingSignal);
VEXA_SIGNAL(CancelMatchmakingSignal);
VEXA_SIGNAL(StartPveMatchmakingSignal);
// The first argument is signed, as in ResetCardDeckSignal, while SetActiveCardDeckSignal takes an
// unsigned number. A negative value converted from one to the other wraps to a large number.
VEXA_SIGNAL(SaveCardDeckSignal, std::int32_t, std::vector<std::uint32_t>);
VEXA_SIGNAL(SetActiveCardDeckSignal, std::uint32_t);
VEXA_SIGNAL(LevelUpCardSignal, LevelUpCardVo);
VEXA_SIGNAL(SavePerkDeckSignal, std::int32_t, std::vector<std::uint32_t>);
VEXA_SIGNAL(SetActivePerkDeckSignal, std::uint32_t);
VEXA_SIGNAL(LevelUpPerkSignal, std::uint32_t, bool);
VEXA_SIGNAL(PurchasePerkDeckSlotSignal);
// The bool and the last number convert into each other implicitly, so the compiler may accept them
// swapped: true would turn into 1, and 3 into true.
VEXA_SIGNAL(OpenToolboxSignal, std::uint32_t, bool, std::int32_t);
VEXA_SIGNAL(UnlockToolboxSignal, std::uint32_t);
VEXA_SIGNAL(AcceptFriendlyTeamBattleSignal, std::uint32_t);
// TeamCreationVo has both a Logo number, starting at 0, and a LogoVo, starting with colour indexes
// 40 and 36. They are independent fields, so writing one leaves the other unchanged.
VEXA_SIGNAL(CreateTeamSignal, TeamCreationVo, bool);
VEXA_SIGNAL(DonateCardSignal, std::uint32_t, std::int32_t);
VEXA_SIGNAL(EditTeamSignal, TeamCreationVo);
VEXA_SIGNAL(GetTeamStreamSignal);
VEXA_SIGNAL(GetTeamSuggestionsSignal);
VEXA_SIGNAL(InviteToTeamSignal, std::uint32_t);
VEXA_SIGNAL(JoinTeamSignal, std::uint32_t);
VEXA_SIGNAL(SendJoinRequestSignal, std::uint32_t);
VEXA_SIGNAL(AcceptJoinRequestSignal, std::uint32_t);
VEXA_SIGNAL(DeclineJoinRequestSignal, std::uint32_t);
VEXA_SIGNAL(LeaveTeamSignal);
// The search fields are not optional: an untouched MinTrophies or MinMembers is 0 and an untouched
// Joinable is false, which a receiver cannot tell from values chosen on purpose.
VEXA_SIGNAL(SearchTeamSignal, TeamSearchVo);
VEXA_SIGNAL(SearchUserSignal, UserSearchVo);
VEXA_SIGNAL(RequestCardSignal, std::uint32_t);
VEXA_SIGNAL(WriteMessageSignal, std::string);
VEXA_SIGNAL(DemoteTeamMemberSignal, std::uint32_t);
VEXA_SIGNAL(PromoteTeamMemberSignal, std::uint32_t);
VEXA_SIGNAL(AddFriendSignal, std::string);
VEXA_SIGNAL(RemoveFriendSignal, std::string);
VEXA_SIGNAL(TeamStreamUpToDateSignal);
VEXA_SIGNAL(GetUserTrophiesLeaderboardSignal, bool);
VEXA_SIGNAL(GetTeamTrophiesLeaderboardSignal, bool);
VEXA_SIGNAL(AcceptMessageActionSignal, std::uint32_t);
VEXA_SIGNAL(CollectAchievementActionSignal, std::uint32_t);
VEXA_SIGNAL(DeclineMessageActionSignal, std::uint32_t);
VEXA_SIGNAL(GetTeamInfoSignal, std::uint32_t);
VEXA_SIGNAL(GetTeamMemberPerformanceSignal, std::uint32_t);
VEXA_SIGNAL(GetUserInfoSignal, std::uint32_t);
VEXA_SIGNAL(GetMatchHistorySignal, std::uint32_t);
VEXA_SIGNAL(InboxOpenedSignal);
VEXA_SIGNAL(ProgressTutorialSignal, TutorialSteps);
VEXA_SIGNAL(ShowAdSaleVideoSignal, std::uint32_t, std::string);
// RewardAdSaleVideoSignal is the Main context's (app/main), fired by the rewarded video's end.
VEXA_SIGNAL(GetSeasonRewardSignal);
VEXA_SIGNAL(GetShopOffersSignal);
VEXA_SIGNAL(PurchaseCardOfferSignal, std::uint32_t, std::int32_t, bool);
VEXA_SIGNAL(PurchaseDailyOfferSignal, std::uint32_t, bool);
VEXA_SIGNAL(PurchasePremiumOfferSignal, vexa::platform::StoreProduct);
// The pointer shares one object, so a Transaction filled in after the dispatch is visible to every
// holder, and the same object can be handed on in PurchaseFailedSignal.
VEXA_SIGNAL(PurchaseShopOfferSignal, std::shared_ptr<PurchaseShopOfferVo>);
VEXA_SIGNAL(PurchaseSpecialShopOfferSignal, std::shared_ptr<PurchaseShopOfferVo>);
VEXA_SIGNAL(ActivateBoosterSignal, std::uint32_t);
VEXA_SIGNAL(SpecialShopOfferPopupShownSignal);
VEXA_SIGNAL(UpdateCarSignal, std::shared_ptr<VehicleEntity>);
VEXA_SIGNAL(BuyCustomizationSignal, std::shared_ptr<CustomizationEntity>);
VEXA_SIGNAL(LevelUpCarCardSignal, std::uint32_t, bool);
VEXA_SIGNAL(GetFriendListSignal);
VEXA_SIGNAL(SendAppInviteSignal);
VEXA_SIGNAL(SetUserLanguageSignal, std::int32_t);
VEXA_SIGNAL(SetUserRegionSignal, std::string);
VEXA_SIGNAL(SetReceiveInviteMessagesSignal, bool);
VEXA_SIGNAL(GetRunningChallengeSignal);
VEXA_SIGNAL(StartChallengeSignal, std::uint32_t, bool);
VEXA_SIGNAL(CollectChallengeRewardSignal, std::uint32_t);
VEXA_SIGNAL(CheckChallengeTimerSignal);
VEXA_SIGNAL(CollectQuestRewardSignal, std::uint32_t, std::string);
VEXA_SIGNAL(CollectSubQuestRewardSignal, std::uint32_t);
VEXA_SIGNAL(ReplaceQuestSignal, std::uint32_t);

// Shared between whoever dispatches and whoever listens; they fire nothing.
VEXA_NOTIFICATION(ChangeScreenSignal, HomeScreens, std::any);
VEXA_NOTIFICATION(DeliverFoundTeamsSignal, std::vector<std::shared_ptr<TeamEntity>>, bool);
VEXA_NOTIFICATION(DeliverFoundUserSignal, std::vector<std::shared_ptr<ResultUserSearchEntity>>);
VEXA_NOTIFICATION(DeliverFriendListSignal, std::vector<std::shared_ptr<ResultFriendListEntryEntity>>);
VEXA_NOTIFICATION(DeliverShopOffersSignal, std::vector<std::shared_ptr<CardOfferSlotEntity>>,
                  std::vector<std::shared_ptr<ShopOfferEntity>>,
                  std::vector<std::shared_ptr<OfferSlotEntity>>, std::vector<std::shared_ptr<BoostEntity>>);
VEXA_NOTIFICATION(DeliverSpecialShopOfferSignal, std::shared_ptr<SpecialShopOfferEntity>);
// The first three are single pointers whose type allows null, while the member list can only be
// empty. A listener has to treat these two forms of absence differently.
VEXA_NOTIFICATION(DeliverTeamInfoSignal, std::shared_ptr<TeamEntity>,
                  std::shared_ptr<TeamTokensToolboxEntity>, std::shared_ptr<WeeklyTeamDonationsEntity>,
                  std::vector<std::shared_ptr<ResultTeamMemberInfoEntity>>);
VEXA_NOTIFICATION(DeliverTeamStreamSignal, std::vector<std::shared_ptr<TeamStreamEntity>>);
VEXA_NOTIFICATION(DeliverUserInfoSignal, std::shared_ptr<UserInfoVo>);
VEXA_NOTIFICATION(DeliverMatchHistorySignal, std::vector<std::shared_ptr<RaceHistoryEntity>>);
// Each board comes with whether it is the local one.
VEXA_NOTIFICATION(DeliverUserTrophiesLeaderboardSignal,
                  std::vector<std::shared_ptr<ResultUserTrophyLeaderboardEntity>>, bool);
VEXA_NOTIFICATION(DeliverTeamTrophiesLeaderboardSignal,
                  std::vector<std::shared_ptr<ResultTeamTrophyLeaderboardEntity>>, bool);
VEXA_NOTIFICATION(EquipCardSignal, std::uint32_t);
VEXA_NOTIFICATION(StartEquipCardSignal);
VEXA_NOTIFICATION(FinishEquipCardSignal);
VEXA_NOTIFICATION(ResetCardDeckSignal, std::int32_t);
VEXA_NOTIFICATION(ResetPerkDeckSignal, std::int32_t);
VEXA_NOTIFICATION(PerkDeckSlotPurchasedSignal);
// Reports the screen alone. What ChangeScreenSignal carries in its std::any is not repeated here,
// and reading that value takes an any_cast to the exact type that was stored.
VEXA_NOTIFICATION(ScreenChangedSignal, HomeScreens);
VEXA_NOTIFICATION(PurchaseFailedSignal, ShopOfferType, std::shared_ptr<PurchaseShopOfferVo>);
VEXA_NOTIFICATION(OpenToolboxRequestCompleteSignal, std::shared_ptr<ResultOpenToolboxEntity>);
VEXA_NOTIFICATION(RaceButtonInteractableSignal, bool);
VEXA_NOTIFICATION(RunningChallengeUpdatedSignal);
VEXA_NOTIFICATION(ChallengeFinishedSignal);
// This and the next two carry the same payload type as the request UpdateCarSignal, but
// dispatching one of these three runs no command.
VEXA_NOTIFICATION(ChangeCarSignal, std::shared_ptr<VehicleEntity>);
VEXA_NOTIFICATION(ProfileChangeCarSignal, std::shared_ptr<VehicleEntity>);
VEXA_NOTIFICATION(ApplyCustomizationSignal, std::shared_ptr<VehicleEntity>);
VEXA_NOTIFICATION(BoughtCustomizationSignal);
VEXA_NOTIFICATION(LeagueSummaryCardInfoSignal, std::shared_ptr<CollectionCardEntity>);
// Raw pointers do not keep their objects alive, unlike the shared pointers used for the entities.
// A listener that stores them must drop them before the objects are destroyed.
VEXA_NOTIFICATION(InitRacerViewerSignal, DragHandlerRotation*, RenderUI*);
// The two flags have the same type, so exchanging them compiles without complaint; their order has
// to match at both ends.
VEXA_NOTIFICATION(SlideShowSlideToSignal, std::int32_t, bool, bool);
VEXA_NOTIFICATION(TeamMemberPerformanceSignal,
                  std::vector<std::shared_ptr<ResultTeamMemberPerformanceEntity>>);

}  // namespace vexa::game::home::shell
