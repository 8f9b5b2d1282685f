#pragma once

// The progression screens in the real Home context of the shell's tests: scene 0 holds the Main stand-in
// with the real overlay and popup managers and stand-ins of the services, models and signals the toolboxes
// use; the Home scene carries the progression area's bindings; scenes 7, 61, 73 and 74 have their
// builders. Dialogs are only recorded.

#include "home/shell/HomeTestContext.h"

#include "app/LoginTestContext.h"
#include "data/IUiAnimationController.h"
#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/ShopRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/services/IAdService.h"
#include "data/services/INotificationService.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/AnalyticsStandIn.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/MemoryPreferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{

// Sprites named as the bundles name them, and a box model per toolbox kind a test gives one.
class StubAssetManager final : public IAssetManager
{
public:
    using Sprite = vexa::platform::Sprite;
    using GameObject = vexa::platform::GameObject;

    // A box model of that kind whose animation holds the given clips (name, seconds), in this order.
    void AddToolbox(const std::string& type, const std::vector<std::pair<std::string, float>>& clips);

    std::shared_ptr<AssetBundle> GetAssetBundle(std::uint32_t) const override { return nullptr; }
    std::optional<Sprite> GetCardSprite(const std::optional<CardAssetKey>& card, AssetSize,
                                        bool) const override
    {
        if (!card) return std::nullopt;
        return Sprite{card->IconName + "_c_l", {100.0f, 100.0f}};
    }
    std::optional<Sprite> GetPowerUpSpriteRace(std::string_view, AssetSize, bool) const override
    {
        return {};
    }
    std::optional<Sprite> GetShopSprite(std::string_view) const override { return {}; }
    std::optional<Sprite> GetLeagueRankSprite(std::string_view) const override { return {}; }
    std::optional<Sprite> GetTeamLogoL1(int) const override { return {}; }
    std::optional<Sprite> GetTeamLogoL2(int) const override { return {}; }
    std::optional<Sprite> GetTeamLogoOverride(int) const override { return {}; }
    const GameObject* GetCardItem(const std::optional<CardAssetKey>&) const override { return nullptr; }
    const GameObject* GetShopOfferPrefab(std::string_view) const override { return nullptr; }
    const GameObject* GetShopOfferPricePrefab(std::string_view) const override { return nullptr; }
    const GameObject* GetShopOfferPurchasePrefab(std::string_view) const override { return nullptr; }
    std::optional<Sprite> GetToolboxSprite(std::string_view name) const override
    {
        return Sprite{"img_toolbox_" + std::string(name), {128.0f, 128.0f}};
    }
    std::optional<Sprite> GetToolboxSpriteHd(std::string_view name) const override
    {
        return Sprite{"img_toolbox_" + std::string(name) + "_hd", {256.0f, 256.0f}};
    }
    std::optional<Sprite> GetTrackIcon(int, AssetSize) const override { return {}; }
    const GameObject* GetQuestRewardIcon(std::string_view, std::string_view) const override
    {
        return nullptr;
    }
    const GameObject* GetTeamStreamItem(std::string_view) const override { return nullptr; }
    const GameObject* GetNotificationItem(std::string_view) const override { return nullptr; }
    const GameObject* GetChallengeItem(std::string_view) const override { return nullptr; }
    const GameObject* GetChallengeRewardItem(std::string_view) const override { return nullptr; }
    const GameObject* GetChallengeRewardIconItem(std::string_view) const override { return nullptr; }
    std::shared_ptr<ChassisAsset> GetVehicleChassisAsset(std::string_view) const override { return nullptr; }
    std::shared_ptr<TextureAsset> GetVehiclePatternAsset(std::string_view) const override { return nullptr; }
    std::shared_ptr<TrailAsset> GetVehicleTrailAsset(std::string_view) const override { return nullptr; }
    std::optional<Sprite> GetPatternIcon(std::string_view) const override { return {}; }
    std::optional<Sprite> GetTrailIcon(std::string_view) const override { return {}; }
    std::optional<Sprite> GetHornIcon(std::string_view, AssetSize) const override { return {}; }
    std::optional<Sprite> GetBoosterIcon(std::string_view) const override { return {}; }
    const GameObject* GetToolbox(std::string_view type) const override;
    const GameObject* GetPowerup(std::string_view) const override { return nullptr; }
    const GameObject* GetRaceCar(std::string_view) const override { return nullptr; }
    std::optional<Sprite> GetPerkSprite(std::string_view) const override { return {}; }
    std::shared_ptr<vexa::platform::Promise<void>> LoadAssetBundles() override { return nullptr; }
    void SetLoadingProgressSink(std::function<void(float)>) override {}

private:
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> _toolboxes;
};

