/*
 * Drives a tutorial step as a loop: Next raises the part index, logs that part's event and passes
 * the index to the subclass's ChooseNextPart, which can call the show and hide methods here. A tap
 * on OK locks the button and shrinks the bubble, and Next runs when that tween completes; ShowText
 * with an action unlocks the button and pops the bubble up again. The part, hint and emotion
 * indexes start at -1 and advance independently, so the first step of each lands on 0.
 */
#include "framework/views/BaseTutorialOverlay.h"

#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace vexa::game
{
using UiRect = vexa::platform::RectTransform;
using vexa::platform::Tweens;
using vexa::platform::Vector2;
using vexa::platform::Vector3;

// Anchors are fractions of the parent and Position is an offset from that point, so Top sits 290
// units below the middle of the parent's top edge.
std::optional<BaseTutorialOverlay::Placement> BaseTutorialOverlay::PlacementOf(MessageAlignment alignment)
{
    switch (alignment)
    {
        case MessageAlignment::Top: return Placement{{0.5f, 1.0f}, std::nullopt, {0.0f, -290.0f}};
        case MessageAlignment::NearlyTop: return Placement{{0.5f, 1.0f}, std::nullopt, {0.0f, -600.0f}};
        case MessageAlignment::MiddleCenter: return Placement{{0.5f, 0.5f}, std::nullopt, {0.0f, 0.0f}};
        case MessageAlignment::MiddleTopCenter: return Placement{{0.5f, 0.75f}, std::nullopt, {0.0f, 0.0f}};
        // The pivot moves to the bubble's left edge, so the 24 units are the gap between that edge
        // and the parent's, whatever the bubble's width.
        case MessageAlignment::LeftCenter: return Placement{{0.0f, 0.5f}, Vector2{0.0f, 0.5f}, {24.0f, 0.0f}};
        case MessageAlignment::RightCenter:
            return Placement{{1.0f, 0.5f}, Vector2{1.0f, 0.0f}, {-90.0f, 100.0f}};
        case MessageAlignment::Bottom: return Placement{{0.5f, 0.0f}, std::nullopt, {0.0f, 290.0f}};
    }
    return std::nullopt;
}

// A text 100 high gives 172 without the button and 126 + 100 + 72 = 298 with it.
float BaseTutorialOverlay::BubbleHeight(float textHeight, bool withAction)
{
    return (withAction ? 126.0f : 0.0f) + textHeight + 72.0f;
}

// The two margins differ by the same 126 that BubbleHeight adds for the button, so 36 units stay
// above the text either way; change both methods together.
float BaseTutorialOverlay::TextBottom(bool withAction) { return withAction ? 162.0f : 36.0f; }

void BaseTutorialOverlay::Start()
{
    // Registering first gives the mediator its listeners and the analytics before part 0 shows.
    ViewWithParts::Start();
    if (!HasParts()) return;
    for (UiRect* hint : HintMarkers()) hint->GetGameObject().SetActive(false);
    // Set before Next so that a label chosen by the subclass for part 0 is not overwritten.
    SetButtonLabel(Translator::GetTranslation().label_got_it);
    Wire(Parts().BtnOk->OnClick, [this] { OnOkClicked(); });
    Next();
}

// Tweens are cancelled while the parts can still be reached, before the base class tears down.
void BaseTutorialOverlay::OnDestroy()
{
    if (HasParts())
    {
        if (auto* bubble = Parts().ContMessage.Get()) Tweens::Cancel(bubble->GetGameObject());
        for (UiRect* hint : HintMarkers()) Tweens::Cancel(hint->GetGameObject());
    }
    ViewWithParts::OnDestroy();
}

// Reads Parts() unchecked, so callers test HasParts() first. Children without a RectTransform are
// skipped and do not count towards the hint index.
std::vector<UiRect*> BaseTutorialOverlay::HintMarkers() const
{
    std::vector<UiRect*> hints;
    if (auto* container = Parts().Hints.Get())
        for (auto* child : container->Children())
            if (auto* rect = child->GetComponent<vexa::platform::RectTransform>()) hints.push_back(rect);
    return hints;
}

std::string BaseTutorialOverlay::PartEventName(int partIndex) const
{
    return std::string(OverlayName()) + "_" + std::to_string(partIndex);
}

// The event goes out before the subclass is asked, so the call that finds no part left is logged
// too: a step with parts 0 to 2 also sends an event ending in _3.
void BaseTutorialOverlay::Next()
{
    ++_partIndex;
    if (_analytics) _analytics->CustomEvent(PartEventName(_partIndex), nlohmann::json::object());
    ChooseNextPart(_partIndex);
}

void BaseTutorialOverlay::OnOkClicked()
{
    vexa::platform::Button& ok = *Parts().BtnOk;
    // A second tap while the bubble shrinks finds the button locked.
    if (!ok.Interactable()) return;
    ok.SetInteractable(false);
    if (auto* sound = vexa::platform::SoundManager::Find(vexa::platform::Engine::Current()))
        sound->PlayEffect(TapSound);
    // A tap during the pop-in ends it, so the bubble shrinks all the way.
    vexa::platform::GameObject& bubble = Parts().ContMessage->GetGameObject();
    Tweens::Cancel(bubble);
    Tweens::Scale(bubble, Vector3::Zero(), ShrinkSeconds).SetOnComplete(WhileAlive(this, [this] { Next(); }));
}

// The text and the button state must be set before the bubble is measured, since its height
// depends on both.
void BaseTutorialOverlay::ShowText(const std::string& text, MessageAlignment alignment, bool withAction)
{
    if (!HasParts()) return;
    const BaseTutorialOverlayParts& parts = Parts();
    parts.TxtMessage->SetText(text);
    parts.BtnOk->SetInteractable(withAction);
    parts.BtnOk->GetGameObject().SetActive(withAction);
    UiRect& bubble = *parts.ContMessage;
    // A scale tween still running on the bubble would compete with the pop-in for the same scale.
    Tweens::Cancel(bubble.GetGameObject());
    Tweens::Scale(bubble.GetGameObject(), {0.5f, 0.5f, 0.5f}, Vector3::One(), PopInSeconds)
        .SetEase(vexa::platform::Ease::OutElastic);
    if (const std::optional<Placement> placement = PlacementOf(alignment))
    {
        bubble.SetAnchorMin(placement->Anchor);
        bubble.SetAnchorMax(placement->Anchor);
        // Alignments without a pivot keep the one the bubble already has.
        if (placement->Pivot) bubble.SetPivot(*placement->Pivot);
        bubble.SetAnchoredPosition(placement->Position);
    }
    // Fitted by the state just set, so a part without OK is that much shorter.
    const bool interactable = parts.BtnOk->Interactable();
    bubble.SetSizeWithCurrentAnchors(UiRect::Axis::Vertical,
                                     BubbleHeight(parts.TxtMessage->PreferredHeight(), interactable));
    // Only the bottom edge moves; the left offset is written back unchanged.
    if (auto* textRect = parts.TxtMessage->GetGameObject().GetComponent<vexa::platform::RectTransform>())
        textRect->SetOffsetMin({textRect->OffsetMin().x, TextBottom(interactable)});
}

// The index advances even when there are no parts or markers to show, so it counts calls rather
// than visible hints.
void BaseTutorialOverlay::ShowNextHint(HintAnimations hintAnimation)
{
    ++_hintIndex;
    if (!HasParts()) return;
    const std::vector<UiRect*> hints = HintMarkers();
    if (hints.empty()) return;
    // Past the last hint the last one is hidden and none shows.
    const int last = std::min(_hintIndex, static_cast<int>(hints.size()) - 1);
    // With three markers, the fourth call has _hintIndex 3 and last 2: the loop visits 0 to 2,
    // none equals 3, and all end up hidden.
    for (int index = 0; index <= last; ++index)
    {
        UiRect& hint = *hints[static_cast<std::size_t>(index)];
        vexa::platform::GameObject& object = hint.GetGameObject();
        Tweens::Cancel(object);
        if (index != _hintIndex)
        {
            object.SetActive(false);
            continue;
        }
        object.SetActive(true);
        switch (hintAnimation)
        {
            case HintAnimations::MoveY:
                Tweens::MoveAnchoredY(hint, hint.AnchoredPosition().y + HintRise, HintSeconds)
                    .SetEase(vexa::platform::Ease::Punch)
                    .SetLoopClamp();
                break;
            case HintAnimations::ScaleY:
                Tweens::Scale(object, {1.0f, HintSquash, 1.0f}, HintSeconds)
                    .SetEase(vexa::platform::Ease::Punch)
                    .SetLoopClamp();
                break;
            case HintAnimations::None: break;
        }
    }
}

// Leaves the index alone, so the next ShowNextHint goes on to the following marker.
void BaseTutorialOverlay::HideHint()
{
    if (!HasParts() || _hintIndex < 0) return;
    const std::vector<UiRect*> hints = HintMarkers();
    if (_hintIndex < static_cast<int>(hints.size()))
        hints[static_cast<std::size_t>(_hintIndex)]->GetGameObject().SetActive(false);
}

// Once the poses run out the index still rises, but the last sprite stays on screen.
void BaseTutorialOverlay::ShowNextEmotion()
{
    ++_emotionIndex;
    if (!HasParts() || _emotionIndex >= static_cast<int>(_nextPose.size())) return;
    Parts().ImgPose->SetSprite(_nextPose[static_cast<std::size_t>(_emotionIndex)]);
}

void BaseTutorialOverlay::SetButtonLabel(const std::string& label)
{
    if (HasParts()) Parts().TxtOk->SetText(label);
}

void BaseTutorialOverlay::ShowDimmer()
{
    if (HasParts()) Parts().ImgModal->GetGameObject().SetActive(true);
}

void BaseTutorialOverlay::HideDimmer()
{
    if (HasParts()) Parts().ImgModal->GetGameObject().SetActive(false);
}

// Scales to zero instead of deactivating the object, so the pop-in of the next ShowText is enough
// to bring the bubble back.
void BaseTutorialOverlay::HideMessageBubble()
{
    if (HasParts()) Parts().ContMessage->GetGameObject().GetTransform().SetLocalScale(Vector3::Zero());
}

}  // namespace vexa::game
