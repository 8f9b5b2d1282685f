/*
 * Draws a deck page from pooled card tiles and runs the switching mode in which a list card
 * replaces a deck card. InitPage supplies the pools; FillCollectionList then splits the cards into
 * groups, binds a tile to each and places them as CollectionLayout computes, while DeckTileAt
 * fills the deck slots. Tile clicks come back to the page, which selects tiles outside switching
 * mode and finishes or cancels the switch inside it. The page changes no deck itself but reports
 * the player's choices through its events. The entry lists hold tiles by handle, so code that
 * walks them has to expect a tile that is gone.
 */
#include "home/garage/CollectionPage.h"

#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "home/garage/CardAssets.h"
#include "home/garage/CollectionGroups.h"
#include "home/garage/CollectionLayout.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

#include <array>
#include <cmath>

namespace vexa::game::home::garage
{
namespace
{
using vexa::platform::RectTransform;
using vexa::platform::Tweens;
using vexa::platform::Vector2;

void SetGroup(vexa::platform::CanvasGroup* group, float alpha, bool interactable)
{
    if (group == nullptr) return;
    group->SetAlpha(alpha);
    group->SetInteractable(interactable);
}

// List tiles and labels hang from the list's top edge by their own top centre. A tile back from its pool
// already hangs so; a change of anchors re-lays its whole subtree, so it is made only when needed.
void HangFromTop(vexa::platform::RectTransform& rect, Vector2 position)
{
    constexpr Vector2 TopCentre{0.5f, 1.0f};
    if (!(rect.AnchorMin() == TopCentre)) rect.SetAnchorMin(TopCentre);
    if (!(rect.AnchorMax() == TopCentre)) rect.SetAnchorMax(TopCentre);
    if (!(rect.Pivot() == TopCentre)) rect.SetPivot(TopCentre);
    rect.SetAnchoredPosition(position);
}

// A new height re-lays every tile below; a sort keeps the list's height, and so its tiles' layout.
void SetHeight(vexa::platform::RectTransform& rect, float height)
{
    if (std::abs(rect.Height() - height) > 0.001f)
        rect.SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical, height);
}

// An object without a RectTransform measures as zero, so it adds no height or width of its own to
// the layout.
Vector2 SizeOf(const vexa::platform::GameObject& object)
{
    const vexa::platform::RectTransform* rect = object.GetComponent<vexa::platform::RectTransform>();
    return rect != nullptr ? Vector2{rect->Width(), rect->Height()} : Vector2{};
}

// Lends the tiles a redraw took off the list before those of the pool itself: a tile that stays in the list
// keeps its parent and stays active, which spares it two re-parentings and two walks of its objects. What
// the redraw does not take again goes back to the pool.
class RecyclingPool final : public CollectionPage::Pool
{
public:
    // The pool is borrowed and has to outlive this object. It may be null: kept tiles are still
    // lent, but no new ones are made and none are given back.
    explicit RecyclingPool(CollectionPage::Pool* pool)
        : _pool(pool)
    {
    }
    // Covers a scope left before ReturnRest was called; after an explicit call `_next` is at the
    // end and this does nothing.
    ~RecyclingPool() override { ReturnRest(); }
    RecyclingPool(const RecyclingPool&) = delete;
    RecyclingPool& operator=(const RecyclingPool&) = delete;

    void Keep(vexa::platform::GameObject& instance) { _kept.emplace_back(&instance); }
    void ReturnRest()
    {
        for (; _next < _kept.size(); ++_next)
            if (vexa::platform::GameObject* instance = _kept[_next].Get();
                instance != nullptr && _pool != nullptr)
                _pool->ReturnInstance(instance);
    }

