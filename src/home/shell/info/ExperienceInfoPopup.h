#pragma once

#include "app/modals/ModalView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace vexa::game::home::shell
{

struct ExperienceInfoPopupParts
{
    ViewPart<vexa::platform::Text> TxtInfo;
    ViewPart<vexa::platform::Text> TxtCurrent;
    ViewPart<vexa::platform::Text> TxtMax;
};

// What the experience counter means, with the experience in the level and the level's total (scene 70).
class ExperienceInfoPopup : public ViewWithParts<modals::ModalView, ExperienceInfoPopupParts>
{
public:
    using ViewWithParts::ViewWithParts;

    void SetData(std::int32_t currentExp, std::int32_t maxExp);
    const std::string& Current() const { return Parts().TxtCurrent->GetText(); }
    const std::string& Max() const { return Parts().TxtMax->GetText(); }

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::shell
