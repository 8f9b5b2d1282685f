#pragma once

#include "framework/localisation/DateTime.h"
#include "framework/views/LocalizedGameView.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace vexa::game::home::shell
{

// The notice of a coming server update: when it starts and how long it lasts, with a marker line for the
// developers' maintenance state. Parts by name: "TxtTitle" and "TxtInfo". The panel grows with its texts.
class ServerUpdateInfoView : public LocalizedGameView
{
public:
    static constexpr float Padding = 60.0f;
    static constexpr const char* DevMarker = "\n\nDEV DEV DEV DEV DEV DEV DEV DEV DEV ";

    void SetData(DateTime updateStart, int duration, bool devMaintenance);
    void UpdateLocalization() override;
    std::string InfoText() const;

    // The day of a UTC instant in the device's time zone, as the culture writes a short date with the full
    // year ("5/1/2026" in en-US, "01.05.2026" in de-DE). The time beside it is written as the maintenance
    // screen writes its times, in the same zone.
    static std::string ShortDate(DateTime utc, std::string_view cultureName);

protected:
    void Awake() override;

private:
    vexa::platform::Handle<vexa::platform::Text> _txtTitle;
    vexa::platform::Handle<vexa::platform::Text> _txtInfo;
    int _duration = 0;
    bool _devMaintenance = false;
    DateTime _updateStart;
};

}  // namespace vexa::game::home::shell
