/*
 * Builds a grid of customization tiles by copying one of two templates per item, then sizes the
 * popup to the number of tiles and moves its peak to the given x position. Each tile's tap handler
 * carries the tile's index, which leads through OnCustomSelected to the item that OnSubmit
 * reports. The tile and item lists run in parallel, so an index must mean the same entry in both.
 */
#include "home/garage/CarCustomizationChooserPopup.h"

#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "framework/widgets/MaskUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <cmath>
#include <string>

namespace vexa::game::home::garage
{

float CarCustomizationChooserPopup::Height(std::size_t count, bool isColor)
{
    const float cellHeight = isColor ? 110.0f : 174.0f;
    const std::size_t perRow = isColor ? ColorsPerRow : OthersPerRow;
    // Rounds up to whole rows: 8 colours give (8 + 6) / 7 = 2 rows and a height of (110 + 8) * 2 +
    // 360 = 596. No items give no rows and a height of 360.
    const std::size_t rows = (count + perRow - 1) / perRow;
    return (cellHeight + RowSize) * static_cast<float>(rows) + PopUpHeight;
}

void CarCustomizationChooserPopup::Awake()
{
    if (HasParts())
    {
        const CarCustomizationChooserPopupParts& parts = Parts();
        // The templates are hidden so that they do not show up as tiles themselves; each copy is
        // switched on again in SetData.
        parts.CustomizationTemplate->GetGameObject().SetActive(false);
        parts.CustomizationTemplateColor->GetGameObject().SetActive(false);
        Wire(parts.BtnSubmit->OnClick, [this] { OnSubmit(); });
    }
    ModalView::Awake();
}

void CarCustomizationChooserPopup::OnDestroy()
{
    _taps.Connections.clear();
    ModalView::OnDestroy();
}

// Meant for one call per popup, since tiles and items are appended to the lists without clearing
// them first. The cell size and popup height follow cType, while the template and icon of a tile
// follow the item's own type.
void CarCustomizationChooserPopup::SetData(std::uint32_t selectedId,
                                           const Customizations& customizationEntities,
                                           const OwnedCustomizations& ownedCustomizationEntities,
                                           vexa::platform::Vector3 pos, const IAssetManager* assetManager,
                                           std::string_view cType)
{
    const CarCustomizationChooserPopupParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    const bool isColor = cType == CustomizationEntity::TYPE_COLOR;
    parts.ContentGrid->SetCellSize(isColor ? vexa::platform::Vector2{80.0f, 110.0f}
                                           : vexa::platform::Vector2{144.0f, 174.0f});
    for (const auto& item : customizationEntities)
    {
        if (item == nullptr) continue;
        const bool colorItem = item->type == CustomizationEntity::TYPE_COLOR;
        const CustomizationImage& original =
            colorItem ? *parts.CustomizationTemplateColor : *parts.CustomizationTemplate;
        vexa::platform::GameObject* made = vexa::platform::GameObject::Instantiate(
            original.GetGameObject(), &parts.ColorContainer->GetGameObject());
        auto* tile = made != nullptr ? made->GetComponent<CustomizationImage>() : nullptr;
        if (tile == nullptr) continue;
        // Taken from the tiles made so far, not from the position in the input, so skipped items
        // leave no gap between index and list entry.
        const std::size_t index = _customs.size();
        made->SetName("Customization" + std::to_string(index));
        made->SetActive(true);
        if (colorItem)
        {
            if (auto* mask = made->GetComponentInChildren<MaskUI>(true))
            {
                mask->SetColor(item->BaseColor());
                mask->SetColor2(item->LayerColor());
            }
            parts.TxtTitle->SetText(texts.label_pick_color);
        }
        else if (item->type == CustomizationEntity::TYPE_PATTERN)
        {
            // A pattern's icon is looked up by its first data entry, whereas trails and horns use
            // the item's name; an empty entry leaves the tile without a sprite.
            const std::string_view pattern = GarageRules::FirstData(item.get());
            tile->SetSprite(assetManager != nullptr && !pattern.empty()
                                ? assetManager->GetPatternIcon(pattern)
                                : std::nullopt);
            tile->SetBgColor(ColorConstants::CustomizationBgGrey);
            tile->Outline(false);
            parts.TxtTitle->SetText(texts.label_pick_pattern);
        }
        else if (item->type == CustomizationEntity::TYPE_TRAIL)
        {
            tile->SetSprite(assetManager != nullptr ? assetManager->GetTrailIcon(item->name) : std::nullopt);
            parts.TxtTitle->SetText(texts.label_pick_trail);
        }
        else if (item->type == CustomizationEntity::TYPE_HORN)
        {
            tile->SetSprite(assetManager != nullptr ? assetManager->GetHornIcon(item->name, AssetSize::L)
                                                    : std::nullopt);
            parts.TxtTitle->SetText(texts.label_pick_signal_horn);
        }
        // This marks the tile but does not set the chosen item, so a submit without a tap still
        // reports null.
        if (item->id == selectedId && selectedId != 0) tile->Select(true);
        tile->SetPrice(item->price_hard);
        const bool horn = item->type == CustomizationEntity::TYPE_HORN;
        const std::string name = item->name;
        // Index, flag and name are captured by value because the handler runs long after this loop
        // iteration has ended.
        _taps.Connections.push_back(tile->OnClick.AddListener([this, index, horn, name] {
            if (horn) OnPlaySound.Invoke(name);
            OnCustomSelected(index);
        }));
        // Both lists must grow together, or a tap would pick another tile's item.
        _customs.push_back(tile);
        _customizationEntities.push_back(item);
        if (GarageRules::IsOwned(item->id, ownedCustomizationEntities)) tile->Unlock();
    }
    vexa::platform::RectTransform& popup = *parts.PopupRect;
    // Uses the number of tiles really made, so skipped items add no empty rows.
    popup.SetSizeDelta({popup.SizeDelta().x, Height(_customs.size(), isColor)});
    vexa::platform::Transform& peak = parts.PopUpPeak->GetGameObject().GetTransform();
    const vexa::platform::Vector3 at = peak.Position();
    peak.SetPosition({pos.x, at.y, at.z});
}

void CarCustomizationChooserPopup::OnCustomSelected(std::size_t index)
{
    if (index >= _customs.size()) return;
    // Goes over all tiles so that the earlier choice, including the preselected one, loses its
    // mark.
    for (std::size_t other = 0; other < _customs.size(); ++other) _customs[other]->Select(other == index);
    _customizationEntity = _customizationEntities[index];
}

void CarCustomizationChooserPopup::OnSubmit()
{
    // The listeners get the item before the fade-out starts.
    OnChange.Invoke(_customizationEntity);
    FadeOut(0.0f);
}

}  // namespace vexa::game::home::garage
