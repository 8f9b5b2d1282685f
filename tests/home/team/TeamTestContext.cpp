/*
 * Records what the team screens ask of their surroundings and supplies the context they run in.
 * Dialog and popup requests are kept in lists and also noted in the shared journal; sprites come
 * back with a name made from the request. StartTeam gathers the root bindings into a function,
 * then starts Main and Home, and last fetches the team model. AddUser and AddConfig write to
 * stores that exist from construction and so can run before StartTeam, while AddMember needs the
 * model it fetches. TearDown answers the remote calls still open.
 */
#include "home/team/TeamTestContext.h"

#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/rows/TeamRows.h"
#include "data/stores/TeamModel.h"
#include "framework/assets/AssetTemplates.h"
#include "home/shell/HomeSignals.h"

#include <nlohmann/json.hpp>

namespace vexa::game::home::testing
{

// The name is built from IconName only; size and flag leave no trace, so a test cannot tell from
// the sprite which size a view asked for.
std::optional<vexa::platform::Sprite> TeamAssets::GetCardSprite(const std::optional<CardAssetKey>& card,
                                                                AssetSize, bool) const
{
    if (!card) return std::nullopt;
    return vexa::platform::Sprite{card->IconName + "_c_l", {}};
}

std::optional<vexa::platform::Sprite> TeamAssets::GetPowerUpSpriteRace(std::string_view name, AssetSize,
                                                                       bool) const
{
    return vexa::platform::Sprite{std::string(name) + "_c_l", {}};
}

std::optional<vexa::platform::Sprite> TeamAssets::GetTeamLogoL1(int index) const
{
    return vexa::platform::Sprite{"teamlogol1_" + std::to_string(index), {}};
}

std::optional<vexa::platform::Sprite> TeamAssets::GetTeamLogoL2(int index) const
{
    return vexa::platform::Sprite{"teamlogol2_" + std::to_string(index), {}};
}

std::optional<vexa::platform::Sprite> TeamAssets::GetTeamLogoOverride(int index) const
{
    if (index != 1) return std::nullopt;
    return vexa::platform::Sprite{"teamlogoOverride_1", {}};
}

// Builds a template on its first request and hands out the same object afterwards. The map keeps
// ownership, so the pointer lives as long as this object. WithoutTemplate is checked on each call
// before the map, so a type added to it gives null even if its template was already built.
const vexa::platform::GameObject* TeamAssets::GetTeamStreamItem(std::string_view type) const
{
    const std::string name = "TeamStreamItem_" + std::string(type);
    if (WithoutTemplate.contains(std::string(type)) || !AssetTemplates::IsRegistered(name)) return nullptr;
    auto found = _templates.find(name);
    if (found == _templates.end()) found = _templates.emplace(name, AssetTemplates::Build(name, name)).first;
    return found->second.get();
}

// OpenCount is left alone: a test that needs a dialog to count as open sets it itself.
void TeamDialogs::Show(DialogRequest request)
{
    Journal::Add("dialog " + std::to_string(request.SceneId));
    Requests.push_back({request.SceneId, std::move(request.Data), std::move(request.OnClosed),
                        request.ContextView, request.DoNotShowWhenOtherIsOpen});
}

std::any TeamDialogs::RetrieveDataForId(std::int32_t sceneId) const
{
    const Shown* last = Last(sceneId);
    // A scene that was never asked for gives an empty any, not an error.
    return last != nullptr ? last->Data : std::any{};
}

// Notes the result and no more: no OnClosed runs and no request is dropped. Callbacks are reached
// through Answer.
void TeamDialogs::Close(const ModalResult& returnValue, bool closeAll)
{
    LastResult = returnValue;
    Journal::Add(closeAll ? "dialogs close all" : "dialogs close one");
}

// Searches from the newest request back, so a repeated scene yields its latest data. The pointer
// goes into Requests and is valid until the next Show, which may move the elements.
const TeamDialogs::Shown* TeamDialogs::Last(std::int32_t sceneId) const
{
    for (auto it = Requests.rbegin(); it != Requests.rend(); ++it)
        if (it->SceneId == sceneId) return &*it;
    return nullptr;
}

void TeamDialogs::Answer(std::int32_t sceneId, const ModalResult& result)
{
    const Shown* last = Last(sceneId);
    // A fatal failure returns from this method only, so the calling test carries on.
    ASSERT_NE(last, nullptr) << "no dialog " << sceneId << " was asked for";
    if (last->OnClosed) last->OnClosed(result);
}

void TeamPopups::Show(std::int32_t sceneId, vexa::platform::GameObject*,
                      vexa::platform::GameObject* contextElement, std::any data,
                      ModalCloseCallback onCloseCallback)
{
    Journal::Add("popup " + std::to_string(sceneId));
    Requests.push_back({sceneId, contextElement, std::move(data), std::move(onCloseCallback)});
}

void TeamPopups::Close(const ModalResult& returnValue)
{
    Journal::Add("popup close");
    if (!Requests.empty() && Requests.back().OnClosed)
    {
        // The callback is taken out of the request before it runs: a second Close does not call it
        // again, and it may itself show a popup and so grow Requests. The request stays, so
        // RetrieveData still returns its data.
        ModalCloseCallback onClosed = std::exchange(Requests.back().OnClosed, nullptr);
        onClosed(returnValue);
    }
}

void TeamFixture::StartTeam()
{
    // Only stored here; it has to be in place before StartMain, so that the root has these
    // bindings by the time Home and its views resolve them.
    extendRoot = [this](vexa::platform::Injector& injector) {
        // The same interface is bound twice and told apart by name. ToValue binds the fixture's
        // own objects, so rows a test adds to account or gameData are what the injected models
        // hold.
        injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account).CrossContext();
        injector.Bind<IEntityModel>().ToValue(gameData).ToName(ModelTypes::GameData).CrossContext();
        // One shared instance per signal, so that a listener and a dispatcher meet on the same
        // object.
        injector.Bind<TeamStreamItemAddedSignal>().ToSingleton().CrossContext();
        injector.Bind<TeamStreamItemUpdatedSignal>().ToSingleton().CrossContext();
        injector.Bind<TeamStreamItemRemovedSignal>().ToSingleton().CrossContext();
        injector.Bind<ITeamModel>().To<TeamModel>().ToSingleton().ToName(ModelTypes::Team).CrossContext();
        injector.Bind<IRemoteService>().ToValue(remote).CrossContext();
        injector.Bind<INotificationService>().ToValue(notifications).CrossContext();
        injector.Bind<vexa::platform::IAnalytics>().ToValue(analytics).CrossContext();
        injector.Bind<vexa::platform::DeviceInfo>().ToValue(device).CrossContext();
        injector.Bind<IAssetManager>().ToValue(assets).CrossContext();
        injector.Bind<IDialogManager>().ToValue(teamDialogs).CrossContext();
        injector.Bind<IPopupManager>().ToValue(popups).CrossContext();
        injector.Bind<OutdatedClientSignal>().ToSingleton().CrossContext();
        injector.Bind<RestartAppSignal>().ToSingleton().CrossContext();
        injector.Bind<TriggerMaintenanceSignal>().ToSingleton().CrossContext();
        injector.Bind<ShowFloatingInfoSignal>().ToSingleton().CrossContext();
        injector.Bind<TeamNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<TeamMemberNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<UserConfigNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<JoinedTeamNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<LeftTeamNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<RoleChangedSignal>().ToSingleton().CrossContext();
        injector.Bind<CollectionCardNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<TeamStreamDonationLimitReachedSignal>().ToSingleton().CrossContext();
        // Runs after the fixture's own bindings. The check is needed because calling an empty
        // std::function throws.
        if (extendTeam) extendTeam(injector);
    };
    ASSERT_NO_FATAL_FAILURE(StartMain());
    ASSERT_NO_FATAL_FAILURE(StartHome());
    // Null until this line, since the injector creates the model.
    team = Root().Get<ITeamModel>(ModelTypes::Team);
}

