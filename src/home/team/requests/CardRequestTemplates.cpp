/*
 * Builds the card request widgets in code instead of loading them from a bundle. Registrations tie
 * three asset names to their builder functions, and each builder receives an empty root object to
 * fill. Both donation tiles share one function template and differ in the component type and in
 * whether the cost shows. A builder creates the child objects first and adds the view component
 * last, because the component's parts refer to those children.
 */
#include "home/team/requests/CardRequestTemplates.h"

#include "framework/assets/AssetTemplates.h"
#include "framework/views/ColorConstants.h"
#include "framework/views/UiBuilder.h"
#include "home/team/TeamSceneBuilder.h"
#include "home/team/requests/DonationCardItem.h"
#include "home/team/requests/LoadoutCardItem.h"
#include "home/team/requests/TeamStreamCardRequestItemView.h"
#include "home/team/stream/TeamStreamTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Color.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace vexa::game::home::team
{
namespace
{
using vexa::platform::GameObject;
using Builder = TeamSceneBuilder;

// Shared by the request item's background and the tile's action panel, so a change recolours both.
const vexa::platform::Color RequestBubble{0.17f, 0.32f, 0.42f, 0.8f};

// TTile must be a component that can be constructed from DonationCardItemParts. Both kinds of tile
// get the same children, so code working on the common tile type need not ask which kind it has.
template <typename TTile>
void BuildTile(GameObject& root, bool withCost)
{
    Builder::TopRect(root, {0.0f, 0.0f}, {CardRequestTemplates::TileWidth, CardRequestTemplates::TileHeight});
    // The tile's own image takes its taps; the rarity plate lies in a layer of its own, drawn first.
    root.AddComponent<vexa::platform::Image>().SetColor(vexa::platform::Color::Clear());
    GameObject& plate = Child(root, "Plate");
    Stretch(plate);
    vexa::platform::Image& rarity = AddImage(plate, "ImgRarity", {0.0f, 0.0f}, {280.0f, 360.0f});
    vexa::platform::Image& frame = AddImage(root, "ImgFrame", {0.0f, 0.0f}, {300.0f, 380.0f});
    vexa::platform::Image& icon = AddImage(root, "ImgIcon", {0.0f, 30.0f}, {200.0f, 200.0f});
    auto& title = AddText(root, "TxtTitle", {0.0f, -110.0f}, {280.0f, 50.0f}, 30.0f);
    vexa::platform::Image& footer = AddImage(root, "ImgFooter", {0.0f, -160.0f}, {280.0f, 50.0f});
    vexa::platform::Image& progress = AddImage(root, "ImgProgress", {0.0f, -160.0f}, {260.0f, 30.0f});
    progress.GetRectTransform()->SetPivot({0.0f, 0.5f});
    auto& progressText = AddText(root, "TxtProgress", {0.0f, -160.0f}, {260.0f, 40.0f}, 26.0f);
    auto& cost = AddText(root, "TxtCost", {110.0f, 160.0f}, {60.0f, 50.0f}, 30.0f);
    // The label is built for each tile and only hidden where no cost applies, so TxtCost refers to
    // a real widget in both kinds.
    cost.GetGameObject().SetActive(withCost);
    // Everything that belongs to the selected state hangs under this group, so the whole of it can
    // be shown or hidden through one object.
    vexa::platform::CanvasGroup& selection =
        Builder::AddGroup(root, "PnlSelection", {0.0f, 0.0f}, {300.0f, 380.0f});
    GameObject& actions = Child(selection.GetGameObject(), "PnlActions");
    // The offset of -380 equals the tile height, which puts the panel directly below the tile. Its
    // height is the constant that CollectionCardRequestPage also adds when it works out how far to
    // scroll, so both must keep using the same one.
    auto& actionsRect =
        Builder::TopRect(actions, {0.0f, -380.0f}, {300.0f, DonationCardItem::ContextMenuFullHeight});
    actions.AddComponent<vexa::platform::Image>().SetColor(RequestBubble);
    // The two buttons are 90 high and centred 60 above and below the middle, which leaves 15 -
    // (-15) = 30 between them.
    const Builder::LabelledButton info =
        Builder::AddButton(actions, "BtnInfo", {0.0f, 60.0f}, {260.0f, 90.0f});
    const Builder::LabelledButton select =
        Builder::AddButton(actions, "BtnSelect", {0.0f, -60.0f}, {260.0f, 90.0f});
    // Designated initialisers must follow the order in which the parts are declared, so a new part
    // has to be inserted here at its declared place.
    root.AddComponent<TTile>(DonationCardItemParts{.ImgIcon = icon,
                                                   .TxtTitle = title,
                                                   .ImgFooter = footer,
                                                   .ImgFrame = frame,
                                                   .ImgProgress = progress,
                                                   .ImgRarity = rarity,
                                                   .TxtProgress = progressText,
                                                   .PnlSelection = selection,
                                                   .PnlActions = actionsRect,
                                                   .BtnInfo = info.Button,
                                                   .TxtInfo = info.Label,
                                                   .BtnSelect = select.Button,
                                                   .TxtSelect = select.Label,
                                                   .TxtCost = cost});
}

// The name is the key under which the template is requested; renaming it here alone would break
// the link to whoever asks for it.
const AssetTemplates::Registration CardRequestItem{"TeamStreamItem_TeamStreamCardRequest",
                                                   &CardRequestTemplates::BuildCardRequestItem};
// The tile pools ask for the two tiles by these names.
const AssetTemplates::Registration PowerUpTile{"PowerUpDonationCardItem",
                                               &CardRequestTemplates::BuildPowerUpDonationCardItem};
const AssetTemplates::Registration PerkTile{"PerkDonationCardItem",
                                            &CardRequestTemplates::BuildPerkDonationCardItem};
}  // namespace

// The child's name matters: BuildCardRequestItem looks the card up as "LoadoutCardItem" right
// after this call. The position is fixed too, at the left side of a request item, so another
// parent has to move the card itself.
void CardRequestTemplates::BuildLoadoutCardItem(GameObject& parent)
{
    GameObject& card = Child(parent, "LoadoutCardItem");
    Rect(card, {-380.0f, -20.0f}, {180.0f, 220.0f});
    vexa::platform::Image& icon = AddImage(card, "ImgIcon", {0.0f, 20.0f}, {160.0f, 160.0f});
    auto& level = AddText(card, "TxtLevel", {0.0f, -90.0f}, {180.0f, 40.0f}, 28.0f);
    card.AddComponent<LoadoutCardItem>(LoadoutCardItemParts{.ImgIcon = icon, .TxtLevel = level});
}

void CardRequestTemplates::BuildCardRequestItem(GameObject& root)
{
    constexpr float Width = TeamStreamTemplates::ItemWidth;
    Builder::TopRect(root, {0.0f, 0.0f}, {Width, 300.0f});
    root.AddComponent<vexa::platform::Image>().SetColor(RequestBubble);
    auto& title = AddText(root, "TxtTitle", {60.0f, 110.0f}, {800.0f, 50.0f}, 32.0f);
    BuildLoadoutCardItem(root);
    // The builder returns nothing, so the card just made is fetched by name to become one of the
    // view's parts.
    LoadoutCardItem* card = root.FindChild("LoadoutCardItem")->GetComponent<LoadoutCardItem>();
    // The bar's background never changes after this, so it is not handed to the view. It is
    // created before the fill and the text that lie over it.
    AddImage(root, "ImgReceivedBar", {60.0f, 50.0f}, {600.0f, 30.0f}).SetColor(ColorConstants::PowerUpIcons);
    vexa::platform::Image& fill = AddImage(root, "ImgReceivedFill", {-240.0f, 50.0f}, {600.0f, 30.0f});
    // With the pivot on its left edge, the fill grows to the right from a fixed start. The bar is
    // 600 wide around x 60, so its left edge is at 60 - 300 = -240, the x given to the fill.
    fill.GetRectTransform()->SetPivot({0.0f, 0.5f});
    fill.SetColor(ColorConstants::CardGreen);
    auto& received = AddText(root, "TxtReceived", {60.0f, 50.0f}, {600.0f, 40.0f}, 26.0f);
    auto& available = AddText(root, "TxtAvailable", {-40.0f, -10.0f}, {400.0f, 40.0f}, 26.0f);
    auto& donatedLabel = AddText(root, "TxtDonatedLabel", {260.0f, -10.0f}, {200.0f, 40.0f}, 26.0f);
    auto& donated = AddText(root, "TxtDonated", {400.0f, -10.0f}, {160.0f, 40.0f}, 26.0f);
    // Centred at -20 and 320 with a width of 300, the two buttons end at 130 and begin at 170,
    // leaving 40 between them.
    const Builder::LabelledButton donate =
        Builder::AddButton(root, "BtnDonate", {-20.0f, -90.0f}, {300.0f, 90.0f});
    const Builder::LabelledButton donateMax =
        Builder::AddButton(root, "BtnDonateMax", {320.0f, -90.0f}, {300.0f, 90.0f});
    root.AddComponent<TeamStreamCardRequestItemView>(
        TeamStreamCardRequestItemParts{.ImgReceivedFill = fill,
                                       .LoadoutCardItem = *card,
                                       .TxtTitle = title,
                                       .TxtAvailable = available,
                                       .TxtDonated = donated,
                                       .BtnDonate = donate.Button,
                                       .TxtDonate = donate.Label,
                                       .BtnDonateMax = donateMax.Button,
                                       .TxtDonateMax = donateMax.Label,
                                       .TxtDonatedLabel = donatedLabel,
                                       .TxtReceived = received});
}

// Power-ups have a cost, so the label stays visible.
void CardRequestTemplates::BuildPowerUpDonationCardItem(GameObject& root)
{
    BuildTile<PowerUpDonationCardItem>(root, true);
}

// The same tile with its cost label hidden.
void CardRequestTemplates::BuildPerkDonationCardItem(GameObject& root)
{
    BuildTile<PerkDonationCardItem>(root, false);
}

}  // namespace vexa::game::home::team
