/*
 * Declares the shared signal types through which contexts, commands and listeners talk without
 * knowing each other. Signals that run a command use VEXA_SIGNAL, those that only tell use
 * VEXA_NOTIFICATION, and the macro arguments after the name are the payload types. Requests come
 * first, then flow and shell signals, then the announcements of stored server rows. Row payloads
 * travel as shared pointers to classes that are only forward-declared here.
 */
#pragma once

#include "platform/ioc/Signal.h"

#include <cstdint>
#include <memory>
#include <string>

// The payload types are declared only, so that a file that binds or injects a signal parses no row class: a
// file that dispatches, listens to or receives a payload includes its header itself.
namespace vexa::game
{

// A std::shared_ptr may name an incomplete class, which is why these declarations are enough for
// the pointer payloads below. Code that reads a row's members or converts it to another class
// needs the full definition.
class Entity;
class EntityList;
class AccountingEntity;
class AchievementSlotEntity;
class ActiveBoostEntity;
class AdSaleEntity;
class BankEntity;
class CardOfferSlotEntity;
class ChallengeSlotEntity;
class CollectionCardEntity;
class OfferSlotEntity;
class ProgressionEntity;
class QuestSlotEntity;
class RaceRewardEntity;
class SeasonParticipationEntity;
class SpecialShopOfferSlotEntity;
class TeamEntity;
class TeamMemberEntity;
class TeamStreamEntity;
class TeamStreamRoleChangeEntity;
class TeamTokensToolboxEntity;
class ToolboxSlotEntity;
class TrophiesEntity;
class TutorialEntity;
class UserConfigEntity;
class ZentravoxEntity;
struct LogClientErrorVo;
struct SetGameServicePlayerIdVo;
struct LatencyMeasurmentsVo;
// The fixed underlying type makes the enum complete enough to pass by value. It must stay the same
// as in the definition in IUiAnimationController.h, or a file that sees both will not compile.
enum class UiAnimationTypes : std::int32_t;

// The vocabulary every context shares. Signals that fire a command declare it next to the command;
// the others are bound as shared singletons by the Main context.

// Requests that run a command.
VEXA_SIGNAL(StartupSignal);
VEXA_SIGNAL(TickSignal, bool);
VEXA_SIGNAL(SuspendSignal);
// The list is named by value, not through a pointer, so code that dispatches or receives it needs
// the complete EntityList.
VEXA_SIGNAL(HandleNotificationSignal, EntityList);
VEXA_SIGNAL(AskForAccountOverrideSignal);
VEXA_SIGNAL(AskForFacebookAccountOverrideSignal, std::string);
VEXA_SIGNAL(AskForNotificationsSignal);
VEXA_SIGNAL(AskForReviewSignal);
VEXA_SIGNAL(LogClientErrorSignal, std::shared_ptr<LogClientErrorVo>);
VEXA_SIGNAL(RestartAppSignal);
VEXA_SIGNAL(TriggerMaintenanceSignal);
VEXA_SIGNAL(OutdatedClientSignal);
VEXA_SIGNAL(SwitchContextSignal, std::int32_t);
VEXA_SIGNAL(ConnectToGameServiceSignal);
VEXA_SIGNAL(DisconnectFromGameServiceSignal);
VEXA_SIGNAL(ConnectToFacebookSignal);
VEXA_SIGNAL(DisconnectFromFacebookSignal);
VEXA_SIGNAL(SetGameServicePlayerIdSignal, std::shared_ptr<SetGameServicePlayerIdVo>);
VEXA_SIGNAL(SetFacebookEmailSignal);
// Shares its payload type with SetGameServicePlayerIdSignal; only the signal tells the two
// requests apart, so a command bound to the wrong one would still compile.
VEXA_SIGNAL(SetFacebookIdSignal, std::shared_ptr<SetGameServicePlayerIdVo>);
VEXA_SIGNAL(StartRaceSignal, bool);
VEXA_SIGNAL(StartTrainingRaceSignal, std::int32_t);
// The request carries nothing; a reward row travels in DeliverRaceRewardSignal. Likewise
// CollectRaceRewardSignal runs a command, whereas RaceRewardCollectedSignal only tells.
VEXA_SIGNAL(GetRaceRewardSignal);
VEXA_SIGNAL(LogLatenciesSignal, std::shared_ptr<LatencyMeasurmentsVo>);
VEXA_SIGNAL(CollectRaceRewardSignal);
VEXA_SIGNAL(RequestRematchSignal);
VEXA_SIGNAL(ReadyForRematchSignal);
VEXA_SIGNAL(ShowFloatingInfoSignal, std::string);
VEXA_SIGNAL(SaveSettingsSignal);

// Flow and shell signals: entering and exiting run the context's own command, the others only tell.
VEXA_SIGNAL(EnterContextSignal);
VEXA_SIGNAL(ExitContextSignal, std::int32_t);
// From here to the end the signals run no command, so dispatching one has no effect beyond its
// listeners.
VEXA_NOTIFICATION(FinishedExitContextSignal);
VEXA_NOTIFICATION(SceneLoadingProgressSignal, float);
VEXA_NOTIFICATION(ShowLoadingOverlaySignal, bool);
VEXA_NOTIFICATION(ShowActivityIndicatorSignal, bool);
VEXA_NOTIFICATION(SetMainViewVisibilitySignal, bool);
VEXA_NOTIFICATION(GoBackSignal);
VEXA_NOTIFICATION(InputSubmitSignal, std::string);
VEXA_NOTIFICATION(GameServiceStatusChanged, bool);
VEXA_NOTIFICATION(FacebookStatusChanged, bool);
VEXA_NOTIFICATION(DeliverRaceRewardSignal, std::shared_ptr<RaceRewardEntity>);
VEXA_NOTIFICATION(RaceRewardCollectedSignal);
// Easily confused with RequestRematchSignal, which runs a command; this one only informs
// listeners.
VEXA_NOTIFICATION(OpponentRematchRequestSignal, bool);
VEXA_NOTIFICATION(StartedRaceSignal);
// The arguments are the type, the actual row and the retained row, in that order. Both rows have
// the same static type, so the compiler will not notice a swap. They come as the base Entity
// because one signal serves every counter, and a listener picks the row class by the type.
VEXA_NOTIFICATION(UiAnimationSignal, UiAnimationTypes, std::shared_ptr<Entity>, std::shared_ptr<Entity>);
VEXA_NOTIFICATION(DecreaseChatBadgeCounterSignal);
// The added, removed and updated signals have the same payload type, so the kind of change is
// known only from which signal fired.
VEXA_NOTIFICATION(TeamStreamItemAddedSignal, std::shared_ptr<TeamStreamEntity>);
VEXA_NOTIFICATION(TeamStreamItemRemovedSignal, std::shared_ptr<TeamStreamEntity>);
VEXA_NOTIFICATION(TeamStreamItemUpdatedSignal, std::shared_ptr<TeamStreamEntity>);
VEXA_NOTIFICATION(TeamStreamDonationLimitReachedSignal);

// Notification signals: a server row of the named table has been stored.
VEXA_NOTIFICATION(AccountingNotificationSignal, std::shared_ptr<AccountingEntity>);
VEXA_NOTIFICATION(AchievementNotificationSignal, std::shared_ptr<AchievementSlotEntity>);
VEXA_NOTIFICATION(ActiveBoosterNotificationSignal, std::shared_ptr<ActiveBoostEntity>);
VEXA_NOTIFICATION(AdSalesNotificationSignal, std::shared_ptr<AdSaleEntity>);
VEXA_NOTIFICATION(BankNotificationSignal, std::shared_ptr<BankEntity>);
VEXA_NOTIFICATION(CardOfferSlotNotificationSignal, std::shared_ptr<CardOfferSlotEntity>);
VEXA_NOTIFICATION(ChallengeSlotNotificationSignal, std::shared_ptr<ChallengeSlotEntity>);
VEXA_NOTIFICATION(CollectionCardNotificationSignal, std::shared_ptr<CollectionCardEntity>);
// This signal and the three after it carry no row, so a listener learns only that something
// happened and has to get any data it needs elsewhere.
VEXA_NOTIFICATION(FoundCollectionCardsNotificationSignal);
VEXA_NOTIFICATION(InboxNotificationSignal);
VEXA_NOTIFICATION(JoinedTeamNotificationSignal);
VEXA_NOTIFICATION(LeftTeamNotificationSignal);
VEXA_NOTIFICATION(OfferSlotNotificationSignal, std::shared_ptr<OfferSlotEntity>);
VEXA_NOTIFICATION(ProgressionNotificationSignal, std::shared_ptr<ProgressionEntity>);
VEXA_NOTIFICATION(QuestSlotNotificationSignal, std::shared_ptr<QuestSlotEntity>);
// Carries the TeamStreamRoleChangeEntity row, not the team member or the user whose role is
// concerned.
VEXA_NOTIFICATION(RoleChangedSignal, std::shared_ptr<TeamStreamRoleChangeEntity>);
VEXA_NOTIFICATION(SeasonParticipationNotificationSignal, std::shared_ptr<SeasonParticipationEntity>);
// The payload class is not named after the signal: the row is a ZentravoxEntity, one of the
// classes EntityTypeMapper can create from a table name.
VEXA_NOTIFICATION(ServerStatusNotificationSignal, std::shared_ptr<ZentravoxEntity>);
VEXA_NOTIFICATION(SpecialShopOfferSlotNotificationSignal, std::shared_ptr<SpecialShopOfferSlotEntity>);
VEXA_NOTIFICATION(TeamNotificationSignal, std::shared_ptr<TeamEntity>);
VEXA_NOTIFICATION(TeamMemberNotificationSignal, std::shared_ptr<TeamMemberEntity>);
VEXA_NOTIFICATION(TeamTokensToolboxNotificationSignal, std::shared_ptr<TeamTokensToolboxEntity>);
VEXA_NOTIFICATION(ToolboxSlotNotificationSignal, std::shared_ptr<ToolboxSlotEntity>);
VEXA_NOTIFICATION(TrophiesNotificationSignal, std::shared_ptr<TrophiesEntity>);
VEXA_NOTIFICATION(TutorialNotificationSignal, std::shared_ptr<TutorialEntity>);
VEXA_NOTIFICATION(UserConfigNotificationSignal, std::shared_ptr<UserConfigEntity>);

}  // namespace vexa::game
