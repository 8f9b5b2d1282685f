/*
 * Plays a toolbox opening as a timed sequence. PresentRewards places the box and plays its drop,
 * then the DoPresent routine plays the opening and deals one tile after another, with Deal
 * starting each tile's tweens and sound. Taps either speed up the global time scale or, once
 * _isDone is set, raise OnClose. Both the end of the routine and OnDestroy restore the time scale,
 * so a doubled speed does not outlive the overlay.
 */
#include "home/progression/ToolboxRewardsOverlay.h"

#include "framework/NLog.h"
#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineTime.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <array>
#include <string>

namespace vexa::game::home::progression
{
namespace
{
using vexa::platform::Vector2;

// The wait between two tiles, shared by every step and every overlay.
constexpr vexa::platform::WaitForSeconds BetweenTiles{ToolboxRewardsOverlay::BetweenTilesSeconds};

// Indexed by the number of rewards, from 0 to 6. Places in a row are 300 apart, and from four
// rewards on there are two rows at 184 and -184, with an incomplete lower row centred.
const std::array<std::vector<Vector2>, 7> Layouts{{
    {},
    {{0.0f, 0.0f}},
    {{-150.0f, 0.0f}, {150.0f, 0.0f}},
    {{-300.0f, 0.0f}, {0.0f, 0.0f}, {300.0f, 0.0f}},
    {{-300.0f, 184.0f}, {0.0f, 184.0f}, {300.0f, 184.0f}, {0.0f, -184.0f}},
    {{-300.0f, 184.0f}, {0.0f, 184.0f}, {300.0f, 184.0f}, {-150.0f, -184.0f}, {150.0f, -184.0f}},
    {{-300.0f, 184.0f},
     {0.0f, 184.0f},
     {300.0f, 184.0f},
     {-300.0f, -184.0f},
     {0.0f, -184.0f},
     {300.0f, -184.0f}},
}};
}  // namespace

std::vector<Vector2> ToolboxRewardsOverlay::DealPositions(int rewardCount)
{
    // Negative counts must leave here, before the casts to an unsigned size below. Six rewards
    // still use the table; seven yield seven copies of the centre.
    if (rewardCount <= 0) return {};
    if (rewardCount < static_cast<int>(Layouts.size())) return Layouts[static_cast<std::size_t>(rewardCount)];
    return std::vector<Vector2>(static_cast<std::size_t>(rewardCount), Vector2{0.0f, 0.0f});
}

void ToolboxRewardsOverlay::Awake()
{
    Parts().TxtTitle->SetText(Translator::GetTranslation("label_your_reward"));
    Parts().BoxSpot->SetTag(std::string(BoxSpotTag));
    ViewWithParts::Awake();
}

void ToolboxRewardsOverlay::OnDestroy()
{
    // The routine is stopped first, so it cannot deal another tile while the tweens are being
    // cancelled. Cancelling on the overlay's own object covers the delayed drop and sounds, and
    // the tiles are separate objects with tweens of their own.
    StopAllRoutines();
    vexa::platform::Tweens::Cancel(GetGameObject());
    // Tiles() reads the parts, so it may only run when they were handed over.
    if (HasParts())
        for (ToolboxRewardItem* tile : Tiles()) vexa::platform::Tweens::Cancel(tile->GetGameObject());
    RestoreTimeScale();
    ViewWithParts::OnDestroy();
}

// Collects the tiles in child order, which decides what each one shows. Children without a
// ToolboxRewardItem are skipped and do not shift the roles.
std::vector<ToolboxRewardItem*> ToolboxRewardsOverlay::Tiles() const
{
    std::vector<ToolboxRewardItem*> tiles;
    const vexa::platform::GameObject& container = *Parts().RewardItems;
    for (std::size_t index = 0; index < container.ChildCount(); ++index)
        if (auto* tile = container.GetChild(index)->GetComponent<ToolboxRewardItem>()) tiles.push_back(tile);
    return tiles;
}

void ToolboxRewardsOverlay::PresentRewards(std::shared_ptr<ResultOpenToolboxEntity> result,
                                           const vexa::platform::GameObject* toolbox)
{
    _isDone = false;
    _animationStates.clear();
    if (toolbox != nullptr)
    {
        vexa::platform::GameObject* box =
            vexa::platform::GameObject::Instantiate(*toolbox, Parts().BoxSpot.Get());
        _box = box;
        _boxAnimation = box->GetComponentInChildren<vexa::platform::Animation>(true);
        if (auto* animation = _boxAnimation.Get()) _animationStates = animation->States();
    }
    // Clip 0 is the drop and clip 1 the opening, so both must exist. A box with fewer clips is
    // still placed, but stays unanimated while the tiles are dealt.
    if (_animationStates.size() < 2)
    {
        StartRoutine(DoPresent(std::move(result), false));
        return;
    }
    _boxAnimation->Play(_animationStates[0]->Name);
    PlaySound(DropSound);
    // A drop clip of 0.8 seconds starts the opening after 1.0 second.
    vexa::platform::Tweens::DelayedCall(
        &GetGameObject(), _animationStates[0]->Length + AfterDropSeconds,
        WhileAlive(this, [this, result] { StartRoutine(DoPresent(result, true)); }));
}

// The result is taken by value because the routine outlives its caller: the shared pointer kept in
// its frame holds the rewards alive across every wait.
vexa::platform::Routine ToolboxRewardsOverlay::DoPresent(std::shared_ptr<ResultOpenToolboxEntity> result,
                                                         bool withBox)
{
    if (withBox)
    {
        if (auto* animation = _boxAnimation.Get()) animation->Play(_animationStates[1]->Name);
        PlaySound(LidSound, LidSoundDelay);
        PlaySound(OpenSound, OpenSoundDelay, OpenSoundStart);
        // Dealing begins 0.2 seconds before the opening clip ends, so a clip of 1.0 second waits
        // 0.8. Clips shorter than 0.2 would give a negative wait and are clamped to 0.
        co_await vexa::platform::WaitForSeconds{std::max(0.0f, _animationStates[1]->Length - OpenSoundDelay)};
    }

    const std::vector<ToolboxRewardItem*> tiles = Tiles();
    // Card i has tile i; the last two tiles are the currencies'.
    const std::size_t cardTiles = tiles.size() >= 2 ? tiles.size() - 2 : 0;
    // Eight tiles leave room for six cards; with nine cards, six are dealt and the warning reports
    // three. The size test above keeps the unsigned subtraction from wrapping when there are fewer
    // than two tiles.
    const std::size_t cards = std::min(result->cards.size(), cardTiles);
    if (cards < result->cards.size())
        NLog::LogWarningFormat("The opening overlay has tiles for {0} cards; {1} are not shown", cardTiles,
                               result->cards.size() - cards);
    const bool hard = result->hard > 0 && tiles.size() >= 2;
    const bool soft = result->soft > 0 && !tiles.empty();
    // Counts exactly the rewards dealt below, so position never runs past the end. Three cards
    // with both currencies use the layout of five: the cards fill the upper row, antimatter goes
    // to (-150, -184) and credits to (150, -184).
    const std::vector<Vector2> positions =
        DealPositions(static_cast<int>(cards) + (hard ? 1 : 0) + (soft ? 1 : 0));
    std::size_t position = 0;

    for (std::size_t index = 0; index < cards; ++index)
    {
        const CardRewardVo& card = result->cards[index];
        tiles[index]->SetData("x" + std::to_string(card.amount), card.Icon, card.unlocked);
        Deal(*tiles[index], positions[position++], CardSound);
        // The wait of 0.2 seconds is shorter than a flight of 0.3, so a tile sets off while the
        // one before it is still landing.
        co_await BetweenTiles;
    }
    if (hard)
    {
        ToolboxRewardItem& tile = *tiles[tiles.size() - 2];
        tile.SetData("+" + std::to_string(result->hard));
        Deal(tile, positions[position++], CurrencySound);
        co_await BetweenTiles;
    }
    if (soft)
    {
        ToolboxRewardItem& tile = *tiles.back();
        tile.SetData("+" + std::to_string(result->soft));
        Deal(tile, positions[position++], CurrencySound);
        co_await BetweenTiles;
    }
    // The speed is restored before a tap can ask to close. The last tile is then still in flight
    // for about 0.1 seconds, which finishes at normal speed. An empty result gets here without any
    // wait between tiles.
    RestoreTimeScale();
    _isDone = true;
}

void ToolboxRewardsOverlay::Deal(ToolboxRewardItem& tile, Vector2 target, std::string_view sound)
{
    using vexa::platform::Tweens;
    vexa::platform::GameObject& object = tile.GetGameObject();
    // Shrunk to nothing before it is activated, so the tile does not flash at full size before
    // growing.
    object.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    object.SetActive(true);
    Tweens::Scale(object, {1.0f, 1.0f, 1.0f}, DealSeconds);
    if (vexa::platform::RectTransform* rect = tile.RectTransform())
    {
        rect->SetAnchoredPosition(Parts().SpawnPoint->AnchoredPosition());
        // The different easings bend the path: halfway through the flight x has covered 50 percent
        // of its distance and y 87.5 percent.
        Tweens::MoveAnchoredX(*rect, target.x, DealSeconds).SetEase(vexa::platform::Ease::Linear);
        Tweens::MoveAnchoredY(*rect, target.y, DealSeconds).SetEase(vexa::platform::Ease::OutCubic);
    }
    PlaySound(sound, DealSoundDelay);
}

void ToolboxRewardsOverlay::PlaySound(std::string_view name, float delay, float startTime)
{
    // Captures the name as a view, so a delayed sound needs text that outlives the call; the
    // callers here pass the class's constant names. The engine is looked up when the sound is due,
    // not when it is scheduled.
    auto play = [name, startTime] {
        auto* engine = vexa::platform::Engine::TryCurrent();
        auto* sound = engine != nullptr ? vexa::platform::SoundManager::Find(*engine) : nullptr;
        if (sound == nullptr) return;
        vexa::platform::EffectOptions options;
        options.StartTime = startTime;
        sound->PlayEffect(name, options);
    };
    // Delays run on the game's clock, so a doubled speed hurries them too.
    if (delay > 0.0f)
        vexa::platform::Tweens::DelayedCall(&GetGameObject(), delay, play);
    else
        play();
}

void ToolboxRewardsOverlay::OnPointerClick(vexa::platform::PointerEventData&)
{
    if (_isDone)
    {
        OnClose.Invoke();
        return;
    }
    // Sets an absolute speed, so repeated taps stay at 2 and do not multiply.
    vexa::platform::EngineTime::SetTimeScale(DoubleSpeed);
    _doubledTimeScale = true;
}

void ToolboxRewardsOverlay::RestoreTimeScale()
{
    // Without an earlier doubling the global time scale is left alone, so calling this repeatedly
    // is harmless. It returns to 1, not to whatever value was in force before the tap.
    if (!_doubledTimeScale) return;
    _doubledTimeScale = false;
    vexa::platform::EngineTime::SetTimeScale(1.0f);
}

}  // namespace vexa::game::home::progression
