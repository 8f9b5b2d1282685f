/*
 * Shows the small team box with its level, progress bar and open button. The owner calls Init for
 * the sprite and then switches between progress and collecting through the setters. The state
 * shown lives in the parts themselves: Fill and IsCollectActive read it back from there.
 */
#include "home/team/box/TeamBoxWidget.h"

#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace vexa::game::home::team
{

void TeamBoxWidget::Awake()
{
    // The button stays hidden until SetCollectActive(true) is called.
    if (HasParts()) SetCollectActive(false);
    ViewWithParts::Awake();
}

void TeamBoxWidget::Init(std::optional<vexa::platform::Sprite> toolboxSprite)
{
    Parts().ImgToolbox->SetSprite(std::move(toolboxSprite));
    UpdateLocalization();
}

void TeamBoxWidget::SetProgress(const TeamBoxRules::Figures& figures)
{
    const TeamBoxWidgetParts& parts = Parts();
    parts.TxtLevel->SetText(figures.Level);
    parts.TxtLevelTokens->SetText(figures.LevelTokens);
    vexa::platform::Transform& bar = parts.ImgLevelProgress->GetGameObject().GetTransform();
    bar.SetLocalScale({figures.Fill, 1.0f, bar.LocalScale().z});
}

float TeamBoxWidget::Fill() const
{
    return Parts().ImgLevelProgress->GetGameObject().GetTransform().LocalScale().x;
}

void TeamBoxWidget::SetCollectActive(bool active) { Parts().BtnCollect->GetGameObject().SetActive(active); }

bool TeamBoxWidget::IsCollectActive() const { return Parts().BtnCollect->GetGameObject().ActiveSelf(); }

void TeamBoxWidget::UpdateLocalization()
{
    // Init calls this too, so the label has its text before any language change.
    if (HasParts()) Parts().TxtCollect->SetText(Translator::GetTranslation().label_open);
}

}  // namespace vexa::game::home::team
