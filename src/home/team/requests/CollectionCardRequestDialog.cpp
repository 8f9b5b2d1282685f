/*
 * Runs the base dialog's Awake first, then sets the translated title for choosing a card.
 */
#include "home/team/requests/CollectionCardRequestDialog.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::team
{

void CollectionCardRequestDialog::Awake()
{
    DialogView::Awake();
    SetTitle(Translator::GetTranslation().label_select_card_to_request);
}

}  // namespace vexa::game::home::team
