/*
 * Shows a reached league as one timed tween sequence. Awake hides the OK button and sets the texts
 * that do not depend on the league; SetData fills in the rest, lays out the card tiles and queues
 * their pop-ins. The sequence's last callback marks the overlay complete and brings the button up.
 * A tap is passed on through OnClose, and closing is left to whoever listens.
 */
#include "home/progression/RewardLevelUpOverlay.h"

#include "framework/localisation/Translator.h"
#include "home/progression/LeagueRules.h"
#include "platform/core/EngineTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace vexa::game::home::progression
{

void RewardLevelUpOverlay::Awake()
{
    // Stays hidden until the last step of SetData's sequence, so the overlay cannot be dismissed
    // by this button while the tiles are still popping in.
    Parts().BtnOk->GetGameObject().SetActive(false);
    Parts().TxtNewTrack->SetText(Translator::GetTranslation("label_next_league_details_track"));
    Parts().TxtNewPowerUps->SetText(Translator::GetTranslation("label_next_league_details"));
    Parts().TxtBtnOk->SetText(Translator::ToUpper(Translator::GetTranslation("label_ok")));
    Wire(Parts().BtnOk->OnClick, [this] { OnClicked(); });
    ViewWithParts::Awake();
}

void RewardLevelUpOverlay::OnDestroy()
{
    // The queued callbacks hold `this` and plain references to the tiles, so the sequence has to
    // be dropped before the view goes.
    _sequence.Reset();
    vexa::platform::Tweens::Cancel(GetGameObject());
    ViewWithParts::OnDestroy();
}

void RewardLevelUpOverlay::OnClicked() { OnClose.Invoke(); }

void RewardLevelUpOverlay::SetData(int rewardLevel, int trackId, bool isNewTrack,
                                   const std::optional<vexa::platform::Sprite>& trackIcon,
                                   const std::vector<std::optional<vexa::platform::Sprite>>& powerUpIcons,
                                   const RaceConfigEntity* raceConfig)
{
    using vexa::platform::Tweens;
    using vexa::platform::Vector3;
    const RewardLevelUpOverlayParts& parts = Parts();
    // The league's name is itself a translation, put into the title's pattern: level 4 looks up
    // "label_league_4".
    parts.TxtTitle->SetText(
        Translator::Format(Translator::GetTranslation("label_next_league_title"),
                           Translator::GetTranslation("label_league_" + std::to_string(rewardLevel))));
    parts.TxtTrackName->SetText(Translator::GetTranslation("label_track_" + std::to_string(trackId)));
    parts.TxtEnergyRecharge->SetText(Translator::GetTranslation("label_stat_recharge_rate"));
    parts.TxtEnergyValue->SetText(Translator::Format(Translator::GetTranslation("label_value_per_second"),
                                                     LeagueRules::EnergyPerSecond(raceConfig, rewardLevel)));

    // Drops what an earlier call queued, so that its callbacks do not run into the new sequence.
    _sequence.Reset();
    _sequence = Tweens::Sequence(&GetGameObject());
    _sequence.AppendInterval(PauseSeconds);
    parts.TxtNewTrack->GetGameObject().SetActive(isNewTrack);
    parts.ImgTrack->SetSprite(trackIcon);
    _sequence.Append(
        Tweens::PunchScale(parts.ImgTrack->GetGameObject(), {1.3f, 1.3f, 0.0f}, TrackPunchSeconds));

    // The template stays where the builder put it: a copy made after it moved would start from there.
    vexa::platform::GameObject& first = parts.RewardItem->GetGameObject();
    vexa::platform::RectTransform* content = parts.PowerUpsScrollRect->Content();
    vexa::platform::GameObject* contentObject = content != nullptr ? &content->GetGameObject() : nullptr;
    const vexa::platform::RectTransform* tileRect = parts.RewardItem->RectTransform();
    const float tileWidth = tileRect != nullptr ? tileRect->Width() : 0.0f;
    const auto* viewRect =
        parts.PowerUpsScrollRect->GetGameObject().GetComponent<vexa::platform::RectTransform>();
    // A missing rect counts as width 0 in the layout, for the view as for the tile.
    const float viewWidth = viewRect != nullptr ? viewRect->Width() : 0.0f;
    const int count = static_cast<int>(powerUpIcons.size());
    const LeagueRules::TileLayout layout = LeagueRules::LayTiles(count, viewWidth, tileWidth);
    _tiles.clear();
    for (int index = 0; index < count; ++index)
    {
        // The first card uses the template itself and later ones use copies under the content, so
        // three cards need two copies.
        ToolboxRewardItem* tile = parts.RewardItem.Get();
        if (index > 0)
        {
            vexa::platform::GameObject* copy = vexa::platform::GameObject::Instantiate(first, contentObject);
            tile = copy->GetComponent<ToolboxRewardItem>();
        }
        // A skipped tile leaves its place empty, because positions go by `index` and not by the
        // size of `_tiles`.
        if (tile == nullptr) continue;
        _tiles.push_back(tile);
        vexa::platform::GameObject& object = tile->GetGameObject();
        if (vexa::platform::RectTransform* rect = tile->RectTransform())
            rect->SetAnchoredPosition({layout.FirstX + static_cast<float>(index) * layout.Step, 0.0f});
        // Hidden until its own callback in the sequence, which switches it on just before its
        // scale tween from 0.7 to 1 starts.
        object.SetActive(false);
        tile->SetData("", powerUpIcons[static_cast<std::size_t>(index)]);
        _sequence.AppendCallback([&object] { object.SetActive(true); });
        _sequence.Append(
            Tweens::Scale(object, Vector3{0.7f, 0.7f, 0.0f}, Vector3{1.0f, 1.0f, 1.0f}, TilePopSeconds)
                .SetEase(vexa::platform::Ease::OutBack));
    }
    // With no cards the loop never touches the template, which would otherwise stay as the builder
    // left it.
    if (count == 0) first.SetActive(false);
    parts.PowerUpsScrollRect->SetHorizontal(layout.Scrolls);
    if (content != nullptr)
        content->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Horizontal,
                                           layout.ContentWidth);

    _isComplete = false;
    _sequence.AppendInterval(PauseSeconds);
    _sequence.AppendCallback([this] {
        // Reached after the last tile and a closing pause. The time scale goes back to normal
        // here, whatever it was during the sequence.
        _isComplete = true;
        vexa::platform::EngineTime::SetTimeScale(1.0f);
        Parts().BtnOk->GetGameObject().SetActive(true);
    });
}

}  // namespace vexa::game::home::progression
