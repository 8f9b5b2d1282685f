#pragma once

#include "framework/views/GameView.h"
#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/shell/SelectableButton.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiEvent.h"

namespace vexa::game::home::garage
{

// What the builder of scene 6 hands over.
struct CollectionScreenParts
{
    ViewPart<shell::SelectableButton> BtnCardCollectionTab;
    ViewPart<shell::SelectableButton> BtnPerkCollectionTab;
    ViewPart<GameView> CardCollectionView;
    ViewPart<GameView> PerkCollectionView;
    // Holds both pages, below the tabs.
    ViewPart<vexa::platform::RectTransform> RectContent;
    // The bouncing marker over the perk tab.
    ViewPart<vexa::platform::RectTransform> Hint;
};

// The collection screen (scene 6): the power-up page and the perk page behind two tabs. While a card is put
// into a deck the pages cover the tabs.
class CollectionScreen : public ViewWithParts<LocalizedGameView, CollectionScreenParts>
{
public:
    // The content area's upper edge while the pages cover the tabs.
    static constexpr float EquippingTop = 140.0f;

    using ViewWithParts::ViewWithParts;

    // Raised after the perk tab was selected.
    vexa::platform::UiEvent<> OnPerksTabSelected;

    // 0: the power-up page, 1: the perk page; any other index changes only the tabs.
    void SelectPage(int index);
    void ShowHint();
    void HideHint();
    void HideTabs();
    void ShowTabs();
    void EnablePerks(bool active);
    void UpdateLocalization() override;

    shell::SelectableButton* CardTab() const { return Parts().BtnCardCollectionTab.Get(); }
    shell::SelectableButton* PerkTab() const { return Parts().BtnPerkCollectionTab.Get(); }
    bool IsHintShown() const { return Parts().Hint->GetGameObject().ActiveSelf(); }
    float ContentTop() const { return Parts().RectContent->OffsetMax().y; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    vexa::platform::Vector2 _originalPosition;
};

}  // namespace vexa::game::home::garage
