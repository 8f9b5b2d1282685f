#pragma once

// The team area's screens on the real Home context (HomeTestContext's Main stand-in): the stores, the team
// model with its stream signals, the remote service, the modal managers and the assets the team views
// take, each a stand-in that records what it is asked for.

#include "app/LoginTestContext.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ITeamModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/assets/NoAssets.h"
#include "framework/views/ModalManagers.h"
#include "home/shell/HomeTestContext.h"
#include "platform/core/GameObject.h"
#include "platform/device/AnalyticsStandIn.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vexa::game
{
class TeamConfigEntity;
class TeamMemberEntity;
class UserEntity;
}  // namespace vexa::game

namespace vexa::game::home::testing
{

// The team's templates as the team bundle builds them, logo sprites by their names; a table can be left
// without its template.
class TeamAssets final : public vexa::game::testing::NoAssets
{
public:
    std::set<std::string> WithoutTemplate;

    std::optional<vexa::platform::Sprite> GetCardSprite(const std::optional<CardAssetKey>& card, AssetSize,
                                                        bool) const override;
    std::optional<vexa::platform::Sprite> GetPowerUpSpriteRace(std::string_view name, AssetSize,
                                                               bool) const override;
    std::optional<vexa::platform::Sprite> GetTeamLogoL1(int index) const override;
    std::optional<vexa::platform::Sprite> GetTeamLogoL2(int index) const override;
    // Only index 1 has an override picture.
    std::optional<vexa::platform::Sprite> GetTeamLogoOverride(int index) const override;
    const vexa::platform::GameObject* GetTeamStreamItem(std::string_view type) const override;

private:
    mutable std::map<std::string, std::unique_ptr<vexa::platform::GameObject>, std::less<>> _templates;
};

// Records the dialogs asked for; a dialog's data is what its last request gave, and a test answers a
// dialog as its mediator would close it.
class TeamDialogs final : public IDialogManager
{
public:
    struct Shown
    {
        std::int32_t SceneId;
        std::any Data;
        ModalCloseCallback OnClosed;
        vexa::platform::GameObject* ContextView;
        bool OnlyWhenNoneOpen;
    };

    int Count() const override { return OpenCount; }
    void Show(DialogRequest request) override;
    std::any RetrieveDataForId(std::int32_t sceneId) const override;
    void Close(const ModalResult& returnValue, bool closeAll) override;
    void CloseAll() override { Journal::Add("dialogs close all"); }
    void HideAll() override {}
    void ShowAll() override {}
    void OnSwitchContext(std::int32_t) override {}

    // The last request of the scene, or null.
    const Shown* Last(std::int32_t sceneId) const;
    // Closes the last request of the scene with `result`, as its dialog would.
    void Answer(std::int32_t sceneId, const ModalResult& result);

    int OpenCount = 0;
    std::vector<Shown> Requests;
    // What the last dialog closed with.
    ModalResult LastResult;
};

// Records the popups asked for; the popup's data and position are those of the last request.
class TeamPopups final : public IPopupManager
{
public:
    struct Shown
    {
        std::int32_t SceneId;
        vexa::platform::GameObject* ContextElement;
        std::any Data;
        ModalCloseCallback OnClosed;
    };

    void Show(std::int32_t sceneId, vexa::platform::GameObject* contextView,
              vexa::platform::GameObject* contextElement, std::any data,
              ModalCloseCallback onCloseCallback) override;
    void Close(const ModalResult& returnValue) override;
    vexa::platform::Vector3 GetContextPosition() const override { return ContextPosition; }
    std::any RetrieveData() const override { return Requests.empty() ? std::any{} : Requests.back().Data; }
    void Hide() override {}
    void Show() override {}
    void OnSwitchContext(std::int32_t) override {}

    vexa::platform::Vector3 ContextPosition{};
    std::vector<Shown> Requests;
};

class TeamFixture : public HomeFixture
{
protected:
    // Binds the stand-ins, starts Main and Home.
    void StartTeam();
    // Answers every call still waiting, so that no command outlives the test.
    void TearDown() override;

    // The player's rows: user 42 in team `teamId` (0: none).
    std::shared_ptr<UserEntity> AddUser(std::uint32_t teamId);
    std::shared_ptr<TeamConfigEntity> AddConfig();
    std::shared_ptr<TeamMemberEntity> AddMember(const std::string& role);

    // Builds one of the team's pages under the Home context view and returns its view.
    template <typename TView>
    TView& BuildPage(void (*builder)(vexa::platform::GameObject&))
    {
        builder(*home->ContextViewObject());
        TView* view = engine.FindObjectOfType<TView>();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Builds a dialog or popup scene's content under the Home context view and returns its view.
    template <typename TView>
    TView& BuildModal(std::int32_t sceneId, void (*builder)(vexa::platform::Scene&));

    static void Tap(vexa::platform::Button* button)
    {
        vexa::platform::PointerEventData data;
        button->OnPointerClick(data);
    }
    // The JSON parameters of every call to `path`, in order.
    std::vector<std::string> ParametersOf(std::string_view path) const;

    std::shared_ptr<EntityModel> account = std::make_shared<EntityModel>();
    std::shared_ptr<EntityModel> gameData = std::make_shared<EntityModel>();
    std::shared_ptr<vexa::game::testing::FakeRemoteService> remote =
        std::make_shared<vexa::game::testing::FakeRemoteService>();
    std::vector<std::string> notificationJournal;
    std::shared_ptr<vexa::game::testing::RecordingNotificationService> notifications =
        std::make_shared<vexa::game::testing::RecordingNotificationService>(notificationJournal);
    std::shared_ptr<vexa::platform::AnalyticsStandIn> analytics =
        std::make_shared<vexa::platform::AnalyticsStandIn>();
    std::shared_ptr<vexa::platform::DeviceInfo> device = std::make_shared<vexa::platform::DeviceInfo>();
    std::shared_ptr<TeamAssets> assets = std::make_shared<TeamAssets>();
    std::shared_ptr<TeamDialogs> teamDialogs = std::make_shared<TeamDialogs>();
    std::shared_ptr<TeamPopups> popups = std::make_shared<TeamPopups>();
    std::shared_ptr<ITeamModel> team;
    // Extra root bindings a test adds before StartTeam.
    std::function<void(vexa::platform::Injector&)> extendTeam;
};

template <typename TView>
TView& TeamFixture::BuildModal(std::int32_t sceneId, void (*builder)(vexa::platform::Scene&))
{
    engine.Scenes().RegisterScene(sceneId, "Modal" + std::to_string(sceneId), builder);
    engine.Scenes().LoadScene(sceneId, vexa::platform::LoadSceneMode::Additive);
    TView* view = engine.FindObjectOfType<TView>();
    EXPECT_NE(view, nullptr);
    // As the scene loader does: the roots go under the context view, where the view registers when it
    // starts.
    if (view != nullptr) view->GetGameObject().SetParent(home->ContextViewObject(), false);
    engine.StepFrames(1);
    return *view;
}

}  // namespace vexa::game::home::testing