    vexa::platform::GameObject* GetInstance() override
    {
        // `_next` moves past a handle whether or not its tile is still alive, so no tile is lent
        // twice. With five kept tiles and three taken, `_next` is 3 and ReturnRest gives back the
        // last two.
        while (_next < _kept.size())
            if (vexa::platform::GameObject* instance = _kept[_next++].Get()) return instance;
        return _pool != nullptr ? _pool->GetInstance() : nullptr;
    }
    // A tile returned here goes straight to the real pool and is not lent again from the kept
    // ones.
    void ReturnInstance(vexa::platform::GameObject* instance) override
    {
        if (_pool != nullptr) _pool->ReturnInstance(instance);
    }
    // The calls that would change the pool are empty, so a redraw cannot alter the settings of the
    // pool it borrows; the queries pass through.
    void Clean() override {}
    int Size() const override { return _pool != nullptr ? _pool->Size() : 0; }
    void SetSize(int) override {}
    vexa::platform::PoolInflation Inflation() const override
    {
        return _pool != nullptr ? _pool->Inflation() : vexa::platform::PoolInflation{};
    }
    void SetInflation(vexa::platform::PoolInflation) override {}
    void SetInstanceProvider(std::shared_ptr<vexa::platform::IInstanceProvider>) override {}
    vexa::platform::IInstanceProvider* InstanceProvider() const override
    {
        return _pool != nullptr ? _pool->InstanceProvider() : nullptr;
    }
    int InstanceCount() const override { return _pool != nullptr ? _pool->InstanceCount() : 0; }
    int Available() const override { return _pool != nullptr ? _pool->Available() : 0; }

private:
    CollectionPage::Pool* _pool;
    std::vector<vexa::platform::Handle<vexa::platform::GameObject>> _kept;
    // Index of the first kept tile not yet lent; those before it belong to whoever took them.
    std::size_t _next = 0;
};
}  // namespace

// Copies the bases alone. The page's own members start from their defaults, so a copy shares no
// tiles, listeners or pools with its source and needs its own InitPage call.
CollectionPage::CollectionPage(const CollectionPage& other)
    : LocalizedGameView(other)
    , vexa::platform::IPointerClickHandler(other)
{
}

void CollectionPage::Awake()
{
    LocalizedGameView::Awake();
    const CollectionPageWidgets widgets = PageWidgets();
    const std::vector<vexa::platform::Button*> selectors = DeckSelectorButtons();
    for (std::size_t index = 0; index < selectors.size(); ++index)
    {
        // The first preset counts as the current one until DrawPresetButtons says otherwise, so
        // its button starts disabled.
        selectors[index]->SetInteractable(index != 0);
        // The event carries a zero-based preset, while DrawPresetButtons takes a one-based one:
        // the first button sends 0 and is marked current by 1.
        const int preset = static_cast<int>(index);
        _buttonListeners.push_back(
            selectors[index]->OnClick.Connect([this, preset] { OnDeckSwitched.Invoke(preset); }));
    }
    if (widgets.BtnSort)
        _buttonListeners.push_back(widgets.BtnSort->OnClick.Connect([this] { OnSortChange.Invoke(); }));
    // Called for its side effect: the content height has to be recorded before the first
    // FillCollectionList stretches the content.
    ContentHeightWithoutList();
    UpdateLocalization();
}

// The height is measured once and then remembered, because FillCollectionList writes the content's
// height: measuring again would count the list twice. Without a content object nothing is
// recorded, so a later call tries again.
float CollectionPage::ContentHeightWithoutList()
{
    if (!_hasContentHeight)
    {
        const CollectionPageWidgets widgets = PageWidgets();
        vexa::platform::RectTransform* content =
            widgets.ScrollRect != nullptr ? widgets.ScrollRect->Content() : nullptr;
        if (content != nullptr)
        {
            _scrollContentHeightWithoutList = content->Height();
            _hasContentHeight = true;
        }
    }
    return _scrollContentHeightWithoutList;
}

