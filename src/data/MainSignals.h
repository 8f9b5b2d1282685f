#pragma once

#include "data/rows/EntityList.h"
#include "platform/ioc/Signal.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexa::game
{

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
enum class UiAnimationTypes : std::int32_t;

using vexa::platform::Signal;

// The vocabulary every context shares. Signals that fire a command declare it next to the command;
// the others are bound as shared singletons by the Main context.

// Requests that run a command.
class StartupSignal : public Signal<>
{
};
class TickSignal : public Signal<bool>
{
};
class SuspendSignal : public Signal<>
{
};
class HandleNotificationSignal : public Signal<EntityList>
{
};
class AskForAccountOverrideSignal : public Signal<>
{
};
class AskForFacebookAccountOverrideSignal : public Signal<std::string>
{
};
class AskForNotificationsSignal : public Signal<>
{
};
class AskForReviewSignal : public Signal<>
{
};
class LogClientErrorSignal : public Signal<std::shared_ptr<LogClientErrorVo>>
{
};
class RestartAppSignal : public Signal<>
{
};
class TriggerMaintenanceSignal : public Signal<>
{
};
class OutdatedClientSignal : public Signal<>
{
};
class SwitchContextSignal : public Signal<std::int32_t>
{
};
class ConnectToGameServiceSignal : public Signal<>
{
};
class DisconnectFromGameServiceSignal : public Signal<>
{
};
class ConnectToFacebookSignal : public Signal<>
{
};
class DisconnectFromFacebookSignal : public Signal<>
{
};
class SetGameServicePlayerIdSignal : public Signal<std::shared_ptr<SetGameServicePlayerIdVo>>
{
};
class SetFacebookEmailSignal : public Signal<>
{
};
class SetFacebookIdSignal : public Signal<std::shared_ptr<SetGameServicePlayerIdVo>>
{
};
class StartRaceSignal : public Signal<bool>
{
};
class StartTrainingRaceSignal : public Signal<std::int32_t>
{
};
class GetRaceRewardSignal : public Signal<>
{
};
class LogLatenciesSignal : public Signal<std::shared_ptr<LatencyMeasurmentsVo>>
{
};
class CollectRaceRewardSignal : public Signal<>
{
};
class RequestRematchSignal : public Signal<>
{
};
class ReadyForRematchSignal : public Signal<>
{
};
class ShowFloatingInfoSignal : public Signal<std::string>
{
};
class SaveSettingsSignal : public Signal<>
{
};

// Flow and shell signals.
class EnterContextSignal : public Signal<>
{
};
class ExitContextSignal : public Signal<std::int32_t>
{
};
class FinishedExitContextSignal : public Signal<>
{
};
class SceneLoadingProgressSignal : public Signal<float>
{
};
class ShowLoadingOverlaySignal : public Signal<bool>
{
};
class ShowActivityIndicatorSignal : public Signal<bool>
{
};
class SetMainViewVisibilitySignal : public Signal<bool>
{
};
class GoBackSignal : public Signal<>
{
};
class InputSubmitSignal : public Signal<std::string>
{
};
class GameServiceStatusChanged : public Signal<bool>
{
};
class FacebookStatusChanged : public Signal<bool>
{
};
class DeliverRaceRewardSignal : public Signal<std::shared_ptr<RaceRewardEntity>>
{
};
class RaceRewardCollectedSignal : public Signal<>
{
};
class OpponentRematchRequestSignal : public Signal<bool>
{
};
class StartedRaceSignal : public Signal<>
{
};
class UiAnimationSignal : public Signal<UiAnimationTypes, EntityPtr, EntityPtr>
{
};
class DecreaseChatBadgeCounterSignal : public Signal<>
{
};
class TeamStreamItemAddedSignal : public Signal<std::shared_ptr<TeamStreamEntity>>
{
};
class TeamStreamItemRemovedSignal : public Signal<std::shared_ptr<TeamStreamEntity>>
{
};
class TeamStreamItemUpdatedSignal : public Signal<std::shared_ptr<TeamStreamEntity>>
{
};
class TeamStreamDonationLimitReachedSignal : public Signal<>
{
};

// Notification signals: a server row of the named table has been stored.
class AccountingNotificationSignal : public Signal<std::shared_ptr<AccountingEntity>>
{
};
class AchievementNotificationSignal : public Signal<std::shared_ptr<AchievementSlotEntity>>
{
};
class ActiveBoosterNotificationSignal : public Signal<std::shared_ptr<ActiveBoostEntity>>
{
};
class AdSalesNotificationSignal : public Signal<std::shared_ptr<AdSaleEntity>>
{
};
class BankNotificationSignal : public Signal<std::shared_ptr<BankEntity>>
{
};
class CardOfferSlotNotificationSignal : public Signal<std::shared_ptr<CardOfferSlotEntity>>
{
};
class ChallengeSlotNotificationSignal : public Signal<std::shared_ptr<ChallengeSlotEntity>>
{
};
class CollectionCardNotificationSignal : public Signal<std::shared_ptr<CollectionCardEntity>>
{
};
class FoundCollectionCardsNotificationSignal : public Signal<>
{
};
class InboxNotificationSignal : public Signal<>
{
};
class JoinedTeamNotificationSignal : public Signal<>
{
};
class LeftTeamNotificationSignal : public Signal<>
{
};
class OfferSlotNotificationSignal : public Signal<std::shared_ptr<OfferSlotEntity>>
{
};
class ProgressionNotificationSignal : public Signal<std::shared_ptr<ProgressionEntity>>
{
};
class QuestSlotNotificationSignal : public Signal<std::shared_ptr<QuestSlotEntity>>
{
};
class RoleChangedSignal : public Signal<std::shared_ptr<TeamStreamRoleChangeEntity>>
{
};
class SeasonParticipationNotificationSignal : public Signal<std::shared_ptr<SeasonParticipationEntity>>
{
};
class ServerStatusNotificationSignal : public Signal<std::shared_ptr<ZentravoxEntity>>
{
};
class SpecialShopOfferSlotNotificationSignal : public Signal<std::shared_ptr<SpecialShopOfferSlotEntity>>
{
};
class TeamNotificationSignal : public Signal<std::shared_ptr<TeamEntity>>
{
};
class TeamMemberNotificationSignal : public Signal<std::shared_ptr<TeamMemberEntity>>
{
};
class TeamTokensToolboxNotificationSignal : public Signal<std::shared_ptr<TeamTokensToolboxEntity>>
{
};
class ToolboxSlotNotificationSignal : public Signal<std::shared_ptr<ToolboxSlotEntity>>
{
};
class TrophiesNotificationSignal : public Signal<std::shared_ptr<TrophiesEntity>>
{
};
class TutorialNotificationSignal : public Signal<std::shared_ptr<TutorialEntity>>
{
};
class UserConfigNotificationSignal : public Signal<std::shared_ptr<UserConfigEntity>>
{
};

}  // namespace vexa::game
