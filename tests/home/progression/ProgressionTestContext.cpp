#include "home/progression/ProgressionTestContext.h"

#include "app/main/StartTrainingRaceFailedSignal.h"
#include "app/modals/OverlayManager.h"
#include "app/modals/PopupManager.h"
#include "data/stores/TeamModel.h"
#include "framework/Scenes.h"
#include "home/progression/ProgressionBindings.h"
#include "home/progression/ProgressionScenes.h"
#include "home/progression/ProgressionSounds.h"
#include "home/progression/ToolboxOpening.h"
#include "home/shell/HomeBootstrap.h"
#include "home/shell/HomeScenes.h"
#include "platform/core/Scene.h"
#include "platform/device/NativeAlertStandIn.h"
#include "platform/device/UrlOpenerStandIn.h"
#include "platform/render/Animation.h"
#include "platform/ui/PointerEventData.h"

namespace vexa::game::home::testing
{

// Each kind has one template, owned by the map. Adding a kind a second time destroys the earlier
// template, so a pointer that GetToolbox gave out for it must not be used after that.
void StubAssetManager::AddToolbox(const std::string& type,
                                  const std::vector<std::pair<std::string, float>>& clips)
{
    auto box = GameObject::CreateTemplate("toolbox_" + type);
    auto& animation = box->AddComponent<vexa::platform::Animation>();
    for (const auto& [name, seconds] : clips) animation.AddClip(name, seconds);
    _toolboxes[type] = std::move(box);
}

const vexa::platform::GameObject* StubAssetManager::GetToolbox(std::string_view type) const
{
    // The map compares with std::less<>, so the string_view is looked up without building a
    // std::string. A kind that was not added gives null.
    const auto found = _toolboxes.find(type);
    return found == _toolboxes.end() ? nullptr : found->second.get();
}

ProgressionFixture::ProgressionFixture()
{
    // The Translator is reached through static calls and outlives a single test. The reset
    // therefore comes before Configure, so that texts from an earlier fixture do not remain.
    Translator::ResetForTests();
    Translator::Sources texts;
    texts.languageBundle = vexa::game::testing::SourceFolder() / "assets/AssetBundles/language";
    Translator::Configure(texts);
    for (const auto& clip : progression::ProgressionSoundClips)
        sound->RegisterClip(std::string(clip.Name), clip.Seconds);
    sound->RegisterClip("sfx_ui_tap", 0.2f);
    sound->RegisterClip("sfx_ui_swipe", 0.3f);
}

ProgressionFixture::~ProgressionFixture()
{
    // A command whose call or dialog is still waiting keeps itself alive: every one ends with the test.
    remote->AbortAll();
    // The exchange empties OnClose before the callback runs, so code that comes back to the same
    // request finds nothing left to call. Requests whose callback is already gone are skipped.
    for (auto& shown : dialogs->Requests)
        if (shown.OnClose) std::exchange(shown.OnClose, nullptr)(ModalResult{});
    // The time scale is static as well: a test that slowed or stopped time would otherwise pass
    // that on to the next one.
    vexa::platform::EngineTime::SetTimeScale(1.0f);
}

void ProgressionFixture::Start()
{
    // The test's hook is copied out before extendRoot is overwritten. If the lambda read the
    // member instead, it would find itself there and call itself without end.
    auto testExtend = extendRoot;
    extendRoot = [this, testExtend](vexa::platform::Injector& injector) {
        // Both stores are bound as IEntityModel, so the name is all that tells them apart. A
        // swapped name would compile and feed account rows to code that expects game data.
        injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account).CrossContext();
        injector.Bind<IEntityModel>().ToValue(gameData).ToName(ModelTypes::GameData).CrossContext();
        injector.Bind<IRemoteService>().ToValue(remote).CrossContext();
        injector.Bind<INotificationService>().ToValue(reminders).CrossContext();
        injector.Bind<vexa::platform::IAnalytics>().ToValue(analytics).CrossContext();
        injector.Bind<IUiAnimationController>().ToValue(animations).CrossContext();
        injector.Bind<IAssetManager>().ToValue(assets).CrossContext();
        injector.Bind<vexa::platform::ISoundManager>().ToValue(sound).CrossContext();
        injector.Bind<vexa::platform::DeviceInfo>().ToValue(device).CrossContext();
        injector.Bind<IAdService>().ToValue(videos).CrossContext();
        injector.Bind<vexa::platform::IPreferences>().ToValue(preferences).CrossContext();
        // Overlays and popups load their scenes for real; dialogs are only recorded.
        injector.Unbind<IOverlayManager>();
        // Takes the place of the overlay binding removed just above, so the two lines have to stay
        // in this order.
        injector.Bind<IOverlayManager>().To<modals::OverlayManager>().ToSingleton().CrossContext();
        injector.Bind<IPopupManager>().To<modals::PopupManager>().ToSingleton().CrossContext();
        injector.Bind<ToolboxSlotNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<ActiveBoosterNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<AdSalesNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<UiAnimationSignal>().ToSingleton().CrossContext();
        injector.Bind<ShowFloatingInfoSignal>().ToSingleton().CrossContext();
        injector.Bind<TutorialNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<QuestSlotNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<ChallengeSlotNotificationSignal>().ToSingleton().CrossContext();
        // What the Home view's and the main screen's own mediators listen to.
        injector.Bind<UserConfigNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<SeasonParticipationNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<InboxNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<AchievementNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<ServerStatusNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<TeamNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<LeftTeamNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<ProgressionNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<main::StartTrainingRaceFailedSignal>().ToSingleton().CrossContext();
        injector.Bind<StartTrainingRaceSignal>().ToSingleton().CrossContext();
        injector.Bind<CollectionCardNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<SpecialShopOfferSlotNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<TeamStreamItemAddedSignal>().ToSingleton().CrossContext();
        injector.Bind<DecreaseChatBadgeCounterSignal>().ToSingleton().CrossContext();
        // The fixture keeps no pointer to this empty team model, nor to the settings, alert and
        // URL opener bound below. A test that wants to look at one has to get it from the injector
        // or bind its own in extendRoot.
        injector.Bind<ITeamModel>()
            .ToValue(std::make_shared<TeamModel>())
            .ToName(ModelTypes::Team)
            .CrossContext();
        injector.Bind<SettingsVo>().ToValue(std::make_shared<SettingsVo>()).CrossContext();
        injector.Bind<vexa::platform::INativeAlert>()
            .ToValue(std::make_shared<vexa::platform::NativeAlertStandIn>())
            .CrossContext();
        injector.Bind<vexa::platform::IUrlOpener>()
            .ToValue(std::make_shared<vexa::platform::UrlOpenerStandIn>())
            .CrossContext();
        injector.Bind<OutdatedClientSignal>().ToSingleton().CrossContext();
        injector.Bind<RestartAppSignal>().ToSingleton().CrossContext();
        injector.Bind<TriggerMaintenanceSignal>().ToSingleton().CrossContext();
        // Runs last, so the test's hook finds the bindings above in place and can replace them.
        // The check is needed because a test may leave extendRoot empty, and calling an empty
        // std::function throws.
        if (testExtend) testExtend(injector);
    };
    // The hook has to be set by now, because starting Main is what uses it. On a fatal failure the
    // macro returns from Start() alone; the calling test goes on unless it wraps Start() in the
    // same macro.
    ASSERT_NO_FATAL_FAILURE(StartMain());
    vexa::platform::SceneManager& scenes = engine.Scenes();
    // The builders are registered before StartHome() because Home has to be known by the time it
    // is started. The progression bindings are passed into the bootstrap, which is how they get
    // into the Home context.
    scenes.RegisterScene(Scenes::Home, "Home", [](vexa::platform::Scene& scene) {
        vexa::platform::GameObject::CreateInScene("Home", scene)
            ->AddComponent<shell::HomeBootstrap>(&progression::ProgressionBindings::Bind);
    });
    shell::HomeScenes::Register(scenes);
    scenes.RegisterScene(Scenes::MainScreen, "MainScreen", [](vexa::platform::Scene& scene) {
        shell::HomeScenes::BuildMainScreen(scene);
        progression::ProgressionScenes::BuildMainScreenWidgets(scene);
    });
    progression::ProgressionScenes::Register(scenes);
    ASSERT_NO_FATAL_FAILURE(StartHome());
    // Listening starts once Home is up, so floatingTexts holds only what was asked for after the
    // start.
    connections.push_back(Root().Get<ShowFloatingInfoSignal>()->AddListener(
        [this](const std::string& text) { floatingTexts.push_back(text); }));
}