void CollectionPage::OnDestroy()
{
    // The scroll tween of the switching mode runs on the page's own object, the visibility scroll
    // on the content and the glide of a chosen card on its tile, so each is cancelled separately.
    Tweens::Cancel(GetGameObject());
    const CollectionPageWidgets widgets = PageWidgets();
    if (vexa::platform::RectTransform* content =
            widgets.ScrollRect != nullptr ? widgets.ScrollRect->Content() : nullptr)
        Tweens::Cancel(content->GetGameObject());
    // The chosen tile is held apart from the entry lists and is therefore cancelled by its own
    // handle.
    if (BaseCollectionCardItem* chosen = _switchItem.Get()) Tweens::Cancel(chosen->GetGameObject());
    _buttonListeners.clear();
    for (Entries* entries : {&_collectionItems, &_deckItems})
    {
        for (Entry& entry : entries->List)
            if (BaseCollectionCardItem* item = entry.Item.Get()) Tweens::Cancel(item->GetGameObject());
        // Dropping the entries also drops their connections, whose callbacks capture this page.
        // The tiles are not handed back to the pools here; ReturnCollectionItems does that for the
        // list.
        entries->List.clear();
    }
    LocalizedGameView::OnDestroy();
}

// Has to run before tiles are drawn: FillCollectionList passes over a group whose pool is null,
// and DeckTileAt returns null when it needs a new tile.
void CollectionPage::InitPage(const IAssetManager* assetManager, std::shared_ptr<Pool> collectionCardsPool,
                              std::shared_ptr<Pool> lockedCollectionCardsPool)
{
    _assetManager = assetManager;
    _collectionCardsPool = std::move(collectionCardsPool);
    _lockedCollectionCardsPool = std::move(lockedCollectionCardsPool);
}

void CollectionPage::UpdateLocalization()
{
    if (vexa::platform::Text* sort = PageWidgets().TxtSort) sort->SetText(GetLocaKeyForSortIndex(_sortIndex));
}

void CollectionPage::SetSortIndex(int sortIndex)
{
    // Kept so that UpdateLocalization can look the label up again when it runs later.
    _sortIndex = sortIndex;
    if (vexa::platform::Text* sort = PageWidgets().TxtSort) sort->SetText(GetLocaKeyForSortIndex(sortIndex));
}

// Gathered anew on each call in child order. The position in the result is the preset index, and
// children without a Button are left out of the count.
std::vector<vexa::platform::Button*> CollectionPage::DeckSelectorButtons() const
{
    std::vector<vexa::platform::Button*> buttons;
    if (vexa::platform::GameObject* holder = PageWidgets().DeckSelectors)
        for (vexa::platform::GameObject* child : holder->Children())
            if (auto* button = child->GetComponent<vexa::platform::Button>()) buttons.push_back(button);
    return buttons;
}

// The position in the result is the deck slot index that DeckTileAt expects.
std::vector<vexa::platform::RectTransform*> CollectionPage::DeckSlotHolders() const
{
    std::vector<vexa::platform::RectTransform*> holders;
    if (vexa::platform::GameObject* slots = PageWidgets().DeckSlots)
        for (vexa::platform::GameObject* child : slots->Children())
            if (auto* rect = child->GetComponent<vexa::platform::RectTransform>()) holders.push_back(rect);
    return holders;
}

std::vector<BaseCollectionCardItem*> CollectionPage::CollectionItems() const
{
    std::vector<BaseCollectionCardItem*> items;
    for (const Entry& entry : _collectionItems.List)
        if (BaseCollectionCardItem* item = entry.Item.Get()) items.push_back(item);
    return items;
}

std::vector<CollectionCardItem*> CollectionPage::DeckItems() const
{
    std::vector<CollectionCardItem*> items;
    // A tile that has been destroyed casts to null and is skipped, so callers get live pointers.
    for (const Entry& entry : _deckItems.List)
        if (auto* item = dynamic_cast<CollectionCardItem*>(entry.Item.Get())) items.push_back(item);
    return items;
}

