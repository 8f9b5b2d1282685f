/*
 * Builds the four kinds of collection tile in code: power-up, perk, locked and car. Each builder
 * sets up the root, adds the shared pieces it needs through the helpers, and finally attaches the
 * item component with references to those pieces. The helpers return small structs of references,
 * which the builders copy field by field into the component's parts. Static registration objects
 * pair each builder with an asset name. Positions are measured from the parent's centre with y
 * pointing up, and nearly all derive from the tile's width and height.
 */
#include "home/garage/GarageTemplates.h"

#include "framework/assets/AssetTemplates.h"
#include "framework/views/UiBuilder.h"
#include "home/garage/CarCollectionCardCardItem.h"
#include "home/garage/LockedCollectionCardItem.h"
#include "home/garage/PerkCollectionCardItem.h"
#include "home/garage/PowerUpCollectionCardItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace vexa::game::home::garage
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Vector2;

constexpr float W = GarageTemplates::TileWidth;
constexpr float H = GarageTemplates::TileHeight;
const vexa::platform::Color TemplateButtonColor{0.95f, 0.6f, 0.1f, 1.0f};

// Gives all action buttons of the tiles one look, so a change of style is made here and not at
// each call.
LabelledButton AddTemplateButton(GameObject& parent, std::string_view name, Vector2 position, Vector2 size)
{
    return AddLabelledButton(parent, name, position, size, TemplateButtonColor, 28.0f);
}

// The tile's root: its own rectangle and the image that takes the touches.
void TileRoot(GameObject& root)
{
    Rect(root, {0.0f, 0.0f}, {W, H});
    root.AddComponent<vexa::platform::CanvasGroup>();
    root.AddComponent<vexa::platform::Image>().SetColor({0.1f, 0.12f, 0.16f, 1.0f});
}

// The face every tile shows: rarity background, frame, icon, title, copies bar and text, footer and cost.
struct CardFace
{
    // These refer to components living on the tile's objects and own nothing. The struct serves as
    // a local value while a builder runs.
    vexa::platform::Image& ImgRarity;
    vexa::platform::Image& ImgFrame;
    vexa::platform::Image& Icon;
    vexa::platform::Text& TxtTitle;
    vexa::platform::Image& ImgProgress;
    vexa::platform::Text& TxtProgress;
    vexa::platform::Image& ImgFooter;
    vexa::platform::Text& TxtUpgradeCost;
};

// The parent decides what the face belongs to: the power-up and car tiles pass their root, while
// the perk tile passes its PerkCard child, so that the whole face sits under that child's canvas
// group.
CardFace AddCardFace(GameObject& parent)
{
    GameObject& rarityGroup = Child(parent, "RarityGroup");
    Rect(rarityGroup, {0.0f, 0.0f}, {W, H});
    auto& rarity = AddImage(rarityGroup, "ImgRarity", {0.0f, 0.0f}, {W, H});
    auto& frame = AddImage(parent, "ImgFrame", {0.0f, 0.0f}, {W, H});
    auto& icon = AddImage(parent, "Icon", {0.0f, 30.0f}, {128.0f, 128.0f});
    // The centre lies 24 below the top edge and the height is 40, so the title covers the strip
    // from 4 to 44 below that edge.
    auto& title = AddText(parent, "TxtTitle", {0.0f, H / 2.0f - 24.0f}, {W, 40.0f}, 28.0f);
    // Bar and text share one rectangle, 38 to 62 above the bottom edge. The footer and its cost
    // text fill 0 to 32, which leaves a gap of 6 between the two strips; moving one means checking
    // the other.
    auto& progress = AddImage(parent, "ImgProgress", {0.0f, -H / 2.0f + 50.0f}, {W - 20.0f, 24.0f});
    auto& progressText = AddText(parent, "TxtProgress", {0.0f, -H / 2.0f + 50.0f}, {W - 20.0f, 24.0f}, 22.0f);
    auto& footer = AddImage(parent, "ImgFooter", {0.0f, -H / 2.0f + 16.0f}, {W, 32.0f});
    auto& cost = AddText(parent, "TxtUpgradeCost", {0.0f, -H / 2.0f + 16.0f}, {W, 32.0f}, 22.0f);
    // The values are matched to the fields by position. Several neighbours have the same type, so
    // a swapped pair would still compile and put pictures or texts in the wrong place.
    return {rarity, frame, icon, title, progress, progressText, footer, cost};
}

