#pragma once

#include "data/rows/EntityList.h"
#include "data/stores/IEntityModel.h"
#include "data/services/INotificationService.h"
#include "data/stores/ITeamModel.h"
#include "data/ITickController.h"
#include "data/IUiAnimationController.h"
#include "data/MainSignals.h"
#include "data/stores/ServerModel.h"
#include "framework/views/ModalManagers.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/IAnalytics.h"
#include "platform/device/IPreferences.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Payload.h"

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace vexa::game
{

class VirtualObjectEntity;

// Applies the notification rows of one reply, in reply order: each row goes into its store and its table's
// notification signal is dispatched, or it starts a flow (a race, a dialog, the heartbeat interval, the
// language, team membership). It runs synchronously inside the reply handling, so stores and listening
// views are up to date before the requester's own callback runs. A row that cannot be applied is logged and
// skipped; the rest of the batch still applies, and the reward animations are always unblocked again.
class HandleNotificationCommand final : public vexa::platform::Command
{
public:
    vexa::platform::Payload<EntityList> Entities{this};

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<ITeamModel> TeamModel{this, ModelTypes::Team};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    // Looked up when a reminder is due: a run without a notification service skips reminders.
    vexa::platform::Inject<vexa::platform::Injector> Injector{this};
    vexa::platform::Inject<ITickController> TickController{this};
    vexa::platform::Inject<IUiAnimationController> UiAnimationController{this};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<vexa::platform::IPreferences> Preferences{this};
    vexa::platform::Inject<vexa::platform::IAnalytics> Analytics{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> DeviceInfo{this};

    vexa::platform::Inject<vexa::game::AccountingNotificationSignal> AccountingNotificationSignal{this};
    vexa::platform::Inject<vexa::game::AchievementNotificationSignal> AchievementNotificationSignal{this};
    vexa::platform::Inject<vexa::game::ActiveBoosterNotificationSignal> ActiveBoosterNotificationSignal{this};
    vexa::platform::Inject<vexa::game::AdSalesNotificationSignal> AdSalesNotificationSignal{this};
    vexa::platform::Inject<vexa::game::BankNotificationSignal> BankNotificationSignal{this};
    vexa::platform::Inject<vexa::game::CardOfferSlotNotificationSignal> CardOfferSlotNotificationSignal{this};
    vexa::platform::Inject<vexa::game::ChallengeSlotNotificationSignal> ChallengeSlotNotificationSignal{this};
    vexa::platform::Inject<vexa::game::CollectionCardNotificationSignal> CollectionCardNotificationSignal{
        this};
    vexa::platform::Inject<vexa::game::OfferSlotNotificationSignal> OfferSlotNotificationSignal{this};
    vexa::platform::Inject<vexa::game::ProgressionNotificationSignal> ProgressionNotificationSignal{this};
    vexa::platform::Inject<vexa::game::QuestSlotNotificationSignal> QuestSlotNotificationSignal{this};
    vexa::platform::Inject<vexa::game::SeasonParticipationNotificationSignal>
        SeasonParticipationNotificationSignal{this};
    vexa::platform::Inject<vexa::game::SpecialShopOfferSlotNotificationSignal>
        SpecialShopOfferSlotNotificationSignal{this};
    vexa::platform::Inject<vexa::game::TeamNotificationSignal> TeamNotificationSignal{this};
    vexa::platform::Inject<vexa::game::TeamMemberNotificationSignal> TeamMemberNotificationSignal{this};
    vexa::platform::Inject<vexa::game::TeamTokensToolboxNotificationSignal>
        TeamTokensToolboxNotificationSignal{this};
    vexa::platform::Inject<vexa::game::ToolboxSlotNotificationSignal> ToolboxSlotNotificationSignal{this};
    vexa::platform::Inject<vexa::game::TrophiesNotificationSignal> TrophiesNotificationSignal{this};
    vexa::platform::Inject<vexa::game::TutorialNotificationSignal> TutorialNotificationSignal{this};
    vexa::platform::Inject<vexa::game::UserConfigNotificationSignal> UserConfigNotificationSignal{this};
    vexa::platform::Inject<vexa::game::ServerStatusNotificationSignal> ServerStatusNotificationSignal{this};
    vexa::platform::Inject<vexa::game::StartRaceSignal> StartRaceSignal{this};
    vexa::platform::Inject<vexa::game::OpponentRematchRequestSignal> OpponentRematchRequestSignal{this};
    vexa::platform::Inject<vexa::game::AskForReviewSignal> AskForReviewSignal{this};
    vexa::platform::Inject<vexa::game::AskForNotificationsSignal> AskForNotificationsSignal{this};
    vexa::platform::Inject<vexa::game::DisconnectFromFacebookSignal> DisconnectFromFacebookSignal{this};
    vexa::platform::Inject<vexa::game::RoleChangedSignal> RoleChangedSignal{this};
    vexa::platform::Inject<vexa::game::JoinedTeamNotificationSignal> JoinedTeamNotificationSignal{this};
    vexa::platform::Inject<vexa::game::LeftTeamNotificationSignal> LeftTeamNotificationSignal{this};
    vexa::platform::Inject<vexa::game::FoundCollectionCardsNotificationSignal>
        FoundCollectionCardsNotificationSignal{this};
    vexa::platform::Inject<vexa::game::InboxNotificationSignal> InboxNotificationSignal{this};

    // The daily-gift reminder's tag and text.
    static constexpr std::string_view UnlockedFreeBoxTag = "notification.unlocked_free_box";
    static constexpr std::string_view UnlockedFreeBoxTextKey = "text_notification_unlocked_free_box";
    static constexpr std::string_view DailyGiftsQuestName = "daily_gifts";
    static constexpr std::string_view PlayerLevelChangedEvent = "player_level_changed";

    void Execute() override;

private:
    using RowHandler = void (*)(HandleNotificationCommand&, const EntityPtr&);
    // The handler of a table, or null for tables this command ignores.
    static RowHandler FindHandler(std::string_view tableName);

    void ApplyRow(const EntityPtr& row);
    template <typename TRow>
    std::shared_ptr<TRow> RowAs(const EntityPtr& row) const;
    template <typename TRow>
    void Store(IEntityModel* store, const EntityPtr& row);
    // Stores the row unless `store` is null, then dispatches it unless `signal` is null.
    template <typename TRow, typename TSignal>
    void StoreAndNotify(IEntityModel* store, TSignal* signal, const EntityPtr& row);
    template <typename TRow>
    void StoreInTeamStream(const EntityPtr& row);
    void AnimateChange(UiAnimationTypes type, EntityPtr row);

    void OnBank(const EntityPtr& row);
    void OnTrophies(const EntityPtr& row);
    void OnChallengeSlot(const EntityPtr& row);
    void OnCollectionCard(const EntityPtr& row);
    void OnDeleted(const EntityPtr& row);
    void OnMessage(const EntityPtr& row);
    void OnProgression(const EntityPtr& row);
    void OnQuestSlot(const EntityPtr& row);
    void OnRace(const EntityPtr& row);
    void OnRaceReward(const EntityPtr& row);
    void OnTeamStreamRoleChange(const EntityPtr& row);
    void OnToolboxSlot(const EntityPtr& row);
    void OnUser(const EntityPtr& row);
    void OnVirtualObject(const EntityPtr& row);
    void OnZentravox(const EntityPtr& row);

    // The deletions of a run of "Deleted" rows wait until the run ends and then go in one pass over each
    // store, with one inbox announcement for the messages among them; a row of another kind, a stream
    // deletion and a log line end the run first, so that listeners see the announcements in row order.
    void ApplyDeletions();
    bool HasPendingDeletions() const
    {
        return !_accountDeletions.empty() || !_teamDeletions.empty() || _inboxDeleted;
    }

    void ApplyTickConfig(const VirtualObjectEntity& command);
    void ShowServerMessage(std::string_view textKey);
    // Opens the level-up overlay when the Home scene next loads; the animations stay blocked until then.
    void ShowLevelUpOnNextHomeLoad();
    // Shows the overlay at once while Home is the active scene (unless `nextLoad`), else once Home loads.
    void ShowOnHome(std::int32_t sceneId, bool nextLoad = false);

    bool _foundCards = false;
    bool _inbox = false;
    std::vector<IEntityModel::RowKey> _accountDeletions;
    std::vector<IEntityModel::RowKey> _teamDeletions;
    bool _inboxDeleted = false;
    // The last deleted message of the run, named when its announcement fails.
    EntityPtr _lastMessageDeletion;
    // The class of the last table named by a deletion: rows arrive table by table.
    std::string _deletedTable;
    std::optional<std::type_index> _deletedType;
    // Rows arrive table by table: the handler is looked up again only when the row class changes.
    const std::type_info* _handlerType = nullptr;
    RowHandler _handler = nullptr;
};

}  // namespace vexa::game