// Changes the alpha alone; the object's active state belongs to the switching mode. The second
// argument is ignored.
void CollectionPage::HideAdvancedButtons(bool hideDeckButtons, bool)
{
    if (vexa::platform::CanvasGroup* buttons = PageWidgets().ContDeckButtons)
        buttons->SetAlpha(hideDeckButtons ? 0.0f : 1.0f);
}

void CollectionPage::DrawPresetButtons(std::int32_t preset)
{
    // Zero or a negative preset names no button and leaves the present marking as it is.
    if (preset <= 0) return;
    const std::vector<vexa::platform::Button*> selectors = DeckSelectorButtons();
    for (std::size_t index = 0; index < selectors.size(); ++index)
    {
        // Preset 2 matches index 1: that button is disabled and its label darkened, and the others
        // become clickable again.
        const bool current = preset == static_cast<std::int32_t>(index) + 1;
        selectors[index]->SetInteractable(!current);
        if (auto* label =
                selectors[index]->GetGameObject().GetComponentInChildren<vexa::platform::Text>(true))
            label->SetColor(current ? ColorConstants::TextDarkCyan : ColorConstants::White);
    }
}

// Returns the tile in a deck slot, taking one from the pool when the slot has none yet. Slots have
// to be requested in order from 0, because a new entry is appended and later found by its
// position. `created`, if given, tells the caller whether the tile is new; an index past the last
// holder gives null.
CollectionCardItem* CollectionPage::DeckTileAt(std::size_t index, bool* created)
{
    if (created != nullptr) *created = false;
    const std::vector<vexa::platform::RectTransform*> holders = DeckSlotHolders();
    if (index >= holders.size()) return nullptr;
    if (index < _deckItems.List.size())
        return dynamic_cast<CollectionCardItem*>(_deckItems.List[index].Item.Get());
    if (!_collectionCardsPool) return nullptr;
    vexa::platform::GameObject* object = _collectionCardsPool->GetInstance();
    auto* tile = object != nullptr ? object->GetComponent<CollectionCardItem>() : nullptr;
    if (tile == nullptr) return nullptr;
    Entry entry;
    entry.Item = tile;
    entry.Owned = true;
    // Connected once, when the tile is created; later calls for the slot return the same tile
    // without connecting again.
    entry.Connections.push_back(tile->OnClick.Connect([this](BaseCollectionCardItem* clicked) {
        OnDeckItemClicked(dynamic_cast<CollectionCardItem*>(clicked));
    }));
    _deckItems.List.push_back(std::move(entry));
    vexa::platform::RectTransform& holder = *holders[index];
    holder.GetGameObject().SetSiblingIndex(static_cast<int>(index));
    object->SetParent(&holder.GetGameObject(), false);
    if (auto* rect = object->GetComponent<vexa::platform::RectTransform>())
    {
        // Owned list tiles come from the same pool and may still hang by their top centre, so
        // anchors and pivot are set back to the middle of the slot.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (created != nullptr) *created = true;
    return tile;
}

// Takes a tile from the given pool, puts it under the list and binds the card with isInDeck false.
// Returns null when the pool has no object or the object carries no card component. The last
// argument is ignored.
BaseCollectionCardItem* CollectionPage::CreateCollectionCardItem(Pool& pool,
                                                                 std::shared_ptr<CollectionCardEntity> card,
                                                                 std::optional<vexa::platform::Sprite> sprite,
                                                                 bool)
{
    vexa::platform::GameObject* object = pool.GetInstance();
    auto* tile = object != nullptr ? object->GetComponent<BaseCollectionCardItem>() : nullptr;
    if (tile == nullptr) return nullptr;
    if (vexa::platform::RectTransform* list = PageWidgets().ContCollectionList)
        object->SetParent(&list->GetGameObject(), false);
    tile->SetData(std::move(card), std::move(sprite), false);
    return tile;
}

void CollectionPage::ReturnCollectionItems()
{
    for (Entry& entry : _collectionItems.List)
    {
        // Disconnected before the tile goes back, so a later user of the pooled tile does not
        // trigger this page's handlers.
        entry.Connections.clear();
        BaseCollectionCardItem* item = entry.Item.Get();
        if (item == nullptr) continue;
        Tweens::Cancel(item->GetGameObject());
        // Owned and locked tiles come from different pools, and the flag stored at creation tells
        // which one gets the tile back.
        Pool* pool = entry.Owned ? _collectionCardsPool.get() : _lockedCollectionCardsPool.get();
        if (pool != nullptr) pool->ReturnInstance(&item->GetGameObject());
    }
    _collectionItems.List.clear();
}

void CollectionPage::ShowLabel(vexa::platform::Text* label, std::optional<float> y)
{
    if (label == nullptr) return;
    // No y means an empty group: the label is hidden and keeps its old position.
    label->GetGameObject().SetActive(y.has_value());
    if (y)
        if (auto* rect = label->GetGameObject().GetComponent<vexa::platform::RectTransform>())
            HangFromTop(*rect, {0.0f, *y});
}

// Redraws the whole list. Old tiles are set aside by kind and taken again first, surplus ones go
// back to the pools, and positions and heights follow once the tile counts are known.
void CollectionPage::FillCollectionList(const std::vector<std::uint32_t>& collectionCardIds,
                                        const Cards& collectionCards, std::int32_t rewardLevel)
{
    RecyclingPool owned(_collectionCardsPool.get());
    RecyclingPool locked(_lockedCollectionCardsPool.get());
    for (Entry& entry : _collectionItems.List)
    {
        // A reused tile is connected again below; keeping the old connection would make one tap
        // arrive twice.
        entry.Connections.clear();
        if (BaseCollectionCardItem* item = entry.Item.Get())
        {
            // A tween still running, such as the glide of a chosen card, would move the tile away
            // from the position set below.
            Tweens::Cancel(item->GetGameObject());
            (entry.Owned ? owned : locked).Keep(item->GetGameObject());
        }
    }
    _collectionItems.List.clear();
    const CollectionPageWidgets widgets = PageWidgets();
    // `collectionCardIds` is used as the deck's ids: those cards are left out of the available and
    // to-be-found groups.
    const CollectionGroups groups = CollectionGroups::Split(collectionCards, collectionCardIds, rewardLevel);
    const std::array<const Cards*, 4> ordered{&groups.Available, &groups.ToBeFound, &groups.ToBeUnlocked,
                                              &groups.ToBePublished};
    const std::array<vexa::platform::Text*, 4> labels{nullptr, widgets.TxtToBeFoundLabel,
                                                      widgets.TxtToBeUnlocked, widgets.TxtToBePublished};
    std::array<CollectionLayout::Group, 4> layoutGroups{};
    // The entries of all groups share one list, so each group notes where its own begin. With 6
    // available cards and 3 to be found, the second group starts at 6 and its last tile is entry
    // 8.
    std::array<std::size_t, 4> firstEntry{};
    for (std::size_t group = 0; group < ordered.size(); ++group)
    {
        firstEntry[group] = _collectionItems.List.size();
        const bool isOwned = group == CollectionLayout::Available;
        Pool* pool = isOwned ? _collectionCardsPool.get() : _lockedCollectionCardsPool.get();
        // The group's count stays 0, so the layout gives it no room and its label is hidden.
        if (pool == nullptr) continue;
        for (const auto& card : *ordered[group])
        {
            BaseCollectionCardItem* tile = CreateCollectionCardItem(
                isOwned ? owned : locked, card,
                CardAssets::Sprite(_assetManager, card.get(), AssetSize::L, isOwned), false);
            // A card without a tile is neither counted nor stored, which keeps the layout's
            // indices in step with the entries.
            if (tile == nullptr) continue;
            Entry entry;
            entry.Item = tile;
            entry.Owned = isOwned;
            entry.Connections.push_back(tile->OnClick.Connect(
                [this](BaseCollectionCardItem* clicked) { OnCollectionItemClicked(clicked); }));
            // Only tiles of the available group offer the use action that starts the switching
            // mode.
            if (auto* ownedTile = dynamic_cast<CollectionCardItem*>(tile); ownedTile != nullptr && isOwned)
            {
                entry.Connections.push_back(ownedTile->OnUse.Connect(
                    [this](CollectionCardItem* chosen) { OnCollectionItemChosen(chosen); }));
                // A recycled tile may still have its panel open from before the redraw.
                ownedTile->Select(false);
            }
            // The first tile's size stands for the whole group, as the layout takes one size per
            // group.
            if (layoutGroups[group].Count == 0) layoutGroups[group].TileSize = SizeOf(tile->GetGameObject());
            ++layoutGroups[group].Count;
            _collectionItems.List.push_back(std::move(entry));
        }
        if (labels[group] != nullptr)
            layoutGroups[group].LabelHeight = SizeOf(labels[group]->GetGameObject()).y;
    }
    // Surplus tiles leave now, not when the wrappers go out of scope, so they are off the list
    // before it is measured and laid out.
    owned.ReturnRest();
    locked.ReturnRest();
    const float listWidth =
        widgets.ContCollectionList != nullptr ? widgets.ContCollectionList->Width() : 0.0f;
    const CollectionLayout::Result layout = CollectionLayout::Lay(layoutGroups, listWidth);
    for (std::size_t group = 0; group < ordered.size(); ++group)
    {
        // The layout holds one position per counted tile, in the order the entries were added, so
        // the group's first entry plus the index finds the tile.
        for (std::size_t index = 0; index < layout.Tiles[group].size(); ++index)
            if (BaseCollectionCardItem* tile = _collectionItems.List[firstEntry[group] + index].Item.Get())
                if (vexa::platform::RectTransform* rect = tile->RectTransform())
                    HangFromTop(*rect, layout.Tiles[group][index]);
        ShowLabel(labels[group], layout.LabelY[group]);
    }
    if (widgets.ContCollectionList != nullptr) SetHeight(*widgets.ContCollectionList, layout.ListHeight);
    // Starts from the remembered height, so repeated redraws do not add up: 600 without the list
    // and a list of 1000 give 600 + 1000 + 462 = 2062.
    if (vexa::platform::RectTransform* content =
            widgets.ScrollRect != nullptr ? widgets.ScrollRect->Content() : nullptr)
        SetHeight(*content, ContentHeightWithoutList() + layout.ListHeight + CollectionLayout::BottomPadding);
}

void CollectionPage::DeselectDeckItems(const CollectionCardItem* except)
{
    // `except` spares the tile just tapped: its Select call has already opened or closed its
    // panel. Null deselects them all.
    for (CollectionCardItem* item : DeckItems())
        if (item != except) item->Select(false);
}

void CollectionPage::DeselectCollectionItems(const BaseCollectionCardItem* except)
{
    for (const Entry& entry : _collectionItems.List)
        if (auto* item = dynamic_cast<CollectionCardItem*>(entry.Item.Get());
            item != nullptr && item != except)
            item->Select(false);
}

void CollectionPage::OnCollectionItemClicked(BaseCollectionCardItem* item)
{
    if (item == nullptr) return;
    if (_isSwitching)
    {
        // Listeners are told while the page is still in switching mode; EndSwitchingMode clears
        // the state afterwards.
        OnCardSwitchCancel.Invoke();
        EndSwitchingMode();
        return;
    }
    DeselectDeckItems();
    // Select(true) closes the panel of a tile that is already selected, so it is called once and
    // the tile is left out of the deselection that follows. A tile that is not a
    // CollectionCardItem has no panel to open, but tapping it still closes the others.
    if (auto* owned = dynamic_cast<CollectionCardItem*>(item)) owned->Select(true);
    DeselectCollectionItems(item);
    CheckVisibility(*item);
    _switchItem = item;
}

// Enters the switching mode: the deck tiles wobble, the page scrolls to the top, and the chosen
// card leaves the list to wait for a tap on a deck tile. ShowSwitchingMode comes through here too,
// so nothing relies on an earlier tap on the tile.
void CollectionPage::OnCollectionItemChosen(CollectionCardItem* collectionItem)
{
    if (collectionItem == nullptr) return;
    _switchItem = collectionItem;
    _isSwitching = true;
    const CollectionPageWidgets widgets = PageWidgets();
    if (widgets.ContDeckButtons) widgets.ContDeckButtons->GetGameObject().SetActive(false);
    for (CollectionCardItem* deckItem : DeckItems()) deckItem->StartWobbling();
    if (vexa::platform::ScrollRect* scroll = widgets.ScrollRect)
    {
        // The tween may outlast the scroll view, so its callback goes through a handle and not the
        // raw pointer.
        vexa::platform::Handle<vexa::platform::ScrollRect> handle(scroll);
        Tweens::Value(&GetGameObject(), scroll->VerticalNormalizedPosition(), 1.0f, 0.2f,
                      [handle](float position) {
                          if (auto* live = handle.Get()) live->SetVerticalNormalizedPosition(position);
                      });
        // The player cannot scroll vertically until EndSwitchingMode allows it again.
        scroll->SetVertical(false);
    }
    collectionItem->Select(false);
    // Done before the collection group goes to alpha 0 and stops taking input, and before the
    // glide, whose target is given in the new parent's space.
    if (vexa::platform::RectTransform* content =
            widgets.ScrollRect != nullptr ? widgets.ScrollRect->Content() : nullptr)
        collectionItem->GetGameObject().SetParent(&content->GetGameObject(), true);
    if (vexa::platform::RectTransform* rect = collectionItem->RectTransform())
        Tweens::MoveAnchored(*rect, {0.0f, SwitchPosY}, 0.25f);
    SetGroup(widgets.ContCollection, 0.0f, false);
    if (widgets.ContSwitchInfo) widgets.ContSwitchInfo->SetActive(true);
    // Raised last, so listeners find the page fully in switching mode.
    OnStartSwitchingMode.Invoke();
}

void CollectionPage::OnDeckItemClicked(CollectionCardItem* deckItem)
{
    if (deckItem == nullptr) return;
    if (_isSwitching)
    {
        const std::vector<CollectionCardItem*> deck = DeckItems();
        // The position among the deck tiles is reported as the slot: tapping the third tile sends
        // 2 with the chosen card's id.
        const auto found = std::find(deck.begin(), deck.end(), deckItem);
        BaseCollectionCardItem* chosen = _switchItem.Get();
        // If the chosen tile or its card is gone, no switch is reported, but the mode still ends.
        if (found != deck.end() && chosen != nullptr && chosen->CollectionCard)
            OnCardSwitch.Invoke(static_cast<int>(found - deck.begin()), chosen->CollectionCard->id);
        // Comes after the event because it clears `_switchItem`, from which the card id was read.
        EndSwitchingMode();
        return;
    }
    DeselectCollectionItems();
    deckItem->Select(true);
    DeselectDeckItems(deckItem);
    CheckVisibility(*deckItem);
}

// A click that reaches the page itself cancels a running switch, or closes any open panel.
void CollectionPage::OnPointerClick(vexa::platform::PointerEventData&)
{
    if (_isSwitching)
    {
        OnCardSwitchCancel.Invoke();
        EndSwitchingMode();
        return;
    }
    DeselectDeckItems();
    DeselectCollectionItems();
}

// Undoes the mode's changes to the page for a finished switch and a cancelled one alike. The
// chosen tile stays under the scroll content; FillCollectionList moves the tiles it draws back
// under the list.
void CollectionPage::EndSwitchingMode()
{
    const CollectionPageWidgets widgets = PageWidgets();
    if (widgets.ContDeckButtons) widgets.ContDeckButtons->GetGameObject().SetActive(true);
    _isSwitching = false;
    // The glide is stopped before the handle is cleared, since afterwards the page could no longer
    // reach the tile through it.
    if (BaseCollectionCardItem* chosen = _switchItem.Get()) Tweens::Cancel(chosen->GetGameObject());
    _switchItem = nullptr;
    for (CollectionCardItem* deckItem : DeckItems()) deckItem->StopWobbling();
    if (widgets.ScrollRect) widgets.ScrollRect->SetVertical(true);
    SetGroup(widgets.ContCollection, 1.0f, true);
    if (widgets.ContSwitchInfo) widgets.ContSwitchInfo->SetActive(false);
    // Raised when the mode is already off, so a listener may redraw the list or start another
    // switch.
    OnEndSwitchingMode.Invoke();
}

// Starts the mode for a card by id, as if its use button had been pressed. An id that is not in
// the list, or one whose tile is not a CollectionCardItem, changes nothing.
void CollectionPage::ShowSwitchingMode(std::uint32_t collectionCardId)
{
    for (const Entry& entry : _collectionItems.List)
    {
        BaseCollectionCardItem* item = entry.Item.Get();
        if (item == nullptr || !item->CollectionCard || item->CollectionCard->id != collectionCardId)
            continue;
        if (auto* owned = dynamic_cast<CollectionCardItem*>(item)) OnCollectionItemChosen(owned);
        return;
    }
}

// Scrolls just far enough to show the tile with its panel, and leaves the content alone when both
// already fit. The view shows the content from p to p + h, and a tile whose top is at t lies -t
// below the content's top.
void CollectionPage::CheckVisibility(BaseCollectionCardItem& item)
{
    const CollectionPageWidgets widgets = PageWidgets();
    vexa::platform::ScrollRect* scroll = widgets.ScrollRect;
    vexa::platform::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    vexa::platform::RectTransform* tile = item.RectTransform();
    if (content == nullptr || tile == nullptr) return;
    const vexa::platform::RectTransform* view =
        scroll->GetGameObject().GetComponent<vexa::platform::RectTransform>();
    const float h = view != nullptr ? view->Height() : 0.0f;
    const float p = content->AnchoredPosition().y;
    // The tile's top in the content's space: a list tile hangs from the list, a deck tile sits in its slot.
    float t = tile->AnchoredPosition().y;
    // A tile directly under the content is already in its space; for others the parent's offset is
    // added.
    if (vexa::platform::GameObject* parent = item.GetGameObject().Parent())
        if (auto* parentRect = parent->GetComponent<vexa::platform::RectTransform>();
            parentRect != nullptr && parent != &content->GetGameObject())
            t += parentRect->AnchoredPosition().y;
    // The full panel height is reserved below the tile, whichever panel it shows.
    const float height = tile->Height();
    float to = p;
    // The top edge is tested first, so it wins when a tile fits at neither end. For the lower
    // edge, take h 1000, p 0, t -900 and height 300: 300 + 900 + 252 = 1452 exceeds 1000, so the
    // content moves to 452 plus BottomMargin.
    if (p + TopMargin > -t)
        to = -t - TopOffset;
    else if (height - t + CollectionCardItem::ContextMenuFullHeight > p + h)
        to = -t - h + height + CollectionCardItem::ContextMenuFullHeight + BottomMargin;
    else
        return;
    Tweens::MoveAnchoredY(*content, to, 0.2f).SetEase(vexa::platform::Ease::OutCubic);
}

// Jumps without a tween; 0 is the bottom of the scroll range, as 1 is the top that the switching
// mode scrolls to.
void CollectionPage::ScrollToBottom()
{
    if (vexa::platform::ScrollRect* scroll = PageWidgets().ScrollRect)
        scroll->SetVerticalNormalizedPosition(0.0f);
}

}  // namespace vexa::game::home::garage
