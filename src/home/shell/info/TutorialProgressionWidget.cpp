/*
 * Shows the race count as text and as a bar, whose fill is the image's local x scale. Fill reads
 * that scale back, so no separate value is stored.
 */
#include "home/shell/info/TutorialProgressionWidget.h"

#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <algorithm>

namespace vexa::game::home::shell
{

void TutorialProgressionWidget::UpdateLocalization()
{
    if (HasParts()) Parts().TxtLabel->SetText(Translator::GetTranslation().text_tutorial_races_left);
}

void TutorialProgressionWidget::SetData(std::int32_t currentRaces, std::int32_t totalRaces)
{
    Parts().TxtRaces->SetText(Translator::Format("{0}/{1}", currentRaces, totalRaces));
    vexa::platform::Transform& fill = Parts().ImgProgressFill->GetGameObject().GetTransform();
    vexa::platform::Vector3 scale = fill.LocalScale();
    // The casts keep the fraction: 1 of 2 gives 0.5, where integer division would give 0. The
    // total must not be zero; the mediator passes at least 1.
    scale.x = std::clamp(static_cast<float>(currentRaces) / static_cast<float>(totalRaces), 0.0f, 1.0f);
    fill.SetLocalScale(scale);
}

float TutorialProgressionWidget::Fill() const
{
    return Parts().ImgProgressFill->GetGameObject().GetTransform().LocalScale().x;
}

}  // namespace vexa::game::home::shell