// The selection panel below the tile with the use, info and upgrade buttons, the upgrade arrow and the
// tutorial hint.
struct OwnedExtras
{
    vexa::platform::RectTransform& UpgradeArrow;
    vexa::platform::CanvasGroup& PnlSelection;
    vexa::platform::RectTransform& PnlActions;
    vexa::platform::RectTransform& Hint;
    LabelledButton Equip;
    LabelledButton Info;
    LabelledButton Upgrade;
    // The same object that carries PnlActions, handed out so that a builder can add further
    // buttons to the panel, as the perk tile does with BtnBuy.
    GameObject& Actions;
};

// Used for the tiles with actions, power-up and perk; the locked and car tiles are built without
// it.
OwnedExtras AddOwnedExtras(GameObject& root)
{
    // Centred 24 in from the top and right edges with a half size of 16, so a margin of 8 remains
    // at the corner.
    auto& arrow = AddImage(root, "UpgradeArrow", {W / 2.0f - 24.0f, H / 2.0f - 24.0f}, {32.0f, 32.0f});
    GameObject& selection = Child(root, "PnlSelection");
    Rect(selection, {0.0f, 0.0f}, {W, H});
    auto& selectionGroup = selection.AddComponent<vexa::platform::CanvasGroup>();
    GameObject& actions = Child(selection, "PnlActions");
    // The offset of 126 is half the panel's height of 252, which makes its top edge meet the
    // tile's bottom edge. A new height needs half of it here as well.
    auto& actionsRect = Rect(actions, {0.0f, -H / 2.0f - 126.0f}, {W, 252.0f});
    actions.AddComponent<vexa::platform::Image>().SetColor({0.2f, 0.24f, 0.3f, 1.0f});
    // Inside the panel, which spans -126 to 126, this button covers 35 to 105 and the next one -55
    // to 15, with 20 between them.
    const LabelledButton equip = AddTemplateButton(actions, "BtnEquip", {0.0f, 70.0f}, {W - 20.0f, 70.0f});
    const LabelledButton info = AddTemplateButton(actions, "BtnInfo", {0.0f, -20.0f}, {W - 20.0f, 70.0f});
    // Takes exactly the rectangle of BtnInfo, so there is room for one of the two at a time. Both
    // are left active here.
    const LabelledButton upgrade =
        AddTemplateButton(actions, "BtnUpgrade", {0.0f, -20.0f}, {W - 20.0f, 70.0f});
    auto& hint = AddImage(root, "Hint", {0.0f, H / 2.0f + 20.0f}, {60.0f, 60.0f});
    // The hint starts inactive in the template, so it stays hidden until something activates it.
    hint.GetGameObject().SetActive(false);
    // The image helper returns the Image, so the rectangle is fetched from its object; the
    // dereference relies on that object having a RectTransform. The three buttons share a type and
    // are matched by position, so their order must follow the struct.
    return {*arrow.GetGameObject().GetComponent<vexa::platform::RectTransform>(),
            selectionGroup,
            actionsRect,
            *hint.GetGameObject().GetComponent<vexa::platform::RectTransform>(),
            equip,
            info,
            upgrade,
            actions};
}

// These four objects exist for their constructors, which run during static initialization; no code
// here refers to them afterwards. The string is the name the template is registered under, so
// renaming it affects whoever asks for that name.
const AssetTemplates::Registration PowerUpRegistration{"PowerupCollectionCardItem",
                                                       &GarageTemplates::BuildPowerUpCollectionCardItem};
