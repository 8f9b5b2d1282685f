/*
 * Plays the level-up screen as one tween sequence. SetData fills the texts and queues the steps:
 * level, arrow, health value, count with gain, then a pause and a callback that marks the end and
 * shows the OK button. Awake hides the animated stat parts, the arrow and the button beforehand,
 * since the sequence switches them on one by one. A click before the end doubles the engine's
 * global time scale, which the final callback or OnDestroy sets back.
 */
#include "home/progression/PlayerLevelUpOverlay.h"

#include "framework/localisation/Translator.h"
#include "home/progression/LeagueRules.h"
#include "platform/core/EngineTime.h"
#include "platform/core/RectTransform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

#include <cmath>
#include <string>

namespace vexa::game::home::progression
{
namespace
{
vexa::platform::RectTransform* RectOf(const vexa::platform::Component& part)
{
    return part.GetGameObject().GetComponent<vexa::platform::RectTransform>();
}
}  // namespace

void PlayerLevelUpOverlay::Awake()
{
    const PlayerLevelUpOverlayParts& parts = Parts();
    parts.ImgArrow->GetGameObject().SetActive(false);
    parts.StatLabel->GetGameObject().SetActive(false);
    parts.StatValue->GetGameObject().SetActive(false);
    parts.StatUpgradeValue->GetGameObject().SetActive(false);
    parts.BtnOk->GetGameObject().SetActive(false);
    parts.TxtLevelUpLabel->SetText(Translator::GetTranslation("label_level_up"));
    parts.StatLabel->SetText(Translator::GetTranslation("label_stat_health"));
    parts.TxtBtnOk->SetText(Translator::ToUpper(Translator::GetTranslation("label_ok")));
    Wire(parts.BtnOk->OnClick, [this] { OnClicked(); });
    ViewWithParts::Awake();
}

void PlayerLevelUpOverlay::OnDestroy()
{
    // The sequence holds callbacks into this overlay's parts, so it is stopped before anything
    // else is torn down.
    _sequence.Reset();
    vexa::platform::Tweens::Cancel(GetGameObject());
    RestoreTimeScale();
    ViewWithParts::OnDestroy();
}

void PlayerLevelUpOverlay::OnClicked()
{
    if (_isComplete)
    {
        OnClose.Invoke();
        return;
    }
    vexa::platform::EngineTime::SetTimeScale(DoubleSpeed);
    _doubledTimeScale = true;
}

// The time scale is global, so it is reset here only if this overlay doubled it; otherwise closing
// the overlay would overwrite a scale set by other code.
void PlayerLevelUpOverlay::RestoreTimeScale()
{
    if (!_doubledTimeScale) return;
    _doubledTimeScale = false;
    vexa::platform::EngineTime::SetTimeScale(1.0f);
}

void PlayerLevelUpOverlay::SetData(int level, const std::vector<std::int32_t>& carHpForPlayerLevel)
{
    using vexa::platform::Ease;
    using vexa::platform::Tweens;
    const PlayerLevelUpOverlayParts& parts = Parts();
    const LeagueRules::HealthCount health = LeagueRules::Health(carHpForPlayerLevel, level);
    _isComplete = false;
    // A second call drops the running sequence first, so that two animations do not move the same
    // parts.
    _sequence.Reset();
    _sequence = Tweens::Sequence(&GetGameObject());

    parts.TxtPlayerLevel->SetText(std::to_string(level));
    _sequence.Append(Tweens::Scale(*parts.LevelFrame, {0.1f, 0.1f, 0.0f}, {1.0f, 1.0f, 0.0f}, LevelSeconds)
                         .SetEase(Ease::OutBack)
                         .SetOvershoot(LevelOvershoot));

    vexa::platform::GameObject& arrow = parts.ImgArrow->GetGameObject();
    if (vexa::platform::RectTransform* arrowRect = RectOf(*parts.ImgArrow))
    {
        // The resting place is read now, before the callback moves the arrow. Built at y 120, the
        // arrow appears at 40 and rises back to 120 in 0.3 seconds.
        const float placedY = arrowRect->AnchoredPosition().y;
        // The captured references name scene objects, not locals, so they stay good after SetData
        // returns.
        _sequence.AppendCallback([&arrow, arrowRect] {
            arrowRect->SetAnchoredPositionY(ArrowStartY);
            arrow.SetActive(true);
        });
        _sequence.Append(Tweens::MoveAnchoredY(*arrowRect, placedY, ArrowSeconds).SetEase(Ease::OutQuart));
    }

    vexa::platform::Text& value = *parts.StatValue;
    value.SetText(std::to_string(health.From));
    if (vexa::platform::RectTransform* valueRect = RectOf(value))
    {
        const float placedX = valueRect->AnchoredPosition().x;
        vexa::platform::GameObject& label = parts.StatLabel->GetGameObject();
        _sequence.AppendCallback([&value, &label, valueRect, placedX] {
            value.GetGameObject().SetActive(true);
            label.SetActive(true);
            valueRect->SetAnchoredPositionX(placedX - StatShift);
        });
        _sequence.Append(Tweens::MoveAnchoredX(*valueRect, placedX, StatSeconds).SetEase(Ease::OutQuart));
    }

    if (health.Counts)
    {
        _sequence.Append(Tweens::Value(&GetGameObject(), static_cast<float>(health.From),
                                       static_cast<float>(health.To), CountSeconds, [&value](float current) {
                                           // Truncation keeps the count from running ahead: from
                                           // 100 to 120, a current value of 119.9 still shows 119.
                                           value.SetText(
                                               std::to_string(static_cast<int>(std::trunc(current))));
                                       }));
        vexa::platform::Text& upgrade = *parts.StatUpgradeValue;
        upgrade.SetText("+" + std::to_string(health.To - health.From));
        if (vexa::platform::RectTransform* upgradeRect = RectOf(upgrade))
        {
            const float placedX = upgradeRect->AnchoredPosition().x;
            _sequence.AppendCallback([&upgrade] { upgrade.GetGameObject().SetActive(true); });
            // Out to the side and back.
            _sequence.Append(Tweens::MoveAnchoredX(*upgradeRect, placedX + PunchShift, PunchSeconds / 2.0f)
                                 .SetLoopPingPong(1));
        }
    }

    // With the count the steps add up to 0.5 + 0.3 + 0.25 + 0.5 + 0.3 + 0.25 = 2.1 seconds at
    // normal speed, without it to 1.3.
    _sequence.AppendInterval(EndPauseSeconds);
    _sequence.AppendCallback([this] {
        _isComplete = true;
        _doubledTimeScale = false;
        vexa::platform::EngineTime::SetTimeScale(1.0f);
        Parts().BtnOk->GetGameObject().SetActive(true);
    });
}

}  // namespace vexa::game::home::progression
