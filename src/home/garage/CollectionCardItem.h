#pragma once

#include "data/rows/AccountRows.h"
#include "home/garage/BaseCollectionCardItem.h"
#include "platform/core/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string_view>
#include <vector>

namespace vexa::game::home::garage
{

// The parts of an owned-card tile as its builder made them; null once destroyed. The equip button is the
// one part a template may leave out.
struct OwnedCardWidgets
{
    vexa::platform::Image* Icon = nullptr;
    vexa::platform::Text* TxtTitle = nullptr;
    vexa::platform::Image* ImgFooter = nullptr;
    vexa::platform::Image* ImgFrame = nullptr;
    vexa::platform::Image* ImgProgress = nullptr;
    // Its parent is the group brought forward on selection.
    vexa::platform::Image* ImgRarity = nullptr;
    vexa::platform::Text* TxtProgress = nullptr;
    vexa::platform::Text* TxtUpgradeCost = nullptr;
    vexa::platform::RectTransform* UpgradeArrow = nullptr;
    vexa::platform::CanvasGroup* PnlSelection = nullptr;
    vexa::platform::RectTransform* PnlActions = nullptr;
    vexa::platform::RectTransform* Hint = nullptr;
    vexa::platform::Button* BtnEquip = nullptr;
    vexa::platform::Text* TxtEquip = nullptr;
    vexa::platform::Button* BtnInfo = nullptr;
    vexa::platform::Text* TxtInfo = nullptr;
    vexa::platform::Button* BtnUpgrade = nullptr;
    vexa::platform::Text* TxtUpgrade = nullptr;
};

// The tile of a card the player holds (or may find): level, copies towards the next level, whether it can
// be upgraded, a selection panel with its use, info and upgrade buttons, a tutorial hint and the wobble of
// the deck's switching mode.
class CollectionCardItem : public BaseCollectionCardItem
{
public:
    static constexpr float ContextMenuFullHeight = 252.0f;
    static constexpr float ContextMenuSmallHeight = 138.0f;
    static constexpr std::string_view InfoSound = "sfx_ui_powerup_info";
    static constexpr std::string_view UseSound = "sfx_ui_tap";

    CollectionCardItem() = default;
    CollectionCardItem(const CollectionCardItem& other);

    // The player chose to put the card into the deck.
    vexa::platform::UiEvent<CollectionCardItem*> OnUse;

    void SetData(std::shared_ptr<CollectionCardEntity> collectionCard,
                 std::optional<vexa::platform::Sprite> icon, bool isInDeck) override;
    // Redraws what depends on the card's copies.
    void UpdateData(std::shared_ptr<CollectionCardEntity> collectionCard);
    void UpdateLocalization() override;
    // Selecting a selected tile deselects it: a second tap on a tile closes its panel.
    virtual void Select(bool isSelected);
    virtual void StartWobbling();
    void StopWobbling();
    void ShowHinting(TutorialSteps tutorialStep);
    void HideHinting();
    void ShowHintProgressArrow();
    void HideHintProgressArrow();

    bool IsSelected() const { return _isSelected; }
    TutorialSteps HintStep() const { return _tutorialStep; }
    bool IsHintShown() const;
    bool IsArrowRunning() const { return _upgradeArrowTweenId > 0; }
    virtual OwnedCardWidgets Widgets() const = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnPointerHeld() override;
    vexa::platform::Image* IconImage() const override { return Widgets().Icon; }
    vexa::platform::Text* TitleText() const override { return Widgets().TxtTitle; }

    // The hold and the info and upgrade buttons: the info sound, then OnShowInfo.
    void ShowInfoWithSound();
    void ShowSelectionPanel(bool shown);
    void MoveHint(float y);
    void StartHintBounce();

private:
    void OnEquip();
    void BounceArrow();

    struct Connections
    {
        Connections() = default;
        Connections(const Connections&) {}
        Connections& operator=(const Connections&) = delete;
        std::vector<vexa::platform::UiConnection> List;
    };

    bool _isSelected = false;
    TutorialSteps _tutorialStep = TutorialSteps::None;
    float _upgradeArrowPosition = 0.0f;
    vexa::platform::TweenId _upgradeArrowTweenId = -1;
    Connections _buttons;
};

}  // namespace vexa::game::home::garage