const AssetTemplates::Registration PerkRegistration{"PerkCollectionCardItem",
                                                    &GarageTemplates::BuildPerkCollectionCardItem};
const AssetTemplates::Registration LockedRegistration{"LockedCollectionCardItem",
                                                      &GarageTemplates::BuildLockedCollectionCardItem};
// The registered name has "Card" once, while the component class it builds is
// CarCollectionCardCardItem. The two are independent, and the string must not be adapted to the
// class.
const AssetTemplates::Registration CarRegistration{"CarCollectionCardItem",
                                                   &GarageTemplates::BuildCarCollectionCardItem};
}  // namespace

void GarageTemplates::BuildPowerUpCollectionCardItem(GameObject& root)
{
    TileRoot(root);
    const CardFace face = AddCardFace(root);
    // A square of 48 centred 28 in from the left and top edges, which leaves a margin of 4. It is
    // separate from TxtUpgradeCost in the footer.
    auto& cost = AddText(root, "TxtCost", {-W / 2.0f + 28.0f, H / 2.0f - 28.0f}, {48.0f, 48.0f}, 30.0f);
    const OwnedExtras extras = AddOwnedExtras(root);
    // The component comes last because its parts refer to objects that must exist by then.
    // Designated initializers have to follow the order in which the parts struct declares its
    // fields.
    root.AddComponent<PowerUpCollectionCardItem>(
        PowerUpCollectionCardItemParts{.Icon = face.Icon,
                                       .TxtTitle = face.TxtTitle,
                                       .ImgFooter = face.ImgFooter,
                                       .ImgFrame = face.ImgFrame,
                                       .ImgProgress = face.ImgProgress,
                                       .ImgRarity = face.ImgRarity,
                                       .TxtProgress = face.TxtProgress,
                                       .TxtUpgradeCost = face.TxtUpgradeCost,
                                       .UpgradeArrow = extras.UpgradeArrow,
                                       .PnlSelection = extras.PnlSelection,
                                       .PnlActions = extras.PnlActions,
                                       .Hint = extras.Hint,
                                       .BtnEquip = extras.Equip.Button,
                                       .TxtEquip = extras.Equip.Label,
                                       .BtnInfo = extras.Info.Button,
                                       .TxtInfo = extras.Info.Label,
                                       .BtnUpgrade = extras.Upgrade.Button,
                                       .TxtUpgrade = extras.Upgrade.Label,
                                       .TxtCost = cost});
}

