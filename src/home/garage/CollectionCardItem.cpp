/*
 * Draws an owned card's tile in the garage, with its progress, action menu and hints. SetData sets
 * what depends on the deck and passes on to UpdateData, which refreshes everything that follows
 * from the copies and level. Select opens and closes the action menu and moves the tutorial hint
 * with it. The wobble, the hint and the upgrade arrow are animated on separate objects, so each
 * can be stopped without touching the others.
 */
#include "home/garage/CollectionCardItem.h"

#include "framework/localisation/EnumUtils.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "framework/views/OwnerLife.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace vexa::game::home::garage
{
namespace
{
using vexa::platform::Tweens;

void SetItemPartActive(vexa::platform::Component* part, bool active)
{
    if (part != nullptr) part->GetGameObject().SetActive(active);
}
}  // namespace

// A copy starts unselected even if the source was selected, so its first Select(true) opens the
// menu. Awake resets the arrow's tween id, which keeps the copy from cancelling the source's
// tween.
CollectionCardItem::CollectionCardItem(const CollectionCardItem& other)
    : BaseCollectionCardItem(other)
    , _isSelected(false)
    , _tutorialStep(other._tutorialStep)
    , _upgradeArrowPosition(other._upgradeArrowPosition)
{
}

void CollectionCardItem::Awake()
{
    const OwnedCardWidgets widgets = Widgets();
    ShowSelectionPanel(false);
    if (widgets.BtnInfo)
        _buttons.List.push_back(widgets.BtnInfo->OnClick.Connect([this] { ShowInfoWithSound(); }));
    // The tile does not level up by itself: the upgrade button opens the same info as the info
    // button.
    if (widgets.BtnUpgrade)
        _buttons.List.push_back(widgets.BtnUpgrade->OnClick.Connect([this] { ShowInfoWithSound(); }));
    if (widgets.BtnEquip) _buttons.List.push_back(widgets.BtnEquip->OnClick.Connect([this] { OnEquip(); }));
    // -1 means that no arrow animation is active and the arrow stands at its resting place.
    _upgradeArrowTweenId = -1;
    BaseCollectionCardItem::Awake();
}

// Three cancels are needed because the wobble runs on the tile, the bounce on the hint's object,
// and the arrow is tracked by id.
void CollectionCardItem::OnDestroy()
{
    Tweens::Cancel(GetGameObject());
    if (vexa::platform::RectTransform* hint = Widgets().Hint) Tweens::Cancel(hint->GetGameObject());
    Tweens::Cancel(_upgradeArrowTweenId);
    _buttons.List.clear();
    BaseCollectionCardItem::OnDestroy();
}

void CollectionCardItem::SetData(std::shared_ptr<CollectionCardEntity> collectionCard,
                                 std::optional<vexa::platform::Sprite> icon, bool isInDeck)
{
    // The card is passed on as a copy here because it is still read below; only the last use moves
    // it.
    BaseCollectionCardItem::SetData(collectionCard, std::move(icon), isInDeck);
    const OwnedCardWidgets widgets = Widgets();
    if (widgets.ImgRarity != nullptr && collectionCard)
    {
        widgets.ImgRarity->SetEnabled(true);
        widgets.ImgRarity->SetColor(ColorConstants::GetBackgroundColorForRarity(
            EnumUtils::ToCardRarity(collectionCard->v_card->rarity), collectionCard->v_card->type));
    }
    // A card already in the deck has no use button, which is why the menu below gets the smaller
    // height.
    SetItemPartActive(widgets.BtnEquip, !isInDeck);
    // A new height re-lays the whole menu; a tile back in the list it came from keeps its own.
    if (const float height = isInDeck ? ContextMenuSmallHeight : ContextMenuFullHeight;
        widgets.PnlActions != nullptr && std::abs(widgets.PnlActions->Height() - height) > 0.001f)
        widgets.PnlActions->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical, height);
    UpdateData(std::move(collectionCard));
}