void ProgressionFixture::OpenMainScreen()
{
    // Additive loading keeps the Home scene beside the new one. The load is asynchronous, so the
    // frames below must pass before a test can look for the widgets.
    engine.Scenes().LoadSceneAsync(Scenes::MainScreen, vexa::platform::LoadSceneMode::Additive);
    engine.StepFrames(3);
}

void ProgressionFixture::OpenHomeView()
{
    // Builds on the object of Home's context view, so Start() must have succeeded. The frames that
    // follow give the screens this sets off time to appear.
    shell::HomeScenes::BuildHomePlaceholder(*home->ContextViewObject());
    engine.StepFrames(10);
}

void ProgressionFixture::Advance(double seconds)
{
    // The end is taken from the engine's clock and not from a frame count, so it holds for
    // whatever length a frame has. The 1e-9 absorbs rounding in the summed frame times; without
    // it, a sum just short of the end would cost an extra frame. Zero or negative seconds step
    // nothing.
    const double until = engine.GetTimeState().time + seconds;
    while (engine.GetTimeState().time < until - 1e-9) engine.StepFrames(1);
}

// Begins an opening that this method does not end, so Home takes one to be running already.
void ProgressionFixture::HoldOpenings() { Home().Get<progression::ToolboxOpening>()->Begin(); }

