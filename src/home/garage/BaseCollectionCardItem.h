#pragma once

#include "data/rows/CardRows.h"
#include "framework/views/LocalizedGameView.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::game::home::garage
{

// Base of every card tile: the card it shows (never changed by the tile), its icon and title, and a tap and
// a one-second press turned into events. A tap on a found card raises OnClick, a tap on a card not found
// yet OnShowInfo; the press runs OnPointerHeld while the finger is still down. A tile that is only a
// picture (inside a dialog) is not interactable and reacts to neither.
class BaseCollectionCardItem : public LocalizedGameView,
                               public vexa::platform::IPointerDownHandler,
                               public vexa::platform::IPointerUpHandler,
                               public vexa::platform::IPointerClickHandler
{
public:
    static constexpr float HoldDelayInSeconds = 1.0f;
    static constexpr std::string_view TapSound = "sfx_ui_powerup_tap";

    BaseCollectionCardItem() = default;
    BaseCollectionCardItem(const BaseCollectionCardItem& other);

    vexa::platform::UiEvent<> OnShowInfo;
    vexa::platform::UiEvent<BaseCollectionCardItem*> OnClick;
    // A sound effect the tile asks for; its mediator plays it.
    vexa::platform::UiEvent<std::string_view> OnSound;

    std::shared_ptr<CollectionCardEntity> CollectionCard;
    bool IsInDeck = false;
    bool IsInteractable = true;

    // Stores the card and the deck flag, shows the icon at its native size and colours the title by rarity.
    virtual void SetData(std::shared_ptr<CollectionCardEntity> collectionCard,
                         std::optional<vexa::platform::Sprite> icon, bool isInDeck);
    void SetInteractable(bool interactable) { IsInteractable = interactable; }
    void SetTitle(std::string text);
    void SetIcon(std::optional<vexa::platform::Sprite> icon, bool setNative);
    void ShowInfo();
    void InvokeOnClick();

    std::string Title() const;
    bool IsPressPending() const;

    void OnPointerDown(vexa::platform::PointerEventData& eventData) override;
    void OnPointerUp(vexa::platform::PointerEventData& eventData) override;
    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

protected:
    // The hold of HoldDelayInSeconds; nothing in the base.
    virtual void OnPointerHeld() {}
    // The two parts every tile's builder makes; null once destroyed, or for a tile made without its builder.
    virtual vexa::platform::Image* IconImage() const = 0;
    virtual vexa::platform::Text* TitleText() const = 0;
    // Subclasses that override it call this step last.
    void OnDestroy() override;

private:
    vexa::platform::TweenId _holdCall = 0;
};

}  // namespace vexa::game::home::garage
