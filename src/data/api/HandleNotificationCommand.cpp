/*
 * Applies one batch of server rows to the client's stores and tells the rest of the app what
 * changed. Execute walks the rows in order, ApplyRow picks a handler by table name, and the
 * handler checks the row's class before it typically updates the account or team store and fires
 * signals or animations. Deletions are mostly gathered and carried out together before the next
 * row of another kind, which keeps the order of the batch. Found cards and new messages only raise
 * flags, announced once at the end. A row whose handler throws is logged and skipped.
 */
#include "data/api/HandleNotificationCommand.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/EntityTypeMapper.h"
#include "data/MainValueObjects.h"
#include "data/rows/RaceRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/ShopRows.h"
#include "data/rows/TeamRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/NumberParser.h"
#include "framework/localisation/Translator.h"
#include "framework/views/StoreRows.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace vexa::game
{

// Each dispatch of the signal runs the command on one batch. A pooled instance can serve many
// batches, so a member added for per-batch state needs a reset at the top of Execute.
VEXA_IOC_DECLARE("VEXA.Game.Main.Config")
{
    declare.Fires<HandleNotificationSignal, HandleNotificationCommand>(
        vexa::platform::CommandOptions::Pooled);
}

namespace
{
using vexa::platform::Engine;
using vexa::platform::GameObject;
using vexa::platform::Handle;
using vexa::platform::Scene;

constexpr std::string_view TickConfigType = "TickConfig";
constexpr std::string_view RematchRequestType = "RematchRequest";
constexpr std::string_view ShowMessageType = "ShowMessage";
constexpr std::string_view ShowRatingPopupType = "ShowRatingPopup";
constexpr std::string_view ShowNotificationPermissionRequestType = "ShowNotificationPermissionRequest";

// Blocks every animation type for the life of the guard, so that a batch leaves no block behind on any way
// out.
class AnimationBlock
{
public:
    // A missing controller is allowed. The shared pointer keeps the controller alive until the
    // destructor has lifted the block.
    explicit AnimationBlock(std::shared_ptr<IUiAnimationController> animations)
        : _animations(std::move(animations))
    {
        if (_animations) _animations->BlockAnimationForAllTypes();
    }
    ~AnimationBlock()
    {
        if (_animations) _animations->UnblockAnimationForAllTypes();
    }
    // A copy would lift the same block a second time from its own destructor.
    AnimationBlock(const AnimationBlock&) = delete;
    AnimationBlock& operator=(const AnimationBlock&) = delete;

private:
    std::shared_ptr<IUiAnimationController> _animations;
};

// Whole seconds of an interval, truncated toward zero; none outside the 32-bit range.
std::optional<std::int32_t> WholeSeconds(double seconds)
{
    // Truncating before the check lets 2147483647.9 pass and refuses 2147483648; 2.9 becomes 2 and
    // -2.9 becomes -2. The range has to be tested before the cast, because converting a double
    // outside it is undefined.
    const double whole = std::trunc(seconds);
    if (whole < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        whole > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

// A non-negative delay in seconds as a time span; none when it does not fit.
std::optional<TimeSpan> DelayOf(double seconds)
{
    // Keeps fractions of a second down to one tick, unlike WholeSeconds: a delay of 2.5 stays two
    // and a half seconds.
    const double ticks = std::trunc(seconds * static_cast<double>(TimeSpan::TicksPerSecond));
    // The limit lies a little below the largest 64-bit integer (about 9.22e18), so a product past
    // it is refused before the cast.
    if (ticks < 0.0 || ticks >= 9.0e18) return std::nullopt;
    return TimeSpan{static_cast<std::int64_t>(ticks)};
}

// Only writes the log line. The caller still has to return, or the row would be applied after all.
void RejectRow(const Entity& row, std::string_view reason)
{
    NLog::LogErrorFormat("Notification row {0} of \"{1}\" skipped: {2}", row.id, row.GetTableName(), reason);
}

// The stream tables, each with the step that removes one of its rows.
using StreamRemoval = void (*)(ITeamModel&, std::uint32_t);
// The stream is addressed by C++ class, while a deletion names its table as text. Each instance of
// this template fixes one class behind the common StreamRemoval signature, so that one map can
// hold them all.
template <typename TRow>
void RemoveStreamItem(ITeamModel& team, std::uint32_t id)
{
    team.RemoveTeamStreamItem(typeid(TRow), id);
}
// A new stream table needs an entry here as well as in FindHandler; without it OnDeleted would not
// take its deletions for stream items.
const std::unordered_map<std::string_view, StreamRemoval>& StreamTables()
{
    static const std::unordered_map<std::string_view, StreamRemoval> tables = {
        {TeamStreamMessageEntity::TableName, &RemoveStreamItem<TeamStreamMessageEntity>},
        {TeamStreamCardRequestEntity::TableName, &RemoveStreamItem<TeamStreamCardRequestEntity>},
        {TeamStreamRoleChangeEntity::TableName, &RemoveStreamItem<TeamStreamRoleChangeEntity>},
        {TeamStreamFriendlyBattleRequestEntity::TableName,
         &RemoveStreamItem<TeamStreamFriendlyBattleRequestEntity>},
        {TeamStreamJoinRequestEntity::TableName, &RemoveStreamItem<TeamStreamJoinRequestEntity>},
        {TeamStreamMemberChangeEntity::TableName, &RemoveStreamItem<TeamStreamMemberChangeEntity>},
    };
    return tables;
}
}  // namespace

void HandleNotificationCommand::Execute()
{
    // Declared first and therefore destroyed last: animations stay blocked through the closing
    // signals too, and the block is lifted even if one of those throws.
    const AnimationBlock block(UiAnimationController.Shared());
    // Clears what an earlier batch may have left. A stale _inbox, for instance, would announce
    // messages that this batch does not contain.
    _foundCards = false;
    _inbox = false;
    _accountDeletions.clear();
    _teamDeletions.clear();
    _inboxDeleted = false;
    _lastMessageDeletion = nullptr;
    _handlerType = nullptr;
    _handler = nullptr;

    const EntityList& rows = *Entities;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        // Most rows of a large batch go to the account store: its look-up for a later row starts now.
        constexpr std::size_t LookAhead = 8;
        // With 100 rows the last look-ahead happens at i = 91, for row 99; the bound keeps the
        // final eight steps from reading past the end.
        if (i + LookAhead < rows.size() && rows[i + LookAhead] != nullptr && AccountModel)
        {
            const Entity& later = *rows[i + LookAhead];
            AccountModel->PrefetchById(typeid(later), later.id);
        }
        const EntityPtr& row = rows[i];
        if (row == nullptr) continue;
        const Entity& entity = *row;
        // Waiting deletions must come before this row. If a batch deletes card 7 and then sends
        // card 7 anew, the card has to be in the store afterwards; applied later, the deletion
        // would remove the new row.
        if (HasPendingDeletions() && typeid(entity) != typeid(DeletedEntity)) ApplyDeletions();
        // One faulty row (or a listener that fails on it) must not cost the player the rest of the batch.
        try
        {
            ApplyRow(row);
        }
        catch (const std::exception& failure)
        {
            RejectRow(*row, failure.what());
        }
        catch (...)
        {
            RejectRow(*row, "unknown failure");
        }
    }
    // A batch that ends in deletions has no later row to set them off. They run before the two
    // signals below, so that those listeners no longer find the deleted rows.
    ApplyDeletions();

    if (_foundCards && FoundCollectionCardsNotificationSignal)
        FoundCollectionCardsNotificationSignal->Dispatch();
    // Stands for messages that were added or changed; ApplyDeletions announces deleted ones
    // itself.
    if (_inbox && InboxNotificationSignal) InboxNotificationSignal->Dispatch();
}

// Gives the handler of a table, or null for a table this command does not act on. The map is built
// on first use, and its lambdas capture nothing, which lets them be kept as plain function
// pointers that receive the command as an argument. A new table needs an entry here, or its rows
// are passed over without a log line.
HandleNotificationCommand::RowHandler HandleNotificationCommand::FindHandler(std::string_view tableName)
{
    using Self = HandleNotificationCommand;
    static const std::unordered_map<std::string_view, RowHandler> handlers = {
        {AccountingEntity::TableName,
         [](Self& self, const EntityPtr& row) {
             self.StoreAndNotify<AccountingEntity>(self.AccountModel.Get(),
                                                   self.AccountingNotificationSignal.Get(), row);
         }},
        {AchievementSlotEntity::TableName,
         [](Self& self, const EntityPtr& row) {
             self.StoreAndNotify<AchievementSlotEntity>(self.AccountModel.Get(),
                                                        self.AchievementNotificationSignal.Get(), row);
         }},
        {ActiveBoostEntity::TableName,
         [](Self& self, const EntityPtr& row) {
             self.StoreAndNotify<ActiveBoostEntity>(self.AccountModel.Get(),
                                                    self.ActiveBoosterNotificationSignal.Get(), row);
         }},
        {AdSaleEntity::TableName,
         [](Self& self, const EntityPtr& row) {
             self.StoreAndNotify<AdSaleEntity>(self.AccountModel.Get(), self.AdSalesNotificationSignal.Get(),
                                               row);
         }},
        {BankEntity::TableName, [](Self& self, const EntityPtr& row) { self.OnBank(row); }},
        {CardDeckEntity::TableName,
         [](Self& self, const EntityPtr& row) { self.Store<CardDeckEntity>(self.AccountModel.Get(), row); }},
        {CardOfferSlotEntity::TableName,
         [](Self& self, const EntityPtr& row) {
             // The null store means that the row is announced but not kept by this command; offer
             // slots below work the same way.
             self.StoreAndNotify<CardOfferSlotEntity>(nullptr, self.CardOfferSlotNotificationSignal.Get(),
                                                      row);
         }},
        {ChallengeSlotEntity::TableName, [](Self& self, const EntityPtr& row) { self.OnChallengeSlot(row); }},
        {CollectionCardEntity::TableName,
         [](Self& self, const EntityPtr& row) { self.OnCollectionCard(row); }},
        {DeletedEntity::TableName, [](Self& self, const EntityPtr& row) { self.OnDeleted(row); }},
        {MessageEntity::TableName, [](Self& self, const EntityPtr& row) { self.OnMessage(row); }},
        {OfferSlotEntity::TableName,
         [](Self& self, const EntityPtr& row) {
             self.StoreAndNotify<OfferSlotEntity>(nullptr, self.OfferSlotNotificationSignal.Get(), row);
         }},
        {OwnedCustomizationEntity::TableName,
         [](Self& self, const EntityPtr& row) {
             // Stored without a signal from here, as are card decks, perk decks and vehicles.
             self.Store<OwnedCustomizationEntity>(self.AccountModel.Get(), row);
         }},
        {PerkDeckEntity::TableName,
         [](Self& self, const EntityPtr& row) { self.Store<PerkDeckEntity>(self.AccountModel.Get(), row); }},
        {ProgressionEntity::TableName, [](Self& self, const EntityPtr& row) { self.OnProgression(row); }},
        {QuestSlotEntity::TableName, [](Self& self, const EntityPtr& row) { self.OnQuestSlot(row); }},
        {RaceEntity::TableName, [](Self& self, const EntityPtr& row) { self.OnRace(row); }},
        {RaceRewardEntity::TableName, [](Self& self, const EntityPtr& row) { self.OnRaceReward(row); }},
        {SeasonParticipationEntity::TableName,
         [](Self& self, const EntityPtr& row) {
             self.StoreAndNotify<SeasonParticipationEntity>(
                 self.AccountModel.Get(), self.SeasonParticipationNotificationSignal.Get(), row);
         }},
        {SpecialShopOfferSlotEntity::TableName,
         [](Self& self, const EntityPtr& row) {
             self.StoreAndNotify<SpecialShopOfferSlotEntity>(
                 self.AccountModel.Get(), self.SpecialShopOfferSlotNotificationSignal.Get(), row);
         }},
        {TeamEntity::TableName,
         [](Self& self, const EntityPtr& row) {
             // Teams, members and the team tokens toolbox go to the team store. OnDeleted has a
             // branch for each of them, so a change of store must be made in both places.
             self.StoreAndNotify<TeamEntity>(self.TeamModel.Get(), self.TeamNotificationSignal.Get(), row);
         }},
        {TeamMemberEntity::TableName,
         [](Self& self, const EntityPtr& row) {
             self.StoreAndNotify<TeamMemberEntity>(self.TeamModel.Get(),
                                                   self.TeamMemberNotificationSignal.Get(), row);
         }},
        {TeamStreamCardRequestEntity::TableName,
         [](Self& self, const EntityPtr& row) { self.StoreInTeamStream<TeamStreamCardRequestEntity>(row); }},
        {TeamStreamFriendlyBattleRequestEntity::TableName,
         [](Self& self, const EntityPtr& row) {
             self.StoreInTeamStream<TeamStreamFriendlyBattleRequestEntity>(row);
         }},
        {TeamStreamJoinRequestEntity::TableName,
         [](Self& self, const EntityPtr& row) { self.StoreInTeamStream<TeamStreamJoinRequestEntity>(row); }},
        {TeamStreamMemberChangeEntity::TableName,
         [](Self& self, const EntityPtr& row) { self.StoreInTeamStream<TeamStreamMemberChangeEntity>(row); }},
        {TeamStreamMessageEntity::TableName,
         [](Self& self, const EntityPtr& row) { self.StoreInTeamStream<TeamStreamMessageEntity>(row); }},
        {TeamStreamRoleChangeEntity::TableName,
         [](Self& self, const EntityPtr& row) { self.OnTeamStreamRoleChange(row); }},
        {TeamTokensToolboxEntity::TableName,
         [](Self& self, const EntityPtr& row) {
             self.StoreAndNotify<TeamTokensToolboxEntity>(
                 self.TeamModel.Get(), self.TeamTokensToolboxNotificationSignal.Get(), row);
         }},
        {ToolboxSlotEntity::TableName, [](Self& self, const EntityPtr& row) { self.OnToolboxSlot(row); }},
        {TrophiesEntity::TableName, [](Self& self, const EntityPtr& row) { self.OnTrophies(row); }},
        {TutorialEntity::TableName,
         [](Self& self, const EntityPtr& row) {
             self.StoreAndNotify<TutorialEntity>(self.AccountModel.Get(),
                                                 self.TutorialNotificationSignal.Get(), row);
         }},
        {UserEntity::TableName, [](Self& self, const EntityPtr& row) { self.OnUser(row); }},
        {UserConfigEntity::TableName,
         [](Self& self, const EntityPtr& row) {
             self.StoreAndNotify<UserConfigEntity>(self.AccountModel.Get(),
                                                   self.UserConfigNotificationSignal.Get(), row);
         }},
        {VehicleEntity::TableName,
         [](Self& self, const EntityPtr& row) { self.Store<VehicleEntity>(self.AccountModel.Get(), row); }},
        {VirtualObjectEntity::TableName, [](Self& self, const EntityPtr& row) { self.OnVirtualObject(row); }},
        {ZentravoxEntity::TableName, [](Self& self, const EntityPtr& row) { self.OnZentravox(row); }},
    };
    const auto found = handlers.find(tableName);
    return found == handlers.end() ? nullptr : found->second;
}

// Remembers the handler of the last row class, so 500 cards in a row cost one look-up by name. A
// null handler is remembered as well, which makes a run of unhandled rows just as cheap. This
// relies on all rows of one class returning the same table name.
void HandleNotificationCommand::ApplyRow(const EntityPtr& row)
{
    const Entity& entity = *row;
    if (&typeid(entity) != _handlerType)
    {
        _handler = FindHandler(row->GetTableName());
        _handlerType = &typeid(entity);
    }
    if (_handler != nullptr) _handler(*this, row);
}

// Returns null when a row bears the table name of TRow but is of another class. The mismatch is
// logged here, so callers simply return.
template <typename TRow>
std::shared_ptr<TRow> HandleNotificationCommand::RowAs(const EntityPtr& row) const
{
    auto typed = EntityList::As<TRow>(row);
    if (typed == nullptr) RejectRow(*row, std::string("not a row of class ") + std::string(TRow::TableName));
    return typed;
}

// Without a store the row is dropped silently; only a wrong class is logged.
template <typename TRow>
void HandleNotificationCommand::Store(IEntityModel* store, const EntityPtr& row)
{
    const std::shared_ptr<TRow> typed = RowAs<TRow>(row);
    if (typed != nullptr && store != nullptr) store->AddOrUpdate<TRow>(typed);
}

// Either pointer may be null: without a store the row is only announced, without a signal only
// stored.
template <typename TRow, typename TSignal>
void HandleNotificationCommand::StoreAndNotify(IEntityModel* store, TSignal* signal, const EntityPtr& row)
{
    const std::shared_ptr<TRow> typed = RowAs<TRow>(row);
    if (typed == nullptr) return;
    // Stored before the dispatch, so that a listener that reads the store finds the new row there.
    if (store != nullptr) store->AddOrUpdate<TRow>(typed);
    if (signal != nullptr) signal->Dispatch(typed);
}

// Uses the stream's own entry point instead of AddOrUpdate, and dispatches nothing itself.
template <typename TRow>
void HandleNotificationCommand::StoreInTeamStream(const EntityPtr& row)
{
    const std::shared_ptr<TRow> typed = RowAs<TRow>(row);
    if (typed != nullptr && TeamModel) TeamModel->AddOrUpdateTeamStreamItem(typed);
}

void HandleNotificationCommand::AnimateChange(UiAnimationTypes type, EntityPtr row)
{
    if (UiAnimationController) UiAnimationController->OnEntityChanged(type, std::move(row));
}

void HandleNotificationCommand::OnBank(const EntityPtr& row)
{
    const auto bank = RowAs<BankEntity>(row);
    if (bank == nullptr) return;
    // Store, signal, then animation; OnTrophies and OnProgression keep the same order, while
    // OnToolboxSlot and OnRaceReward animate before they store.
    if (AccountModel) AccountModel->AddOrUpdate<BankEntity>(bank);
    if (BankNotificationSignal) BankNotificationSignal->Dispatch(bank);
    AnimateChange(UiAnimationTypes::Bank, bank);
}

void HandleNotificationCommand::OnTrophies(const EntityPtr& row)
{
    const auto trophies = RowAs<TrophiesEntity>(row);
    if (trophies == nullptr) return;
    if (AccountModel) AccountModel->AddOrUpdate<TrophiesEntity>(trophies);
    if (TrophiesNotificationSignal) TrophiesNotificationSignal->Dispatch(trophies);
    AnimateChange(UiAnimationTypes::Trophies, trophies);
}

void HandleNotificationCommand::OnChallengeSlot(const EntityPtr& row)
{
    // Not stored; a row of another class still reaches the listeners, as none.
    if (ChallengeSlotNotificationSignal)
        ChallengeSlotNotificationSignal->Dispatch(std::dynamic_pointer_cast<ChallengeSlotEntity>(row));
}

void HandleNotificationCommand::OnCollectionCard(const EntityPtr& row)
{
    const auto card = RowAs<CollectionCardEntity>(row);
    if (card == nullptr) return;
    // Runs before the card is stored or announced, so that store and listeners both get it after
    // this step.
    card->SetType();
    // The row stored before this change, found by the same look-up that stores the new one.
    const auto before =
        AccountModel ? AccountModel->AddOrUpdateAndGetPrevious<CollectionCardEntity>(card) : nullptr;
    // Only the step from 0 to 1 counts as a find. A card going from 1 to 2 does not, nor does one
    // with no earlier row, so a first load of the whole collection announces nothing as found.
    if (before != nullptr && before->level == 0 && card->level == 1) _foundCards = true;
    if (CollectionCardNotificationSignal) CollectionCardNotificationSignal->Dispatch(card);
}

// Sorts a deletion by the table it names: stream items are removed at once, rows of the other
// known tables join the waiting list of their store. The id is that of the row to delete.
void HandleNotificationCommand::OnDeleted(const EntityPtr& row)
{
    const auto deleted = RowAs<DeletedEntity>(row);
    if (deleted == nullptr) return;
    const std::string& table = deleted->type;
    const std::uint32_t id = deleted->id;

    if (table == TeamEntity::TableName)
    {
        // Nothing is queued when the store is missing, since there would be nothing to remove the
        // row from.
        if (TeamModel) _teamDeletions.push_back({typeid(TeamEntity), id});
        return;
    }
    if (const auto stream = StreamTables().find(table); stream != StreamTables().end())
    {
        // The stream announces each removal itself, after the deletions before it.
        ApplyDeletions();
        if (TeamModel) stream->second(*TeamModel, id);
        return;
    }
    if (table == MessageEntity::TableName)
    {
        if (AccountModel) _accountDeletions.push_back({typeid(MessageEntity), id});
        _inboxDeleted = true;
        // Kept for logging only: if the removal or the inbox signal fails, RejectRow can name this
        // row.
        _lastMessageDeletion = row;
        return;
    }
    // The membership and the team box live in the Team store, like the rows they delete.
    if (table == TeamMemberEntity::TableName)
    {
        if (TeamModel) _teamDeletions.push_back({typeid(TeamMemberEntity), id});
        return;
    }
    if (table == TeamTokensToolboxEntity::TableName)
    {
        if (TeamModel) _teamDeletions.push_back({typeid(TeamTokensToolboxEntity), id});
        return;
    }

    // A run of deletions from one table resolves its class once. Name and class belong together
    // and are replaced together below, only after the new table has proved to be known.
    if (table != _deletedTable || !_deletedType)
    {
        // The stores are keyed by C++ class, but the mapper hands out only a factory, so one
        // throwaway row is made to read its class from.
        const EntityTypeMapper::Factory factory = EntityTypeMapper::GetEntityTypeByName(table);
        const EntityPtr probe = factory != nullptr ? factory() : nullptr;
        if (probe == nullptr)
        {
            // The deletions gathered so far take effect first; the unknown one is then dropped
            // with a warning.
            ApplyDeletions();
            NLog::LogWarningFormat("A deletion names the unknown table \"{0}\".", table);
            return;
        }
        const Entity& probed = *probe;
        _deletedTable = table;
        _deletedType = std::type_index(typeid(probed));
    }
    // Every table not caught by a branch above is taken to belong to the account store.
    if (AccountModel) _accountDeletions.push_back({*_deletedType, id});
}

// Carries out and empties the waiting lists: account rows, then team rows, then the inbox signal,
// whose listeners thus look at an inbox without the deleted messages. Failures are caught here
// because the calls in Execute lie outside its try block for single rows.
void HandleNotificationCommand::ApplyDeletions()
{
    if (!HasPendingDeletions()) return;
    // Taken off first: a listener that fails, or that starts another batch, finds nothing pending.
    const std::vector<IEntityModel::RowKey> account = std::move(_accountDeletions);
    const std::vector<IEntityModel::RowKey> team = std::move(_teamDeletions);
    const bool inbox = _inboxDeleted;
    const EntityPtr lastMessage = std::move(_lastMessageDeletion);
    _accountDeletions.clear();
    _teamDeletions.clear();
    // The flag was copied, not moved, so without this reset the next run of deletions would
    // announce the inbox again.
    _inboxDeleted = false;
    _lastMessageDeletion = nullptr;

    // Works on the local copy of the row, as the member is already cleared by the time a failure
    // is reported.
    const auto reject = [&lastMessage](std::string_view reason) {
        if (lastMessage)
            RejectRow(*lastMessage, reason);
        else
            NLog::LogErrorFormat("Deletions of a notification batch failed: {0}", reason);
    };
    try
    {
        if (!account.empty() && AccountModel) AccountModel->RemoveByIds(account);
        if (!team.empty() && TeamModel) TeamModel->RemoveByIds(team);
        if (inbox && InboxNotificationSignal) InboxNotificationSignal->Dispatch();
    }
    catch (const std::exception& failure)
    {
        reject(failure.what());
    }
    catch (...)
    {
        reject("unknown failure");
    }
}

void HandleNotificationCommand::OnMessage(const EntityPtr& row)
{
    const auto message = RowAs<MessageEntity>(row);
    if (message == nullptr) return;
    if (AccountModel) AccountModel->AddOrUpdate<MessageEntity>(message);
    // Several messages of one batch are announced once, after the batch.
    _inbox = true;
}

void HandleNotificationCommand::OnProgression(const EntityPtr& row)
{
    const auto progression = RowAs<ProgressionEntity>(row);
    if (progression == nullptr) return;
    // Read before the new row is stored; a look-up afterwards would give the new level and no rise
    // could be seen.
    const auto before = RowOf<ProgressionEntity>(AccountModel);
    // Going from level 4 to 5 counts, staying at 5 does not. With no earlier row there is nothing
    // to compare, so the first progression row shows no overlay and sends no event.
    if (before != nullptr && progression->player_level > before->player_level)
    {
        // The old row decides. With a reward level below 1 the reward overlay waits for the next
        // load of Home; otherwise the level-up overlay appears at once if Home is active.
        if (before->reward_level < 1)
            ShowLevelUpOnNextHomeLoad();
        else
            ShowOnHome(Scenes::PlayerLevelUpOverlay);
        if (Analytics)
            Analytics->CustomEvent(
                PlayerLevelChangedEvent,
                nlohmann::json{{"level", static_cast<unsigned>(progression->player_level)}});
    }
    if (AccountModel) AccountModel->AddOrUpdate<ProgressionEntity>(progression);
    if (ProgressionNotificationSignal) ProgressionNotificationSignal->Dispatch(progression);
    AnimateChange(UiAnimationTypes::Progression, progression);
}

void HandleNotificationCommand::ShowLevelUpOnNextHomeLoad()
{
    ShowOnHome(Scenes::RewardLevelUpOverlay, true);
}

// Shows the overlay right away when Home is the active scene, otherwise on the next load of Home.
// With nextLoad set, a player who is already on Home sees it only when that scene loads again.
void HandleNotificationCommand::ShowOnHome(std::int32_t sceneId, bool nextLoad)
{
    // A block of its own, lifted only once the overlay is asked for.
    const std::shared_ptr<IUiAnimationController> animations = UiAnimationController.Shared();
    if (animations) animations->BlockAnimationForAllTypes();
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr)
    {
        NLog::LogError("The level-up overlay has no engine to wait for the Home scene in.");
        // No guard object covers this block, so each way out of the method has to lift it by hand.
        if (animations) animations->UnblockAnimationForAllTypes();
        return;
    }

    // The callback below gets shared pointers to the managers instead of the command, which may be
    // working on another batch by the time Home loads.
    const std::shared_ptr<IOverlayManager> overlays = OverlayManager.Shared();
    Scene* active = engine->Scenes().GetActiveScene();
    if (!nextLoad && active != nullptr && active->BuildIndex() == Scenes::Home)
    {
        if (overlays) overlays->Show(sceneId, nullptr, true, std::any{}, nullptr);
        if (animations) animations->UnblockAnimationForAllTypes();
        return;
    }
    // The callback must remove itself by id, but the id exists only after AddSceneLoadedListener
    // has returned. This shared slot starts at 0, is filled by the assignment below and is read
    // when a scene loads.
    auto listener = std::make_shared<vexa::platform::SceneManager::ListenerId>(0);
    vexa::platform::SceneManager& scenes = engine->Scenes();
    *listener =
        scenes.AddSceneLoadedListener([&scenes, listener, overlays, animations, sceneId](Scene& scene) {
            // Other scenes may load first; the listener and the animation block then stay until
            // Home comes.
            if (scene.BuildIndex() != Scenes::Home) return;
            scenes.RemoveSceneLoadedListener(*listener);
            if (overlays) overlays->Show(sceneId, nullptr, true, std::any{}, nullptr);
            if (animations) animations->UnblockAnimationForAllTypes();
        });
}

void HandleNotificationCommand::OnQuestSlot(const EntityPtr& row)
{
    const auto slot = RowAs<QuestSlotEntity>(row);
    if (slot == nullptr) return;
    if (AccountModel) AccountModel->AddOrUpdate<QuestSlotEntity>(slot);

    if (slot->v_quest != nullptr && slot->v_quest->name == DailyGiftsQuestName)
    {
        // The stamps are UTC on the server's clock, so they are compared with the server clock.
        const DateTime now = ServerModel ? ServerModel->GetTime() : SystemClock::UtcNow();
        for (const auto& subQuest : slot->v_sub_quests)
        {
            // Picks the first sub-quest in list order that is uncollected and due in the future.
            // At 12:00, with stamps of 11:00, 14:00 and 18:00, the first is passed over, 14:00 is
            // scheduled and the break ends the search, so one slot row schedules at most one
            // notification.
            if (subQuest == nullptr || subQuest->collected || subQuest->fulfilled_stamp.empty() ||
                !(subQuest->FulfilledStamp > now))
                continue;
            // The service is optional and looked up only when there is something to schedule.
            if (auto notifications = Injector ? Injector->TryGet<INotificationService>() : nullptr)
                notifications->ScheduleLocalNotification(DeviceInfo ? DeviceInfo->ProductName : std::string(),
                                                         Translator::GetTranslation(UnlockedFreeBoxTextKey),
                                                         UnlockedFreeBoxTag, subQuest->FulfilledStamp);
            break;
        }
    }

    if (UiAnimationController)
        UiAnimationController->OnMultiEntityChanged(UiAnimationTypes::QuestHeaderNotification, slot);
    if (QuestSlotNotificationSignal) QuestSlotNotificationSignal->Dispatch(slot);
}

// The row is only a trigger: its class is not checked, its fields are not read and nothing is
// stored.
void HandleNotificationCommand::OnRace(const EntityPtr&)
{
    if (StartRaceSignal) StartRaceSignal->Dispatch(false);
}

void HandleNotificationCommand::OnRaceReward(const EntityPtr& row)
{
    const auto reward = RowAs<RaceRewardEntity>(row);
    if (reward == nullptr) return;
    if (UiAnimationController)
    {
        if (reward->collected)
        {
            // The collected reward animates from what was shown, marked collected.
            const UiAnimationVo shown = UiAnimationController->GetData(UiAnimationTypes::RaceReward);
            // If the controller retains no race reward, a collected row starts no animation but is
            // still stored below.
            if (const auto retained = std::dynamic_pointer_cast<RaceRewardEntity>(shown.Retained))
            {
                // Cloned before it is changed, because the retained row belongs to the controller
                // and shows the state the animation starts from.
                const std::shared_ptr<RaceRewardEntity> copy = RaceRewardEntity::Clone(*retained);
                copy->collected = reward->collected;
                UiAnimationController->OnEntityChanged(UiAnimationTypes::RaceReward, copy);
            }
        }
        else
        {
            UiAnimationController->OnEntityChanged(UiAnimationTypes::RaceReward, reward);
        }
    }
    // Stores the row as it was received, not the clone made for the animation.
    if (AccountModel) AccountModel->AddOrUpdate<RaceRewardEntity>(reward);
}

void HandleNotificationCommand::OnTeamStreamRoleChange(const EntityPtr& row)
{
    const auto change = RowAs<TeamStreamRoleChangeEntity>(row);
    if (change == nullptr) return;
    if (TeamModel) TeamModel->AddOrUpdateTeamStreamItem(change);
    // This dispatch is why role changes do not go through StoreInTeamStream like the other stream
    // rows.
    if (RoleChangedSignal) RoleChangedSignal->Dispatch(change);
}

void HandleNotificationCommand::OnToolboxSlot(const EntityPtr& row)
{
    const auto slot = RowAs<ToolboxSlotEntity>(row);
    if (slot == nullptr) return;
    // Only these two slot types have an animation; a slot of another type is just stored and
    // announced.
    if (slot->type == ToolboxSlotEntity::QuestSlotType)
        AnimateChange(UiAnimationTypes::QuestPoints, slot);
    else if (slot->type == ToolboxSlotEntity::TokenSlotType)
        AnimateChange(UiAnimationTypes::TokenToolbox, slot);
    if (AccountModel) AccountModel->AddOrUpdate<ToolboxSlotEntity>(slot);
    if (ToolboxSlotNotificationSignal) ToolboxSlotNotificationSignal->Dispatch(slot);
}

void HandleNotificationCommand::OnUser(const EntityPtr& row)
{
    const auto user = RowAs<UserEntity>(row);
    if (user == nullptr) return;
    // Fetched before the update, because the checks below compare the old user with the new one.
    const auto before = RowOf<UserEntity>(AccountModel);
    if (AccountModel) AccountModel->AddOrUpdate<UserEntity>(user);

    // Both language fields have to be unchanged to get here. Only then is membership compared, and
    // the early return spares the translator a needless reload.
    if (before != nullptr && before->language == user->language && before->v_lang_file == user->v_lang_file)
    {
        if (before->HasTeam() && !user->HasTeam())
        {
            // Emptied before the signal, so that its listeners do not find the team that was just
            // left.
            if (TeamModel) TeamModel->Clear();
            if (LeftTeamNotificationSignal) LeftTeamNotificationSignal->Dispatch();
        }
        else if (!before->HasTeam() && user->HasTeam())
        {
            // Only announces the change; the rows of the new team arrive through their own
            // handlers.
            if (JoinedTeamNotificationSignal) JoinedTeamNotificationSignal->Dispatch();
        }
        return;
    }

    // The first user row of a run, or a changed language: membership is not compared for this row.
    Translator::SetupCulture(user->v_lang_file);
    Translator::Instance().SetLanguage(user->v_lang_file);
    // The new language is already in use at this point, so a failed save affects only what is
    // remembered and is logged as a warning.
    if (Preferences)
    {
        Preferences->SetString(Translator::PlayerPrefLanguage, user->v_lang_file);
        if (!Preferences->Save())
            NLog::LogWarning("The player's language could not be saved to the preferences.");
    }
}

// These rows are instructions rather than data and are not stored. The type selects the action,
// and the parameters are text whose meaning depends on position. A type without a branch here is
// passed over without a log line.
void HandleNotificationCommand::OnVirtualObject(const EntityPtr& row)
{
    const auto command = RowAs<VirtualObjectEntity>(row);
    if (command == nullptr) return;
    const std::string& type = command->type;
    const std::vector<std::string>& parameters = command->parameters;

    if (type == TickConfigType)
    {
        ApplyTickConfig(*command);
    }
    else if (type == RematchRequestType)
    {
        const std::optional<std::int32_t> flag =
            parameters.empty() ? std::nullopt : NumberParser::ParseInteger(parameters[0]);
        if (!flag)
        {
            RejectRow(*command, "a rematch request needs an integer flag");
            return;
        }
        // Only 1 counts as yes: "1" dispatches true, while "0" and "7" both dispatch false.
        if (OpponentRematchRequestSignal) OpponentRematchRequestSignal->Dispatch(*flag == 1);
    }
    else if (type == ShowMessageType)
    {
        if (parameters.empty())
        {
            RejectRow(*command, "a message needs its text key");
            return;
        }
        // The parameter is a text key, not the message itself; the client's translator supplies
        // the wording.
        ShowServerMessage(parameters[0]);
    }
    else if (type == ShowRatingPopupType)
    {
        if (AskForReviewSignal) AskForReviewSignal->Dispatch();
    }
    else if (type == ShowNotificationPermissionRequestType)
    {
        if (AskForNotificationsSignal) AskForNotificationsSignal->Dispatch();
    }
}

// Reads an interval, a delay and a reset interval, all in seconds. The parameters "30", "120",
// "60" set a tick every 30 seconds and a change to 60 after 120 seconds; "30", "-1", "60" set 30
// with no later change. The third value has to be a number within range even when it is not used.
void HandleNotificationCommand::ApplyTickConfig(const VirtualObjectEntity& command)
{
    const std::vector<std::string>& parameters = command.parameters;
    // Parameters after the third are ignored.
    if (parameters.size() < 3)
    {
        RejectRow(command, "a tick configuration needs an interval, a delay and a reset interval");
        return;
    }
    const std::optional<double> interval = NumberParser::ParseDecimal(parameters[0]);
    const std::optional<double> delay = NumberParser::ParseDecimal(parameters[1]);
    const std::optional<double> resetInterval = NumberParser::ParseDecimal(parameters[2]);
    if (!interval || !delay || !resetInterval)
    {
        RejectRow(command, "a tick configuration parameter is not a number");
        return;
    }
    const std::optional<std::int32_t> seconds = WholeSeconds(*interval);
    const std::optional<std::int32_t> resetSeconds = WholeSeconds(*resetInterval);
    // A negative delay means no return to another interval.
    const std::optional<TimeSpan> resetDelay = *delay >= 0.0 ? DelayOf(*delay) : std::nullopt;
    // An empty resetDelay has two causes, told apart by the sign of the delay: a negative delay is
    // valid and asks for no return, while a non-negative one that did not fit makes the row
    // invalid.
    if (!seconds || !resetSeconds || (*delay >= 0.0 && !resetDelay))
    {
        RejectRow(command, "a tick configuration parameter is out of range");
        return;
    }
    // The last of the checks. They all come before the first call on the controller, so a refused
    // row leaves the current interval and a scheduled return as they were.
    if (!TickController)
    {
        RejectRow(command, "there is no heartbeat to configure");
        return;
    }
    // A newer configuration always replaces the return scheduled by the one before.
    TickController->CancelTickIntervalReset();
    TickController->SetTickIntervalInSeconds(*seconds);
    if (resetDelay) TickController->ScheduleTickIntervalReset(*resetDelay, *resetSeconds);
}

void HandleNotificationCommand::ShowServerMessage(std::string_view textKey)
{
    if (!DialogManager)
    {
        NLog::LogErrorFormat("The server message \"{0}\" has no dialog manager to show it.", textKey);
        return;
    }
    ConfirmationDialogVo dialog;
    dialog.Title = Translator::ToUpper(Translator::GetTranslation("label_info"));
    dialog.Message = Translator::GetTranslation(textKey);
    dialog.PositiveButtonLabel = Translator::ToUpper(Translator::GetTranslation("label_ok"));
    // No OnClosed is passed, so the button leads to nothing further here, unlike that of the
    // blocking dialog in GameRemoteService.
    DialogManager->Show({.SceneId = Scenes::ConfirmationDialog, .Data = dialog});
}

void HandleNotificationCommand::OnZentravox(const EntityPtr& row)
{
    const auto status = RowAs<ZentravoxEntity>(row);
    if (status == nullptr) return;
    if (AccountModel) AccountModel->AddOrUpdate<ZentravoxEntity>(status);
    if (ServerStatusNotificationSignal) ServerStatusNotificationSignal->Dispatch(status);
    // Taken from the store rather than from this row; with no accounting row there is nothing to
    // disconnect.
    const auto accounting = RowOf<AccountingEntity>(AccountModel);
    // Dispatches only if the account has v_facebook set while the new status has facebook_active
    // off. The check runs for each such row, so listeners may hear the signal again if the next
    // status says the same.
    if (accounting != nullptr && accounting->v_facebook && !status->facebook_active &&
        DisconnectFromFacebookSignal)
        DisconnectFromFacebookSignal->Dispatch();
}

}  // namespace vexa::game