void ProgressionFixture::Skip(double seconds)
{
    // The wait ends on a whole half-second step, so it can run over. At normal time scale Skip(60)
    // takes 120 ticks, while Skip(1.2) takes three and ends after 1.5 s.
    const double until = engine.GetTimeState().time + seconds;
    while (engine.GetTimeState().time < until - 1e-9) engine.Tick(0.5);
}

std::shared_ptr<ToolboxSlotEntity> ProgressionFixture::Slot(std::uint32_t id, std::string type,
                                                            std::string state, std::string toolboxType,
                                                            std::int32_t level)
{
    auto slot = std::make_shared<ToolboxSlotEntity>();
    slot->id = id;
    slot->type = std::move(type);
    slot->state = std::move(state);
    slot->toolbox_type = std::move(toolboxType);
    slot->level = level;
    // The row is stored once its fields are filled, so whoever reacts to the store sees it
    // complete. Using an id again replaces the earlier slot.
    account->AddOrUpdate(slot);
    return slot;
}

std::shared_ptr<ToolboxEntity> ProgressionFixture::Toolbox(std::string type, std::int32_t level,
                                                           std::int32_t unlockingTime)
{
    auto toolbox = std::make_shared<ToolboxEntity>();
    // The id follows the number of rows of every type in the store: a toolbox, a config and
    // another toolbox give the toolboxes ids 1 and 3. Ids stay distinct as long as rows are only
    // added.
    toolbox->id = static_cast<std::uint32_t>(gameData->Entities().size() + 1);
    toolbox->type = std::move(type);
    toolbox->level = level;
    toolbox->unlocking_time = unlockingTime;
    gameData->AddOrUpdate(toolbox);
    return toolbox;
}

std::shared_ptr<ToolboxConfigEntity> ProgressionFixture::Config(std::int16_t costPerInterval,
                                                                std::int32_t interval,
                                                                std::int16_t tokensPerBox)
{
    auto config = std::make_shared<ToolboxConfigEntity>();
    // The fixed id makes a second call replace the config, so a test can change the prices while
    // it runs.
    config->id = 1;
    config->skip_unlock_cost_per_interval = costPerInterval;
    config->skip_unlock_interval = interval;
    config->tokens_per_box = tokensPerBox;
    gameData->AddOrUpdate(config);
    return config;
}

std::shared_ptr<GeneralConfigEntity> ProgressionFixture::AdSaleConfig(std::int32_t reductionMinutes,
                                                                      std::int32_t reductionsPerSlot,
                                                                      std::int32_t boostsPerSlot,
                                                                      std::vector<std::int32_t> minMax)
{
    auto config = std::make_shared<GeneralConfigEntity>();
    config->id = 1;
    // The nested reward config is written through but not created here, so a new entity has to
    // come with one.
    config->ad_sale_reward_config->unlocking_time_reduction = reductionMinutes;
    config->ad_sale_reward_config->num_unlocking_time_reduction_per_slot = reductionsPerSlot;
    config->ad_sale_reward_config->num_content_boost_per_slot = boostsPerSlot;
    config->ad_sale_reward_config->content_boost_min_max = std::move(minMax);
    gameData->AddOrUpdate(config);
    return config;
}

std::shared_ptr<BankEntity> ProgressionFixture::Bank(std::int32_t hard)
{
    auto bank = std::make_shared<BankEntity>();
    // With one fixed id there is a single bank row, and calling again sets a new balance.
    bank->id = 42;
    bank->hard = hard;
    account->AddOrUpdate(bank);
    return bank;
}

std::shared_ptr<CollectionCardEntity> ProgressionFixture::Card(std::uint32_t id, std::string rarity)
{
    auto card = std::make_shared<CollectionCardEntity>();
    card->id = id;
    card->type = "power_up";
    card->v_card.Edit().rarity = std::move(rarity);
    card->v_power_up.Edit().id = id;
    // The id goes into the name to keep the cards distinguishable: id 5 becomes "missile5". The
    // row and its power-up share that id.
    card->v_power_up.Edit().name = "missile" + std::to_string(id);
    account->AddOrUpdate(card);
    return card;
}

DateTime ProgressionFixture::In(double seconds) const
{
    // Counts from the server model's time and not from the machine's clock. Negative seconds give
    // a past date, and a fraction of a tick is cut off by the cast.
    return serverModel->GetTime() + TimeSpan{static_cast<std::int64_t>(seconds * TimeSpan::TicksPerSecond)};
}

void ProgressionFixture::Tap(vexa::platform::Button& button)
{
    vexa::platform::PointerEventData data;
    // The handler is called directly, without a hit test, so a button that lies under another
    // object is tapped all the same.
    button.OnPointerClick(data);
}

}  // namespace vexa::game::home::testing