// An ad service that never has a video: every request fails at once.
class NoVideos final : public IAdService
{
public:
    void Init() override {}
    void OnPause() override {}
    void OnResume() override {}
    bool PlayRewardedVideo(std::function<void()>, std::function<void()> onFail, std::string_view) override
    {
        ++Requests;
        if (onFail) onFail();
        return false;
    }
    int Requests = 0;
};

// Every reminder scheduled or cancelled, with its texts and time.
class RecordingReminders final : public INotificationService
{
public:
    struct Reminder
    {
        std::string Title;
        std::string Message;
        std::string Tag;
        DateTime Time;
    };

    void Register() override {}
    void Unregister() override {}
    void ScheduleLocalNotification(std::string_view title, std::string_view message, std::string_view tag,
                                   DateTime dateTime) override
    {
        Scheduled.push_back({std::string(title), std::string(message), std::string(tag), dateTime});
    }
    void ScheduleLocalNotification(std::string_view title, std::string_view message, std::string_view tag,
                                   TimeSpan) override
    {
        Scheduled.push_back({std::string(title), std::string(message), std::string(tag), {}});
    }
    void CancelLocalNotification(std::string_view tag) override { Cancelled.emplace_back(tag); }
    void DiscardReceivedNotifications() override {}

    std::vector<Reminder> Scheduled;
    std::vector<std::string> Cancelled;
};

// The blocks per type, and pairs a test sets.
class RecordingAnimations final : public IUiAnimationController
{
public:
    void BlockAnimationForAllTypes() override { ++AllBlocks; }
    void UnblockAnimationForAllTypes() override { --AllBlocks; }
    void BlockAnimationForType(std::span<const UiAnimationTypes> types) override
    {
        for (UiAnimationTypes type : types) ++Blocks[type];
    }
    void UnblockAnimationForType(std::span<const UiAnimationTypes> types) override
    {
        for (UiAnimationTypes type : types) --Blocks[type];
    }
    void Clear() override {}
    UiAnimationVo GetData(UiAnimationTypes type) const override
    {
        const auto found = Pairs.find(type);
        return found == Pairs.end() ? UiAnimationVo{} : found->second;
    }
    void OnEntityChanged(UiAnimationTypes, EntityPtr) override {}
    void OnMultiEntityChanged(UiAnimationTypes, EntityPtr) override {}

    // Blocks of all types not yet given back.
    int AllBlocks = 0;
    std::map<UiAnimationTypes, int> Blocks;
    std::map<UiAnimationTypes, UiAnimationVo> Pairs;
};

// Every log line written while it lives, with its level.
class LogLines
{
public:
    LogLines()
        : _previous(
              vexa::platform::Log::SetSink([this](vexa::platform::LogLevel level, std::string_view line) {
                  Lines.emplace_back(level, std::string(line));
              }))
    {
    }
    ~LogLines() { vexa::platform::Log::SetSink(std::move(_previous)); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::size_t Count(vexa::platform::LogLevel level, std::string_view text) const
    {
        std::size_t count = 0;
        for (const auto& [lineLevel, line] : Lines)
            if (lineLevel == level && line.find(text) != std::string::npos) ++count;
        return count;
    }
    std::size_t Errors() const
    {
        std::size_t count = 0;
        for (const auto& entry : Lines) count += entry.first == vexa::platform::LogLevel::Error ? 1 : 0;
        return count;
    }

    std::vector<std::pair<vexa::platform::LogLevel, std::string>> Lines;

private:
    vexa::platform::Log::Sink _previous;
};

class ProgressionFixture : public HomeFixture
{
protected:
    ProgressionFixture();
    ~ProgressionFixture() override;

