#pragma once

#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/TeamLogo.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <optional>

namespace vexa::game
{
class ResultUserSearchEntity;
}

namespace vexa::game::home::team
{

struct UserSearchItemParts
{
    ViewPart<vexa::platform::Image> ImgBg;
    ViewPart<vexa::platform::Image> ImgPortrait;
    ViewPart<::vexa::game::TeamLogo> TeamLogo;
    ViewPart<vexa::platform::Text> TxtUsername;
    ViewPart<vexa::platform::Text> TxtTeamName;
    ViewPart<vexa::platform::Text> TxtPoints;
};

// One found player: name, trophies and team (or the no-team text); a tap anywhere reports the row.
class UserSearchItemView
    : public ViewWithParts<ItemView<std::shared_ptr<ResultUserSearchEntity>>, UserSearchItemParts>,
      public vexa::platform::IPointerClickHandler
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<UserSearchItemView*> OnClick;

    // The team's logo layers are only read when the hit has a team.
    void SetData(std::optional<vexa::platform::Sprite> layer1, std::optional<vexa::platform::Sprite> layer2,
                 std::optional<vexa::platform::Sprite> overrideIcon);
    void UpdateLocalization();
    bool HasNoTeam() const { return _hasNoTeam; }

    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    bool _hasNoTeam = false;
};

}  // namespace vexa::game::home::team