// Can be called alone after a change of copies or level, since it leaves the icon, rarity and deck
// state untouched. A null card is stored, but the widgets keep their last content.
void CollectionCardItem::UpdateData(std::shared_ptr<CollectionCardEntity> collectionCard)
{
    CollectionCard = std::move(collectionCard);
    if (!CollectionCard) return;
    const CollectionCardEntity& card = *CollectionCard;
    const OwnedCardWidgets widgets = Widgets();
    const bool upgradable = card.CanBeUpgraded();
    if (widgets.ImgFrame)
        widgets.ImgFrame->SetColor(upgradable ? ColorConstants::CardGreen : ColorConstants::CardBlue);
    if (widgets.ImgFooter) widgets.ImgFooter->SetEnabled(upgradable);
    SetItemPartActive(widgets.UpgradeArrow, upgradable);
    if (widgets.ImgProgress)
    {
        vexa::platform::Transform& bar = widgets.ImgProgress->GetGameObject().GetTransform();
        // 3 copies of 4 fill 0.75 of the bar and 6 of 4 are capped at 1. A requirement below 1
        // counts as full, which also avoids dividing by zero.
        const float fill =
            card.v_card_upgrade_amount >= 1
                ? std::min(static_cast<float>(card.amount) / static_cast<float>(card.v_card_upgrade_amount),
                           1.0f)
                : 1.0f;
        const vexa::platform::Vector3 scale = bar.LocalScale();
        // Only x carries the progress; y and z keep the scale they had.
        bar.SetLocalScale({fill, scale.y, scale.z});
        widgets.ImgProgress->SetColor(upgradable ? ColorConstants::CardGreen : ColorConstants::White);
    }
    // Without a requirement only the number of copies is shown, otherwise a pair such as 3/4.
    if (widgets.TxtProgress)
        widgets.TxtProgress->SetText(
            card.v_card_upgrade_amount <= 0
                ? Translator::Format("{0:n0}", card.amount)
                : Translator::Format("{0}/{1}", card.amount, card.v_card_upgrade_amount));
    // Exactly one of the two buttons is active, depending on whether the card can be upgraded.
    SetItemPartActive(widgets.BtnInfo, !upgradable);
    SetItemPartActive(widgets.BtnUpgrade, upgradable);
    if (upgradable && widgets.TxtUpgradeCost)
        widgets.TxtUpgradeCost->SetText(std::to_string(card.v_card_upgrade_cost));
    if (upgradable)
        ShowHintProgressArrow();
    else
        HideHintProgressArrow();
    UpdateLocalization();
}

// Also sets the level title, so it has to run after a level change and not only after a change of
// language.
void CollectionCardItem::UpdateLocalization()
{
    if (!CollectionCard) return;
    const LanguageAsset& texts = Translator::GetTranslation();
    SetTitle(Translator::Format(texts.label_level, CollectionCard->level));
    const OwnedCardWidgets widgets = Widgets();
    if (widgets.TxtUpgrade) widgets.TxtUpgrade->SetText(Translator::ToUpper(texts.label_upgrade));
    if (widgets.BtnEquip && widgets.TxtEquip) widgets.TxtEquip->SetText(Translator::ToUpper(texts.label_use));
    if (widgets.TxtInfo) widgets.TxtInfo->SetText(Translator::ToUpper(texts.label_info));
}

void CollectionCardItem::OnPointerHeld() { ShowInfoWithSound(); }

void CollectionCardItem::ShowInfoWithSound()
{
    OnSound.Invoke(InfoSound);
    ShowInfo();
}

// Without a listener there is neither a use nor a sound, yet a loadout hint is still finished,
// because the press is what that step waited for.
void CollectionCardItem::OnEquip()
{
    if (OnUse.ListenerCount() > 0)
    {
        OnUse.Invoke(this);
        OnSound.Invoke(UseSound);
    }
    if (_tutorialStep == TutorialSteps::Loadout)
    {
        HideHinting();
        _tutorialStep = TutorialSteps::None;
    }
}

// Alpha alone would leave an invisible panel that still catches taps, so raycasts and interaction
// are switched along with it.
void CollectionCardItem::ShowSelectionPanel(bool shown)
{
    if (vexa::platform::CanvasGroup* panel = Widgets().PnlSelection)
    {
        panel->SetAlpha(shown ? 1.0f : 0.0f);
        panel->SetBlocksRaycasts(shown);
        panel->SetInteractable(shown);
    }
}

// Works as a toggle for true: Select(true) on a tile that is already selected takes the else
// branch and closes the menu.
void CollectionCardItem::Select(bool isSelected)
{
    const OwnedCardWidgets widgets = Widgets();
    vexa::platform::GameObject* rarityGroup =
        widgets.ImgRarity != nullptr ? widgets.ImgRarity->GetGameObject().Parent() : nullptr;
    const float height = RectTransform() != nullptr ? RectTransform()->Height() : 0.0f;
    if (isSelected && !_isSelected)
    {
        _isSelected = true;
        ShowSelectionPanel(true);
        // Moved to the end of the sibling order, so the open menu is drawn over what comes before
        // it; closing moves the rarity group back to the front of that order.
        if (rarityGroup) rarityGroup->SetAsLastSibling();
        GetGameObject().SetAsLastSibling();
        // For a tile 200 high the hint goes to -112 for the upgrade step and to -212 for other
        // steps; closing the menu puts it at 112, above the tile.
        if (_tutorialStep != TutorialSteps::None)
            MoveHint(_tutorialStep == TutorialSteps::Upgrade ? -(height / 2.0f) - 12.0f
                                                             : -(height / 2.0f) - 112.0f);
    }
    else
    {
        _isSelected = false;
        ShowSelectionPanel(false);
        if (rarityGroup) rarityGroup->SetAsFirstSibling();
        if (_tutorialStep != TutorialSteps::None) MoveHint(height / 2.0f + 12.0f);
    }
    if (_tutorialStep != TutorialSteps::None)
    {
        // Comes after the reordering above, which could otherwise leave the hint covered.
        // MoveHint() stopped the bounce, so it is started again from the new position.
        if (vexa::platform::RectTransform* hint = widgets.Hint) hint->GetGameObject().SetAsLastSibling();
        StartHintBounce();
    }
}

