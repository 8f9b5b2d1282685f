/*
 * Fills the info dialog of a car or component card: a picture tile, translated texts, the upgrade
 * button, a live view of the car and its stat rows. SetData does the work and needs the parts in
 * place; it ends in SetStats, which lists the car's stats and marks those the card would change.
 * The dialog also owns an extra camera that hangs under the viewer's camera, so it must be removed
 * explicitly, both before a new one is made and on destruction.
 */
#include "home/garage/CarCardInfoDialog.h"

#include "framework/localisation/Translator.h"
#include "framework/widgets/RenderMask.h"
#include "home/garage/BaseCollectionCardItem.h"
#include "home/garage/CardStatText.h"

#include <string>

namespace vexa::game::home::garage
{

void CarCardInfoDialog::Awake()
{
    if (HasParts())
    {
        const CarCardInfoDialogParts& parts = Parts();
        const LanguageAsset& texts = Translator::GetTranslation();
        parts.TxtStatsLabel->SetText(texts.label_stats);
        parts.TxtUpgrade->SetText(Translator::ToUpper(texts.label_upgrade));
        Wire(parts.BtnUpgrade->OnClick, [this] { OnUpgrade.Invoke(); });
    }
    DialogView::Awake();
}

void CarCardInfoDialog::OnDestroy()
{
    // The camera lies outside the dialog's own objects and would otherwise stay behind under the
    // viewer's camera.
    ReturnRenderView();
    DialogView::OnDestroy();
}

// Looks the tile up under the holder, where SetData puts it, so no pointer to it has to be kept.
BaseCollectionCardItem* CarCardInfoDialog::Tile() const
{
    return Parts().CarCardHolder->GetGameObject().GetComponentInChildren<BaseCollectionCardItem>(true);
}

// True while there is still a level to gain, despite the name: max_level 10 with sub-level 9 gives
// true, with sub-level 10 false. SetData uses the result directly to enable the button and to show
// stat changes.
bool CarCardInfoDialog::CheckIfMaxLevel(const CollectionCardEntity& collectionCard)
{
    return collectionCard.v_card->max_level != collectionCard.GetSubLevel();
}

void CarCardInfoDialog::ToggleUpgradeCost(bool onOff)
{
    Parts().TxtUpgradeCost->GetGameObject().SetActive(onOff);
}

// Destroys the camera's whole object, its mask included. Clearing the handle makes a repeated call
// do nothing.
void CarCardInfoDialog::ReturnRenderView()
{
    if (vexa::platform::Camera* cam = _cam.Get()) vexa::platform::GameObject::Destroy(&cam->GetGameObject());
    _cam = nullptr;
}

// Without a card the dialog stays as it was. The tile, the title and the camera each depend on
// their own pointer, and a null one skips only that part.
void CarCardInfoDialog::SetData(const std::shared_ptr<CollectionCardEntity>& collectionCard,
                                const vexa::platform::GameObject* cardItem,
                                const CollectionCardEntity* carCollectionCard, const VehicleEntity* vehicle,
                                std::optional<vexa::platform::Sprite> icon, vexa::platform::Camera* racerCam,
                                bool buyLvlUpActive)
{
    if (!collectionCard) return;
    const CollectionCardEntity& card = *collectionCard;
    const CarCardInfoDialogParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    if (cardItem != nullptr)
    {
        vexa::platform::GameObject* made =
            vexa::platform::GameObject::Instantiate(*cardItem, &parts.CarCardHolder->GetGameObject());
        if (auto* tile = made != nullptr ? made->GetComponent<BaseCollectionCardItem>() : nullptr)
        {
            tile->SetData(collectionCard, std::move(icon), true);
            // Here the tile is only a picture: taps and presses on it must not raise card events.
            tile->SetInteractable(false);
        }
    }
    // The title names the car while TxtName below names the card itself, so a component shows
    // together with the car it belongs to.
    if (carCollectionCard != nullptr)
        SetTitle(Translator::GetTranslation(std::string(Translator::LabelCarPrefix) +
                                            carCollectionCard->GetName()));
    const std::string name = card.GetName();
    // Name and description keys are a prefix plus the card's name; a card of any other type leaves
    // both texts unchanged.
    if (card.v_card->type == CollectionCardTypes::Car)
    {
        parts.TxtName->SetText(Translator::GetTranslation(std::string(Translator::LabelCarPrefix) + name));
        parts.TxtDescription->SetText(
            Translator::GetTranslation(std::string(Translator::TextCarDescPrefix) + name));
    }
    else if (card.v_card->type == CollectionCardTypes::Component)
    {
        parts.TxtName->SetText(
            Translator::GetTranslation(std::string(Translator::LabelComponentPrefix) + name));
        parts.TxtDescription->SetText(
            Translator::GetTranslation(std::string(Translator::TextComponentDescPrefix) + name));
    }
    parts.TxtLevel->SetText(Translator::Format(texts.label_level, card.level));
    // Exactly enough counts: 10 copies of 10 needed is true, 9 is false.
    const bool enoughCopies = card.amount >= card.v_card_upgrade_amount;
    // With buyLvlUpActive the number of copies does not matter, only whether a level is left;
    // otherwise the copies alone decide.
    if (buyLvlUpActive)
        parts.BtnUpgrade->SetInteractable(CheckIfMaxLevel(card));
    else
    {
        parts.BtnUpgrade->SetInteractable(enoughCopies);
        if (!enoughCopies) ToggleUpgradeCost(true);
    }
    parts.TxtUpgradeCost->SetText(std::to_string(card.v_card_upgrade_cost));

    if (racerCam != nullptr)
    {
        // The earlier camera goes first, because _cam holds just one and overwriting it would lose
        // the only way to destroy the old object.
        ReturnRenderView();
        vexa::platform::GameObject* object = vexa::platform::GameObject::Create(std::string(CamName));
        auto& cam = object->AddComponent<vexa::platform::Camera>();
        cam.CopyFrom(*racerCam);
        auto& mask = object->AddComponent<RenderMask>();
        // The new camera takes over the viewer's object list; if the viewer has no mask, the new
        // mask keeps its default list.
        if (const auto* racerMask = racerCam->GetGameObject().GetComponent<RenderMask>())
            mask.objects = racerMask->objects;
        // A child of the viewer's camera: it follows every turn of the viewer.
        object->SetParent(&racerCam->GetGameObject(), false);
        parts.RenderUi->SetCamera(&cam);
        _cam = &cam;
    }
    // Changes are shown under the level condition in buy mode, and otherwise only when the card
    // itself says it can be upgraded.
    SetStats(card, vehicle, buyLvlUpActive ? CheckIfMaxLevel(card) : card.CanBeUpgraded());
}

// Row i shows the car's stat i; the card's own stats may come in another order and are matched by
// label. For car stats speed and grip and a card with only grip going from 10 to 12, row 0 shows
// no change and row 1 shows the change for 2.
void CarCardInfoDialog::SetStats(const CollectionCardEntity& card, const VehicleEntity* vehicle,
                                 bool showsChanges)
{
    CardStatRows& rows = *Parts().StatRows;
    const std::vector<std::string> cardLabels = card.GetStatLabels();
    const std::vector<float> cardValues = card.GetStatValues();
    const std::vector<float> cardNext = card.GetStatValuesNext();
    for (std::size_t i = 0; i < rows.Count(); ++i)
    {
        const CardStatRows::Row row = rows.At(i);
        if (row.Label == nullptr || row.Value == nullptr || row.Upgrade == nullptr) continue;
        // A row needs both a label and a value, so the shorter list sets the limit: with 4 rows
        // and 3 stats the last row is hidden. Without a vehicle all complete rows are hidden.
        const bool listed =
            vehicle != nullptr && i < vehicle->stats_labels.size() && i < vehicle->stats_values.size();
        if (!listed)
        {
            rows.ShowRow(i, false);
            continue;
        }
        const std::string& label = vehicle->stats_labels[i];
        row.Label->SetEnabled(true);
        row.Label->SetText(Translator::GetTranslation(std::string(Translator::LabelStatPrefix) + label));
        row.Value->SetEnabled(true);
        // Units are optional; a stat beyond the end of the units list gets an empty one.
        row.Value->SetText(
            CardStatText::Value({}, vehicle->stats_values[i],
                                i < vehicle->stats_units.size() ? vehicle->stats_units[i] : std::string()));
        // Switched off first because rows are reused; a change from an earlier card would
        // otherwise remain visible.
        row.Upgrade->SetEnabled(false);
        if (!showsChanges) continue;
        // The rows follow the car's stats; a stat the card changes shows by its label.
        for (std::size_t j = 0; j < cardLabels.size() && j < cardValues.size(); ++j)
        {
            if (cardLabels[j] != label) continue;
            // A missing next value falls back to the current one, which makes the difference 0
            // instead of reading past the list.
            const float next = j < cardNext.size() ? cardNext[j] : cardValues[j];
            // When Change returns no text, the upgrade part stays hidden.
            if (const std::optional<std::string> change = CardStatText::Change(next - cardValues[j]))
            {
                row.Upgrade->SetEnabled(true);
                row.Upgrade->SetText(*change);
            }
        }
    }
}

}  // namespace vexa::game::home::garage
