#pragma once

#include "data/rows/CardRows.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/garage/CardStatRows.h"
#include "platform/tween/TweenSequence.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace vexa::game::home::garage
{

// What the builders of the level-up overlays (scenes 56 and 65) hand over.
struct CardUpgradeOverlayParts
{
    ViewPart<vexa::platform::Image> ImgIcon;
    ViewPart<vexa::platform::Text> TxtName;
    // Its parent is what punches when the level ticks up.
    ViewPart<vexa::platform::Text> TxtLevel;
    // The copies bar.
    ViewPart<vexa::platform::Image> ImgCardAmount;
    ViewPart<vexa::platform::Text> TxtCardAmount;
    ViewPart<CardStatRows> StatRows;
    ViewPart<vexa::platform::Text> TxtUpgradingLabel;
};

// A card's level-up played as a short animation: the copies are used up, the level ticks up, and each stat
// that changes slides in, counts from its old to its new value and shows the change. A tap doubles the
// game's speed until the animation ends; after the end a tap raises OnClose. Closed or destroyed earlier,
// the overlay gives the game its normal speed back.
class CardUpgradeOverlay : public ViewWithParts<GameView, CardUpgradeOverlayParts>,
                           public vexa::platform::IPointerClickHandler
{
public:
    static constexpr float FastTimeScale = 2.0f;

    // One stat as the animation shows it: its old and new value and the card's texts for it.
    struct StatChange
    {
        std::string Label;
        float OldValue = 0.0f;
        float NewValue = 0.0f;
        std::string Prefix;
        std::string Unit;
        bool IsBad = false;
    };

    using ViewWithParts::ViewWithParts;
    CardUpgradeOverlay(const CardUpgradeOverlay& other);

    vexa::platform::UiEvent<> OnClose;

    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

    bool IsComplete() const { return _isComplete; }
    std::string CardAmountText() const { return Parts().TxtCardAmount->GetText(); }
    std::string LevelText() const { return Parts().TxtLevel->GetText(); }
    std::string NameText() const { return Parts().TxtName->GetText(); }
    CardStatRows& Rows() const { return *Parts().StatRows; }

    // The card's changes that show, in order: those above the smallest change shown.
    static std::vector<StatChange> ChangesOf(const CollectionCardEntity& card);

protected:
    void Awake() override;
    void OnDestroy() override;
    // The animation of `card`, the row before the level-up, over `changes`.
    void Play(const CollectionCardEntity& card, std::optional<vexa::platform::Sprite> icon,
              const std::vector<StatChange>& changes);

private:
    vexa::platform::TweenSequence _sequence;
    bool _isComplete = false;
    // This overlay sped the game up and has not given the normal speed back yet.
    bool _spedUp = false;
};

}  // namespace vexa::game::home::garage
