/*
 * Shows the explanation on waking and the two experience numbers when SetData is called.
 */
#include "home/shell/info/ExperienceInfoPopup.h"

#include "framework/localisation/Translator.h"

#include <string>

namespace vexa::game::home::shell
{

void ExperienceInfoPopup::Awake()
{
    if (HasParts()) Parts().TxtInfo->SetText(Translator::GetTranslation().text_experience_info);
    ViewWithParts::Awake();
}

// Writes both numbers as plain digits and needs the view's parts to be present.
void ExperienceInfoPopup::SetData(std::int32_t currentExp, std::int32_t maxExp)
{
    Parts().TxtCurrent->SetText(std::to_string(currentExp));
    Parts().TxtMax->SetText(std::to_string(maxExp));
}

}  // namespace vexa::game::home::shell
