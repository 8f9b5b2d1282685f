/*
 * Runs the player's emoticon bubble: a tap toggles the panel of choices, and picking one sends its
 * index, toggles the panel and shows the picture or phrase until a delayed call puts the dots
 * back. The panel's interactable flag doubles as the open state. A move to the result position
 * that is asked for while the panel is open is kept as a flag and carried out by the next toggle.
 */
#include "race/view/EmoticonWidget.h"

#include "framework/views/OwnerLife.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"
#include "race/view/EmoticonCatalogue.h"

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::Tweens;
}  // namespace

void EmoticonWidget::Start()
{
    GameView::Start();
    if (!HasParts()) return;
    const EmoticonWidgetParts& parts = Parts();
    parts.ImgActiveEmoticon->SetEnabled(false);
    parts.TxtLabel->SetEnabled(true);
    _raceResultPosition = false;
    const std::vector<ClickableImage*> choices = EmoticonCatalogue::ChoicesOf(*parts.Emoticons);
    for (std::size_t index = 0; index < choices.size(); ++index)
    {
        // The listener captures the index and the click handler collects the choices again, so
        // both rely on the same child order: index 4 is the fifth choice and the first with a
        // phrase.
        const auto emoticon = static_cast<std::int32_t>(index);
        _choiceListeners.Connections.push_back(
            choices[index]->OnClick.AddListener([this, emoticon] { OnEmoticonClicked(emoticon); }));
        if (auto phrase = EmoticonCatalogue::Phrase(emoticon))
            if (auto* text = EmoticonCatalogue::TextOf(*choices[index])) text->SetText(std::move(*phrase));
    }
    Wire(parts.TglMute->OnValueChanged, [this](bool on) { OnToggleMute.Invoke(on); });
}

void EmoticonWidget::OnDestroy()
{
    if (HasParts())
    {
        const EmoticonWidgetParts& parts = Parts();
        if (auto* panel = parts.PnlEmoticons.Get()) Tweens::Cancel(panel->GetGameObject());
        if (auto* toggle = parts.TglMute.Get()) Tweens::Cancel(toggle->GetGameObject());
    }
    Tweens::Cancel(GetGameObject());
    _choiceListeners.Connections.clear();
    ViewWithParts::OnDestroy();
}

void EmoticonWidget::OnPointerClick(vexa::platform::PointerEventData&)
{
    if (_blockInput) return;
    ToggleEmoticons();
}

bool EmoticonWidget::IsPanelOpen() const { return Parts().PnlEmoticons->Interactable(); }

void EmoticonWidget::ToggleEmoticons()
{
    const EmoticonWidgetParts& parts = Parts();
    vexa::platform::CanvasGroup& panel = *parts.PnlEmoticons;
    vexa::platform::GameObject& toggle = parts.TglMute->GetGameObject();
    // A second tap can land while the opening animation still runs; its tweens are stopped first
    // so they don't write over the state set below.
    Tweens::Cancel(panel.GetGameObject());
    Tweens::Cancel(toggle);
    if (_raceResultPosition)
    {
        // Cleared before the move so that one request moves the widget once, whether this toggle
        // opens or closes the panel.
        _raceResultPosition = false;
        DoMoveToRaceResultPosition();
    }
    if (panel.Interactable())
    {
        toggle.SetActive(false);
        panel.SetInteractable(false);
        panel.SetBlocksRaycasts(false);
        panel.SetAlpha(0.0f);
        return;
    }
    toggle.SetActive(true);
    if (auto* rect = toggle.GetComponent<vexa::platform::RectTransform>())
    {
        // Starting from 4 each time makes every opening slide up the same 20 units to 24, even if
        // the last slide was cut short.
        rect->SetAnchoredPositionY(4.0f);
        Tweens::MoveAnchoredY(*rect, 24.0f, 0.4f)
            .SetEase(vexa::platform::Ease::OutQuart)
            .SetIgnoreTimeScale();
    }
    panel.SetInteractable(true);
    panel.SetBlocksRaycasts(true);
    panel.SetAlpha(1.0f);
    // A cancelled punch can leave the panel at an odd scale, so it goes back to 1 before the next
    // punch.
    panel.GetGameObject().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Tweens::PunchScale(panel.GetGameObject(), {1.2f, 1.2f, 1.0f}, 0.4f).SetIgnoreTimeScale();
}

void EmoticonWidget::SetWidth(float width)
{
    if (auto* rect = RectTransform())
        rect->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Horizontal, width);
}

void EmoticonWidget::OnEmoticonClicked(std::int32_t index)
{
    const EmoticonWidgetParts& parts = Parts();
    const std::vector<ClickableImage*> choices = EmoticonCatalogue::ChoicesOf(*parts.Emoticons);
    // The choices are collected anew on each click, so the index is checked against the current
    // count.
    if (index < 0 || static_cast<std::size_t>(index) >= choices.size()) return;
    // Taps are stopped by this flag in OnPointerClick; ToggleEmoticons doesn't test it, so the
    // direct call below still closes an open panel.
    _blockInput = true;
    OnSend.Invoke(index);
    ToggleEmoticons();
    const ClickableImage& choice = *choices[static_cast<std::size_t>(index)];
    if (choice.GetSprite())
    {
        parts.TxtLabel->SetEnabled(false);
        parts.ImgActiveEmoticon->SetEnabled(true);
        parts.ImgActiveEmoticon->SetSprite(choice.GetSprite());
    }
    else if (EmoticonCatalogue::TextOf(choice) != nullptr)
    {
        if (auto phrase = EmoticonCatalogue::Phrase(index)) parts.TxtLabel->SetText(std::move(*phrase));
        // Measured after the new text is set, so the bubble fits the phrase: a preferred width of
        // 200 gives 200 + 50 = 250.
        SetWidth(parts.TxtLabel->PreferredWidth() + PaddingHorizontal);
    }
    vexa::platform::GameObject& bubble = GetGameObject();
    // Old tweens go before the scale is reset, so the new punch starts from 1 and nothing else
    // drives the scale.
    Tweens::Cancel(bubble);
    bubble.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Tweens::PunchScale(bubble, {1.2f, 1.2f, 1.2f}, 0.4f).SetIgnoreTimeScale();
    Tweens::DelayedCall(&bubble, ShowSeconds, WhileAlive(this, [this] {
        const EmoticonWidgetParts& shown = Parts();
        _blockInput = false;
        // Undoes both cases at once: a picture had switched the label off, and a phrase had
        // changed the text and the width.
        shown.TxtLabel->SetEnabled(true);
        shown.TxtLabel->SetText("...");
        shown.ImgActiveEmoticon->SetEnabled(false);
        SetWidth(NormalSize);
    })).SetIgnoreTimeScale();
}

void EmoticonWidget::MoveToRaceResultPosition()
{
    if (IsPanelOpen())
    {
        _raceResultPosition = true;
        return;
    }
    DoMoveToRaceResultPosition();
}

void EmoticonWidget::DoMoveToRaceResultPosition()
{
    vexa::platform::GameObject& own = GetGameObject();
    vexa::platform::Transform* parent = own.GetTransform().Parent();
    vexa::platform::Transform* grandParent = parent != nullptr ? parent->Parent() : nullptr;
    // Each call climbs one level, to the parent's parent. Without a grandparent the widget stays
    // where it is in the tree and just its height changes.
    if (grandParent != nullptr) own.SetParent(&grandParent->GetGameObject(), true);
    if (auto* rect = RectTransform()) rect->SetAnchoredPositionY(RaceResultY);
}

}  // namespace vexa::game::race::view