void TeamFixture::TearDown()
{
    // The size is read again on each turn, so a call queued while another is being answered gets
    // its answer too.
    for (std::size_t index = 0; index < remote->Calls.size(); ++index)
        if (!remote->Calls[index].Answered) remote->Complete(index);
}

std::shared_ptr<UserEntity> TeamFixture::AddUser(std::uint32_t teamId)
{
    auto user = std::make_shared<UserEntity>();
    // AddMember uses the same 42 for both of its ids, which ties the member row to this user.
    user->id = 42;
    user->name = "Tester";
    user->team_id = teamId;
    account->AddOrUpdate(user);
    return user;
}

std::shared_ptr<TeamConfigEntity> TeamFixture::AddConfig()
{
    auto config = std::make_shared<TeamConfigEntity>();
    config->id = 1;
    config->max_members = 50;
    config->max_team_stream_message_length = 140;
    config->locations = {"de", "fr", "us"};
    config->search_locations = {"de", "fr", "us"};
    config->types = {"open", "request_only", "closed"};
    config->min_trophy_requirement = {"0", "400", "800"};
    // The search range runs from 0 to 3000 in steps of 500, seven values, and is numeric, whereas
    // the requirement list above holds strings.
    config->search_min_trophies_min = 0;
    config->search_min_trophies_max = 3000;
    config->search_min_trophies_step_size = 500;
    config->creation_fee = 1000;
    config->min_name_length = 3;
    config->max_name_length = 20;
    config->min_descr_length = 0;
    config->max_descr_length = 120;
    config->promote_demote_cool_down = 600;
    gameData->AddOrUpdate(config);
    return config;
}

std::shared_ptr<TeamMemberEntity> TeamFixture::AddMember(const std::string& role)
{
    auto member = std::make_shared<TeamMemberEntity>();
    member->id = 42;
    member->v_user_id = 42;
    member->role = role;
    team->AddOrUpdate(member);
    return member;
}

std::vector<std::string> TeamFixture::ParametersOf(std::string_view path) const
{
    std::vector<std::string> parameters;
    // Answered and waiting calls both count. dump() without an indent writes compact JSON, so
    // expected strings carry no spaces between tokens.
    for (const auto& call : remote->Calls)
        if (call.Path == path) parameters.push_back(call.Parameters.dump());
    return parameters;
}

}  // namespace vexa::game::home::testing
