/*
 * Takes the challenged player's id from the data the dialog was opened with, fills in the race
 * figures and, on confirm, sends one friendly race request for the chosen mode. The id is checked
 * before anything is listened to, so a confirm can't run without one. If it can't be read, the
 * dialog closes at once.
 */
#include "home/team/menu/ChoseFriendlyRaceTypeMediator.h"

#include "data/rows/RaceRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <limits>

namespace vexa::game::home::team
{
namespace
{
// Reads the data as exactly type T and narrows it to 32 bits. The pointer form of any_cast gives
// null on another type instead of throwing. An int32 of -1 gives none, and so does an int64 of
// 4294967296, one past the largest id.
template <typename T>
std::optional<std::uint32_t> Fitting(const std::any& data)
{
    const T* value = std::any_cast<T>(&data);
    if (value == nullptr) return std::nullopt;
    if constexpr (std::is_signed_v<T>)
        if (*value < 0) return std::nullopt;
    if (static_cast<std::uint64_t>(*value) > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}
}  // namespace

// An any holds one exact type, so at most one of the six reads can match and their order doesn't
// matter. A matching type with a value out of range still ends as none.
std::optional<std::uint32_t> ChoseFriendlyRaceTypeMediator::UserIdOf(const std::any& data)
{
    for (const auto& read : {&Fitting<std::uint32_t>, &Fitting<std::int32_t>, &Fitting<std::int64_t>,
                             &Fitting<std::uint64_t>, &Fitting<std::int16_t>, &Fitting<std::uint16_t>})
        if (const std::optional<std::uint32_t> id = read(data)) return id;
    return std::nullopt;
}

void ChoseFriendlyRaceTypeMediator::OnRegister()
{
    DialogMediator::OnRegister();
    ChoseFriendlyRaceTypeDialog* view = View.Get();
    if (view == nullptr) return;
    const std::optional<std::uint32_t> userId = UserIdOf(
        DialogManager ? DialogManager->RetrieveDataForId(Scenes::ChoseFriendlyRaceTypeDialog) : std::any{});
    if (!userId)
    {
        // A missing id must not read as 0, which would challenge the whole team.
        NLog::LogWarning("The race mode dialog opened without a player to challenge; it closes.");
        Close(ModalResult{}, false);
        return;
    }
    // Stored before the confirm listener is added, since OnConfirm sends this field unchecked.
    _userId = *userId;
    Listen(view->OnConfirmed(), &ChoseFriendlyRaceTypeMediator::OnConfirm);
    // Without a configuration row the texts show zeros, and the dialog can still be confirmed.
    const auto config = RowOf<RaceConfigEntity>(GameDataModel);
    view->SetData(config ? config->laps_per_race : 0, config ? config->hp_factor_in_destruction_mode : 0,
                  config ? config->leading_car_repair_in_destruction_mode : 0,
                  config ? config->max_laps_in_destruction_mode : 0);
}

void ChoseFriendlyRaceTypeMediator::OnConfirm()
{
    const ChoseFriendlyRaceTypeDialog* view = View.Get();
    if (view == nullptr) return;
    if (RequestFriendlyRaceSignal)
    {
        // The mode travels as a plain string. With neither switch on, nothing is sent, but the
        // dialog still closes.
        if (view->FriendlyToggleState())
            RequestFriendlyRaceSignal->Dispatch(_userId, "race");
        else if (view->DestroToggleState())
            RequestFriendlyRaceSignal->Dispatch(_userId, "destruction");
    }
    Close();
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<ChoseFriendlyRaceTypeMediator, ChoseFriendlyRaceTypeDialog>();
}
