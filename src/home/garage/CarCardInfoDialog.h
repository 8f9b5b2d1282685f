#pragma once

#include "app/modals/DialogView.h"
#include "data/rows/CardRows.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/RenderUI.h"
#include "home/garage/CardStatRows.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <optional>

namespace vexa::game::home::garage
{

class BaseCollectionCardItem;

// What the builder of dialog 22 hands over.
struct CarCardInfoDialogParts
{
    ViewPart<vexa::platform::Text> TxtName;
    ViewPart<vexa::platform::Text> TxtLevel;
    ViewPart<vexa::platform::Text> TxtDescription;
    ViewPart<vexa::platform::Text> TxtUpgradeCost;
    // Receives the card's tile.
    ViewPart<vexa::platform::RectTransform> CarCardHolder;
    ViewPart<CardStatRows> StatRows;
    ViewPart<vexa::platform::Text> TxtStatsLabel;
    ViewPart<vexa::platform::Button> BtnUpgrade;
    ViewPart<vexa::platform::Text> TxtUpgrade;
    // Shows the dialog's own camera, which follows the garage's viewer camera.
    ViewPart<RenderUI> RenderUi;
};

// A car, engine or hull card of the garage (dialog 22): its tile, name, level and description, a live
// picture of the active car, and the active car's stats with the change the card's next level brings.
class CarCardInfoDialog : public ViewWithParts<modals::DialogView, CarCardInfoDialogParts>
{
public:
    static constexpr std::string_view CamName = "Cam";

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnUpgrade;

    // The car's own card and the vehicle may be missing: no title, no stat rows.
    void SetData(const std::shared_ptr<CollectionCardEntity>& collectionCard,
                 const vexa::platform::GameObject* cardItem, const CollectionCardEntity* carCollectionCard,
                 const VehicleEntity* vehicle, std::optional<vexa::platform::Sprite> icon,
                 vexa::platform::Camera* racerCam, bool buyLvlUpActive);
    static bool CheckIfMaxLevel(const CollectionCardEntity& collectionCard);
    void ToggleUpgradeCost(bool onOff);
    // Destroys the dialog's camera.
    void ReturnRenderView();

    vexa::platform::Camera* Cam() const { return _cam.Get(); }
    vexa::platform::Button* UpgradeButton() const { return Parts().BtnUpgrade.Get(); }
    bool IsCostShown() const { return Parts().TxtUpgradeCost->GetGameObject().ActiveSelf(); }
    BaseCollectionCardItem* Tile() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetStats(const CollectionCardEntity& card, const VehicleEntity* vehicle, bool showsChanges);

    vexa::platform::Handle<vexa::platform::Camera> _cam;
};

}  // namespace vexa::game::home::garage