    // Starts Main and Home; `extendRoot` adds to the root first.
    void Start();
    // Loads the main screen with its toolbox widgets and steps until they have registered.
    void OpenMainScreen();
    // The Home view with its pager and screens, the main screen with the toolbox widgets.
    void OpenHomeView();
    // Openings asked for from now on are dropped at once: for tests that look only at the request.
    void HoldOpenings();
    // Steps whole frames for `seconds` of game time.
    void Advance(double seconds);
    // Long waits in half-second frames: enough for the once-a-second countdowns.
    void Skip(double seconds);

    // Rows a test puts into the stores.
    std::shared_ptr<ToolboxSlotEntity> Slot(std::uint32_t id, std::string type, std::string state,
                                            std::string toolboxType = "gold", std::int32_t level = 3);
    std::shared_ptr<ToolboxEntity> Toolbox(std::string type, std::int32_t level, std::int32_t unlockingTime);
    std::shared_ptr<ToolboxConfigEntity> Config(std::int16_t costPerInterval, std::int32_t interval,
                                                std::int16_t tokensPerBox = 10);
    std::shared_ptr<GeneralConfigEntity> AdSaleConfig(std::int32_t reductionMinutes,
                                                      std::int32_t reductionsPerSlot,
                                                      std::int32_t boostsPerSlot,
                                                      std::vector<std::int32_t> minMax);
    std::shared_ptr<BankEntity> Bank(std::int32_t hard);
    std::shared_ptr<CollectionCardEntity> Card(std::uint32_t id, std::string rarity);
    // Server time `seconds` from now.
    DateTime In(double seconds) const;

    // Taps a button as the pointer would; nothing happens unless it takes taps.
    static void Tap(vexa::platform::Button& button);
    // A tap on an object's own pointer handler (an overlay's area).
    template <typename THandler>
    static void Click(THandler& handler);

    template <typename T>
    std::vector<T*> All()
    {
        return engine.FindObjectsOfType<T>();
    }
    template <typename T>
    T* Find()
    {
        return engine.FindObjectOfType<T>();
    }

    std::shared_ptr<EntityModel> account = std::make_shared<EntityModel>();
    std::shared_ptr<EntityModel> gameData = std::make_shared<EntityModel>();
    std::shared_ptr<vexa::game::testing::FakeRemoteService> remote =
        std::make_shared<vexa::game::testing::FakeRemoteService>();
    std::shared_ptr<RecordingReminders> reminders = std::make_shared<RecordingReminders>();
    std::shared_ptr<vexa::platform::AnalyticsStandIn> analytics =
        std::make_shared<vexa::platform::AnalyticsStandIn>();
    std::shared_ptr<RecordingAnimations> animations = std::make_shared<RecordingAnimations>();
    std::shared_ptr<StubAssetManager> assets = std::make_shared<StubAssetManager>();
    std::shared_ptr<vexa::platform::SoundManager> sound =
        std::make_shared<vexa::platform::SoundManager>(engine);
    std::shared_ptr<vexa::platform::DeviceInfo> device = std::make_shared<vexa::platform::DeviceInfo>();
    std::shared_ptr<NoVideos> videos = std::make_shared<NoVideos>();
    std::shared_ptr<vexa::platform::MemoryPreferences> preferences =
        std::make_shared<vexa::platform::MemoryPreferences>();
    // What the floating info was asked to show.
    std::vector<std::string> floatingTexts;
};

template <typename THandler>
void ProgressionFixture::Click(THandler& handler)
{
    vexa::platform::PointerEventData data;
    handler.OnPointerClick(data);
}

}  // namespace vexa::game::home::testing
