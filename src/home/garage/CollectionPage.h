#pragma once

#include "data/rows/CardRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/LocalizedGameView.h"
#include "home/garage/BaseCollectionCardItem.h"
#include "home/garage/CollectionCardItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ioc/IPool.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::home::garage
{

// The parts of a deck page as its builder made them; null once destroyed.
struct CollectionPageWidgets
{
    // Its children's buttons, one per deck preset: button i stands for preset i + 1.
    vexa::platform::GameObject* DeckSelectors = nullptr;
    // Its children are the deck slot holders, in slot order.
    vexa::platform::GameObject* DeckSlots = nullptr;
    vexa::platform::CanvasGroup* ContDeckButtons = nullptr;
    vexa::platform::CanvasGroup* ContCollection = nullptr;
    // Parent of the list's tiles and group labels; its width sets the grid, its top edge is the list's y 0.
    vexa::platform::RectTransform* ContCollectionList = nullptr;
    vexa::platform::GameObject* ContSwitchInfo = nullptr;
    vexa::platform::Button* BtnSort = nullptr;
    vexa::platform::Text* TxtSort = nullptr;
    vexa::platform::Text* TxtLoadoutLabel = nullptr;
    vexa::platform::Text* TxtAvailableLabel = nullptr;
    vexa::platform::Text* TxtSwitchingInfo = nullptr;
    vexa::platform::Text* TxtToBeFoundLabel = nullptr;
    vexa::platform::Text* TxtToBeUnlocked = nullptr;
    vexa::platform::Text* TxtToBePublished = nullptr;
    // Its content holds the deck row and the list.
    vexa::platform::ScrollRect* ScrollRect = nullptr;

    // The widgets of a page's parts struct, which names them alike.
    template <typename TParts>
    static CollectionPageWidgets Of(const TParts& parts)
    {
        return {.DeckSelectors = parts.DeckSelectors.Get(),
                .DeckSlots = parts.DeckSlots.Get(),
                .ContDeckButtons = parts.ContDeckButtons.Get(),
                .ContCollection = parts.ContCollection.Get(),
                .ContCollectionList = parts.ContCollectionList.Get(),
                .ContSwitchInfo = parts.ContSwitchInfo.Get(),
                .BtnSort = parts.BtnSort.Get(),
                .TxtSort = parts.TxtSort.Get(),
                .TxtLoadoutLabel = parts.TxtLoadoutLabel.Get(),
                .TxtAvailableLabel = parts.TxtAvailableLabel.Get(),
                .TxtSwitchingInfo = parts.TxtSwitchingInfo.Get(),
                .TxtToBeFoundLabel = parts.TxtToBeFoundLabel.Get(),
                .TxtToBeUnlocked = parts.TxtToBeUnlocked.Get(),
                .TxtToBePublished = parts.TxtToBePublished.Get(),
                .ScrollRect = parts.ScrollRect.Get()};
    }
};

// A deck page of the collection screen: the selected preset's deck row with the preset buttons, and below
// it the player's cards of the page's type in four groups. A card is put into the deck by choosing it (its
// use button), which starts the switching mode, and then tapping the deck slot it replaces.
class CollectionPage : public LocalizedGameView, public vexa::platform::IPointerClickHandler
{
public:
    using Pool = vexa::platform::IPool<vexa::platform::GameObject>;
    using Cards = std::vector<std::shared_ptr<CollectionCardEntity>>;

    static constexpr float SwitchPosY = -1096.0f;
    // How close to the view's edges a selected tile may come before the list scrolls.
    static constexpr float TopMargin = 150.0f;
    static constexpr float TopOffset = 24.0f;
    static constexpr float BottomMargin = 40.0f;

    CollectionPage() = default;
    CollectionPage(const CollectionPage& other);

    vexa::platform::UiEvent<int> OnDeckSwitched;
    vexa::platform::UiEvent<int, std::uint32_t> OnCardSwitch;
    vexa::platform::UiEvent<> OnCardSwitchCancel;
    vexa::platform::UiEvent<> OnSortChange;
    vexa::platform::UiEvent<> OnStartSwitchingMode;
    vexa::platform::UiEvent<> OnEndSwitchingMode;

    void InitPage(const IAssetManager* assetManager, std::shared_ptr<Pool> collectionCardsPool,
                  std::shared_ptr<Pool> lockedCollectionCardsPool);
    // Rebuilds the list from the deck's ids, the sorted cards of the page's type and the reward level.
    void FillCollectionList(const std::vector<std::uint32_t>& collectionCardIds, const Cards& collectionCards,
                            std::int32_t rewardLevel);
    // Draws the deck row of `preset` (a deck of none draws empty), then the list.
    virtual void FillDeck(std::int32_t preset, const DeckEntity* deckEntity, const Cards& collectionCards,
                          std::int32_t rewardLevel, bool animate) = 0;
    virtual std::string GetLocaKeyForSortIndex(int sortIndex) const = 0;
    virtual void HideAdvancedButtons(bool hideDeckButtons, bool hideTrainingButton);
    void ShowSwitchingMode(std::uint32_t collectionCardId);
    void ScrollToBottom();
    void UpdateLocalization() override;
    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

    int SortIndex() const { return _sortIndex; }
    void SetSortIndex(int sortIndex);

    bool IsSwitching() const { return _isSwitching; }
    std::vector<BaseCollectionCardItem*> CollectionItems() const;
    std::vector<CollectionCardItem*> DeckItems() const;
    std::vector<vexa::platform::Button*> DeckSelectorButtons() const;
    virtual CollectionPageWidgets PageWidgets() const = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

    // Takes a tile from `pool`, puts it into the list and gives it the card (never as in the deck).
    virtual BaseCollectionCardItem* CreateCollectionCardItem(Pool& pool,
                                                             std::shared_ptr<CollectionCardEntity> card,
                                                             std::optional<vexa::platform::Sprite> sprite,
                                                             bool isInDeck);
    virtual void OnCollectionItemChosen(CollectionCardItem* collectionItem);
    virtual void OnDeckItemClicked(CollectionCardItem* deckItem);

    // The deck tile of slot `index`: the page's own, or a new one from the owned-card pool, placed in the
    // slot's holder. Null when the page has no holder for that slot.
    CollectionCardItem* DeckTileAt(std::size_t index, bool* created = nullptr);
    std::vector<vexa::platform::RectTransform*> DeckSlotHolders() const;
    // Current preset's button not interactable and dark, the others white; nothing for preset 0.
    void DrawPresetButtons(std::int32_t preset);
    void DeselectDeckItems(const CollectionCardItem* except = nullptr);
    void DeselectCollectionItems(const BaseCollectionCardItem* except = nullptr);
    void EndSwitchingMode();

    const IAssetManager* _assetManager = nullptr;
    std::shared_ptr<Pool> _collectionCardsPool;
    std::shared_ptr<Pool> _lockedCollectionCardsPool;

private:
    // A tile the page lent, with what it listens to on it.
    struct Entry
    {
        vexa::platform::Handle<BaseCollectionCardItem> Item;
        bool Owned = false;
        std::vector<vexa::platform::UiConnection> Connections;
    };
    struct Entries
    {
        Entries() = default;
        Entries(const Entries&) {}
        Entries& operator=(const Entries&) = delete;
        std::vector<Entry> List;
    };

    void ReturnCollectionItems();
    void OnCollectionItemClicked(BaseCollectionCardItem* item);
    void CheckVisibility(BaseCollectionCardItem& item);
    void ShowLabel(vexa::platform::Text* label, std::optional<float> y);
    float ContentHeightWithoutList();

    Entries _collectionItems;
    Entries _deckItems;
    float _scrollContentHeightWithoutList = 0.0f;
    bool _hasContentHeight = false;
    vexa::platform::Handle<BaseCollectionCardItem> _switchItem;
    bool _isSwitching = false;
    int _sortIndex = 0;
    std::vector<vexa::platform::UiConnection> _buttonListeners;
};

}  // namespace vexa::game::home::garage