// The cancel must come first, or a running bounce would overwrite the new y. The hint then stays
// still until StartHintBounce() is called.
void CollectionCardItem::MoveHint(float y)
{
    vexa::platform::RectTransform* hint = Widgets().Hint;
    if (hint == nullptr) return;
    Tweens::Cancel(hint->GetGameObject());
    hint->SetAnchoredPositionY(y);
}

// Takes the current y as its base, so place the hint with MoveHint() first; a hint at 120 aims for
// 144.
void CollectionCardItem::StartHintBounce()
{
    vexa::platform::RectTransform* hint = Widgets().Hint;
    if (hint == nullptr) return;
    Tweens::Cancel(hint->GetGameObject());
    Tweens::MoveAnchoredY(*hint, hint->AnchoredPosition().y + 24.0f, 1.0f)
        .SetEase(vexa::platform::Ease::Punch)
        .SetLoopRestart();
}

// The step is remembered even without a hint widget, because Select() and OnEquip() depend on it.
// On a tile 200 high the hint starts at 120.
void CollectionCardItem::ShowHinting(TutorialSteps tutorialStep)
{
    _tutorialStep = tutorialStep;
    vexa::platform::RectTransform* hint = Widgets().Hint;
    if (hint == nullptr) return;
    hint->GetGameObject().SetActive(true);
    const float height = RectTransform() != nullptr ? RectTransform()->Height() : 0.0f;
    MoveHint(height / 2.0f + 20.0f);
    StartHintBounce();
}

// Leaves _tutorialStep as it is, so a caller that has finished the step must reset it too, as
// OnEquip() does.
void CollectionCardItem::HideHinting()
{
    vexa::platform::RectTransform* hint = Widgets().Hint;
    if (hint == nullptr) return;
    Tweens::Cancel(hint->GetGameObject());
    hint->GetGameObject().SetActive(false);
}

bool CollectionCardItem::IsHintShown() const
{
    const vexa::platform::RectTransform* hint = Widgets().Hint;
    return hint != nullptr && hint->GetGameObject().ActiveSelf();
}

// Starting at -1 degree makes the swing to 1 and back even around upright, with 0.3 seconds for
// each way.
void CollectionCardItem::StartWobbling()
{
    vexa::platform::Transform& transform = GetGameObject().GetTransform();
    transform.SetLocalEulerAngles({0.0f, 0.0f, -1.0f});
    Tweens::RotateZ(GetGameObject(), 1.0f, 0.3f).SetEase(vexa::platform::Ease::InOutCubic).SetLoopPingPong();
}

// Stops whatever runs on the tile's own object, then straightens it, since the cancel can come in
// the middle of a swing.
void CollectionCardItem::StopWobbling()
{
    Tweens::Cancel(GetGameObject());
    GetGameObject().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

// The resting y is recorded only while no animation is active. During a bounce the arrow is off
// its place, so the recorded value is restored instead; reading it again would make the arrow
// drift with repeated updates.
void CollectionCardItem::ShowHintProgressArrow()
{
    vexa::platform::RectTransform* arrow = Widgets().UpgradeArrow;
    if (arrow == nullptr) return;
    if (_upgradeArrowTweenId == -1)
        _upgradeArrowPosition = arrow->AnchoredPosition().y;
    else
    {
        Tweens::Cancel(_upgradeArrowTweenId);
        arrow->SetAnchoredPositionY(_upgradeArrowPosition);
    }
    BounceArrow();
}

// Repeats itself: a bounce of 1 second, a pause of 2 seconds, then this method again. The id is
// replaced at each step, so cancelling it stops the cycle in either phase.
void CollectionCardItem::BounceArrow()
{
    vexa::platform::RectTransform* arrow = Widgets().UpgradeArrow;
    if (arrow == nullptr) return;
    // Both steps belong to the arrow's object: a tap, which stops what runs on the tile, leaves them.
    vexa::platform::GameObject* owner = &arrow->GetGameObject();
    const auto pauseThenBounce = WhileAlive(this, [this, owner] {
        Tweens::Cancel(_upgradeArrowTweenId);
        _upgradeArrowTweenId =
            Tweens::DelayedCall(owner, 2.0f, WhileAlive(this, [this] { BounceArrow(); })).Id();
    });
    // Aims from the recorded resting place and not from the current y, so with a rest of 40 each
    // round aims for 48.
    _upgradeArrowTweenId = Tweens::MoveAnchoredY(*arrow, _upgradeArrowPosition + 8.0f, 1.0f)
                               .SetEase(vexa::platform::Ease::Punch)
                               .SetOnComplete(pauseThenBounce)
                               .Id();
}

void CollectionCardItem::HideHintProgressArrow()
{
    // With no animation started there may be no recorded position yet, so the arrow is left where
    // it is.
    if (_upgradeArrowTweenId == -1) return;
    Tweens::Cancel(_upgradeArrowTweenId);
    _upgradeArrowTweenId = -1;
    if (vexa::platform::RectTransform* arrow = Widgets().UpgradeArrow)
        arrow->SetAnchoredPositionY(_upgradeArrowPosition);
}

}  // namespace vexa::game::home::garage
