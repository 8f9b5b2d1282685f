/*
 * Opens a news link and titles the dialog; a null opener skips the browser, and the title is set
 * all the same.
 */
#include "home/shell/info/StartUpNewsDialog.h"

#include "framework/localisation/Translator.h"
#include "framework/views/ServerLinkOpener.h"

namespace vexa::game::home::shell
{

void StartUpNewsDialog::SetData(const std::string& link, vexa::platform::IUrlOpener* opener)
{
    if (opener != nullptr) ServerLinkOpener::Open(*opener, link);
    SetTitle(Translator::GetTranslation().label_news);
}

}  // namespace vexa::game::home::shell
