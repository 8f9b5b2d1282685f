/*
 * Sets the marker's translated label and centres the item; the height stays as the template built
 * it.
 */
#include "home/team/stream/TeamStreamNewMessageMarkerItemView.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::team
{

void TeamStreamNewMessageMarkerItemView::UpdateLocalization()
{
    Parts().TxtMessage->SetText(Translator::GetTranslation().label_new_messages);
    if (vexa::platform::RectTransform* rect = RectTransform()) rect->SetAnchoredPositionX(0.0f);
}

}  // namespace vexa::game::home::team
