/*
 * Shows one of the two collection pages at a time and moves the content area's upper edge so that
 * the pages can cover the tabs. Awake records that edge first; HideTabs and ShowTabs both work
 * from the recorded value, so it has to run before them. The hint is a looping tween on a single
 * object, started by ShowHint and cancelled by HideHint and OnDestroy.
 */
#include "home/garage/CollectionScreen.h"

#include "framework/localisation/Translator.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::home::garage
{

void CollectionScreen::Awake()
{
    LocalizedGameView::Awake();
    if (!HasParts()) return;
    const CollectionScreenParts& parts = Parts();
    _originalPosition = parts.RectContent->OffsetMax();
    Wire(parts.BtnCardCollectionTab->OnClick, [this](shell::SelectableButton*) { SelectPage(0); });
    Wire(parts.BtnPerkCollectionTab->OnClick, [this](shell::SelectableButton*) {
        // The page is switched before the event is raised, so a listener that opens something on
        // top finds the perk page already selected.
        SelectPage(1);
        OnPerksTabSelected.Invoke();
    });
    parts.Hint->GetGameObject().SetActive(false);
    UpdateLocalization();
}

void CollectionScreen::OnDestroy()
{
    if (HasParts())
        if (vexa::platform::RectTransform* hint = Parts().Hint.Get())
            vexa::platform::Tweens::Cancel(hint->GetGameObject());
    ViewWithParts::OnDestroy();
}

void CollectionScreen::UpdateLocalization()
{
    const LanguageAsset& texts = Translator::GetTranslation();
    const CollectionScreenParts& parts = Parts();
    parts.BtnCardCollectionTab->SetLabel(texts.label_card_collection);
    parts.BtnPerkCollectionTab->SetLabel(texts.label_perk_collection);
}

void CollectionScreen::SelectPage(int index)
{
    const CollectionScreenParts& parts = Parts();
    // The tab of the selected page cannot be pressed again. For index 0 this also turns the perk
    // tab on, so a lock made with EnablePerks(false) has to follow this call.
    parts.BtnCardCollectionTab->SetInteractable(index != 0);
    parts.BtnPerkCollectionTab->SetInteractable(index != 1);
    if (index == 0)
    {
        parts.CardCollectionView->Show();
        parts.PerkCollectionView->Hide();
    }
    else if (index == 1)
    {
        parts.CardCollectionView->Hide();
        parts.PerkCollectionView->Show();
    }
}

void CollectionScreen::EnablePerks(bool active) { Parts().BtnPerkCollectionTab->SetInteractable(active); }

void CollectionScreen::ShowHint()
{
    vexa::platform::RectTransform& hint = *Parts().Hint;
    hint.GetGameObject().SetActive(true);
    // A repeated call drops the running loop first; otherwise two tweens would move the marker at
    // once.
    vexa::platform::Tweens::Cancel(hint.GetGameObject());
    vexa::platform::Tweens::MoveAnchoredY(hint, hint.AnchoredPosition().y + 24.0f, 1.0f)
        .SetEase(vexa::platform::Ease::Punch)
        .SetLoopRestart();
}

void CollectionScreen::HideHint()
{
    vexa::platform::RectTransform& hint = *Parts().Hint;
    vexa::platform::Tweens::Cancel(hint.GetGameObject());
    hint.GetGameObject().SetActive(false);
}

// Only y differs from the recorded offset, so ShowTabs can put the whole value back, however often
// either is called.
void CollectionScreen::HideTabs() { Parts().RectContent->SetOffsetMax({_originalPosition.x, EquippingTop}); }

void CollectionScreen::ShowTabs() { Parts().RectContent->SetOffsetMax(_originalPosition); }

}  // namespace vexa::game::home::garage
