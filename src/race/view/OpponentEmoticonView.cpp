/*
 * Shows an emoticon as a sprite or a phrase in one bubble, then blanks it through the canvas
 * group's alpha after ShowSeconds. The bubble's own object owns the tweens, so one Cancel ends
 * both the punch and the pending blanking.
 */
#include "race/view/OpponentEmoticonView.h"

#include "framework/views/OwnerLife.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "race/view/EmoticonCatalogue.h"

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::Tweens;
}  // namespace

void OpponentEmoticonView::OnDestroy()
{
    Tweens::Cancel(GetGameObject());
    ViewWithParts::OnDestroy();
}

void OpponentEmoticonView::SetWidth(float width)
{
    if (auto* rect = RectTransform())
        rect->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Horizontal, width);
}

void OpponentEmoticonView::ShowEmoticon(std::int32_t index)
{
    const OpponentEmoticonViewParts& parts = Parts();
    const std::vector<ClickableImage*> choices = EmoticonCatalogue::ChoicesOf(*parts.Emoticons);
    // With 8 choices, 0 to 7 pass; -1 or 8 leaves the bubble as it is, timer included.
    if (index < 0 || static_cast<std::size_t>(index) >= choices.size()) return;
    CanvasGroup().SetAlpha(1.0f);
    const ClickableImage& choice = *choices[static_cast<std::size_t>(index)];
    if (choice.GetSprite())
    {
        parts.TxtLabel->SetEnabled(false);
        parts.ImgEmoticon->SetEnabled(true);
        parts.ImgEmoticon->SetSprite(choice.GetSprite());
    }
    else if (EmoticonCatalogue::TextOf(choice) != nullptr)
    {
        parts.TxtLabel->SetEnabled(true);
        parts.ImgEmoticon->SetEnabled(false);
        if (auto phrase = EmoticonCatalogue::Phrase(index)) parts.TxtLabel->SetText(std::move(*phrase));
        // The bubble is fitted to the phrase: a label 100 wide gives 100 + 30 = 130.
        SetWidth(parts.TxtLabel->PreferredWidth() + PaddingHorizontal);
    }
    vexa::platform::GameObject& bubble = GetGameObject();
    // The last emoticon's timer must go, or it would blank this one early. A cancelled punch may
    // leave the bubble enlarged, hence the scale of 1 below.
    Tweens::Cancel(bubble);
    bubble.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Tweens::PunchScale(bubble, {1.2f, 1.2f, 1.2f}, 0.4f).SetIgnoreTimeScale();
    Tweens::DelayedCall(&bubble, ShowSeconds, WhileAlive(this, [this] {
        CanvasGroup().SetAlpha(0.0f);
        Parts().TxtLabel->SetText("...");
        SetWidth(NormalSize);
    })).SetIgnoreTimeScale();
}

void OpponentEmoticonView::MoveToRaceResultPosition()
{
    if (auto* rect = RectTransform()) rect->SetAnchoredPosition(RaceResultPosition);
}

}  // namespace vexa::game::race::view
