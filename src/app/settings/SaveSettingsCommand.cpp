#include "app/settings/SaveSettingsCommand.h"

#include "app/settings/SettingsFile.h"
#include "data/services/INotificationService.h"
#include "data/MainSignals.h"
#include "framework/NLog.h"
#include "platform/ioc/DeclarationRegistry.h"

namespace vexa::game::settings
{

void SaveSettingsCommand::Execute()
{
    if (!SettingsVo || !Paths)
    {
        NLog::LogError("settings not saved: the settings or the persistent-data folder are not bound");
        return;
    }
    if (auto notifications = Injector ? Injector->TryGet<INotificationService>() : nullptr)
    {
        if (SettingsVo->ReceiveNotifications)
            notifications->Register();
        else
            notifications->Unregister();
    }
    // A failed write has been logged by the writer; the file keeps its previous content and the next save
    // tries again.
    SettingsFile::Write(SettingsFile::PathIn(Paths->PersistentDataPath), *SettingsVo);
}

VEXA_IOC_DECLARE("VEXA.Game.Main.Config")
{
    declare.Fires<SaveSettingsSignal, SaveSettingsCommand>(vexa::platform::CommandOptions::CrossContext);
}

}  // namespace vexa::game::settings