// Lays two full-size groups over the same area, PerkCard with the face and stars and PerkLocked
// with a text, and hands both canvas groups to the item so that it can treat them separately. Both
// are active when the builder returns.
void GarageTemplates::BuildPerkCollectionCardItem(GameObject& root)
{
    TileRoot(root);
    GameObject& perkCard = Child(root, "PerkCard");
    Rect(perkCard, {0.0f, 0.0f}, {W, H});
    auto& perkCardGroup = perkCard.AddComponent<vexa::platform::CanvasGroup>();
    const CardFace face = AddCardFace(perkCard);
    GameObject& stars = Child(perkCard, "LvlStarsHolder");
    // The row covers 72 to 96 above the bottom edge, just over the copies bar, which ends at 62.
    Rect(stars, {0.0f, -H / 2.0f + 84.0f}, {W, 24.0f});
    // Star 0 sits at -60, star 1 at -30 and star 4 at 60, so five stars are centred in the row.
    // Another value of PerkStars needs a different start to stay centred.
    for (int star = 0; star < PerkStars; ++star)
        AddImage(stars, "Star" + std::to_string(star), {-60.0f + 30.0f * static_cast<float>(star), 0.0f},
                 {24.0f, 24.0f});
    GameObject& perkLocked = Child(root, "PerkLocked");
    Rect(perkLocked, {0.0f, 0.0f}, {W, H});
    auto& perkLockedGroup = perkLocked.AddComponent<vexa::platform::CanvasGroup>();
    auto& lockedInfo = AddText(perkLocked, "TxtLockedInfo", {0.0f, 0.0f}, {W - 20.0f, 120.0f}, 24.0f);
    // Added to the root and not to PerkCard, so the action panel, arrow and hint are outside both
    // groups and do not follow their settings.
    const OwnedExtras extras = AddOwnedExtras(root);
    // Occupies the same rectangle as BtnEquip, so the two are alternatives in one place. Its label
    // is handed over as the text for the price.
    const LabelledButton buy = AddTemplateButton(extras.Actions, "BtnBuy", {0.0f, 70.0f}, {W - 20.0f, 70.0f});
    root.AddComponent<PerkCollectionCardItem>(
        PerkCollectionCardItemParts{.Icon = face.Icon,
                                    .TxtTitle = face.TxtTitle,
                                    .ImgFooter = face.ImgFooter,
                                    .ImgFrame = face.ImgFrame,
                                    .ImgProgress = face.ImgProgress,
                                    .ImgRarity = face.ImgRarity,
                                    .TxtProgress = face.TxtProgress,
                                    .TxtUpgradeCost = face.TxtUpgradeCost,
                                    .UpgradeArrow = extras.UpgradeArrow,
                                    .PnlSelection = extras.PnlSelection,
                                    .PnlActions = extras.PnlActions,
                                    .Hint = extras.Hint,
                                    .BtnEquip = extras.Equip.Button,
                                    .TxtEquip = extras.Equip.Label,
                                    .BtnInfo = extras.Info.Button,
                                    .TxtInfo = extras.Info.Label,
                                    .BtnUpgrade = extras.Upgrade.Button,
                                    .TxtUpgrade = extras.Upgrade.Label,
                                    .PerkCard = perkCardGroup,
                                    .PerkLocked = perkLockedGroup,
                                    .BtnBuy = buy.Button,
                                    .TxtBtnBuyCosts = buy.Label,
                                    .TxtLockedInfo = lockedInfo,
                                    .LvlStarsHolder = stars});
}

// Uses neither the shared face nor the action panel: a locked tile has no rarity, copies or cost
// to show, and no buttons.
void GarageTemplates::BuildLockedCollectionCardItem(GameObject& root)
{
    TileRoot(root);
    auto& icon = AddImage(root, "Icon", {0.0f, 30.0f}, {128.0f, 128.0f});
    auto& title = AddText(root, "TxtTitle", {0.0f, -H / 2.0f + 40.0f}, {W - 10.0f, 70.0f}, 24.0f);
    // Shares the icon's centre at half its size, so the lock covers the middle of the picture and
    // leaves a border of 32 around it.
    auto& lock = AddImage(root, "ImgLock", {0.0f, 30.0f}, {64.0f, 64.0f});
    root.AddComponent<LockedCollectionCardItem>(
        LockedCollectionCardItemParts{.Icon = icon, .TxtTitle = title, .ImgLock = lock});
}

// The face alone, without the panel, arrow and hint, so the item receives no action buttons.
// GarageScreen uses the same component class for its car, engine and hull tiles.
void GarageTemplates::BuildCarCollectionCardItem(GameObject& root)
{
    TileRoot(root);
    const CardFace face = AddCardFace(root);
    root.AddComponent<CarCollectionCardCardItem>(
        CarCollectionCardCardItemParts{.Icon = face.Icon,
                                       .TxtTitle = face.TxtTitle,
                                       .ImgFooter = face.ImgFooter,
                                       .ImgFrame = face.ImgFrame,
                                       .ImgProgress = face.ImgProgress,
                                       .ImgRarity = face.ImgRarity,
                                       .TxtProgress = face.TxtProgress,
                                       .TxtUpgradeCost = face.TxtUpgradeCost});
}

}  // namespace vexa::game::home::garage
