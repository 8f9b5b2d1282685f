#pragma once

#include "framework/DateTime.h"
#include "framework/LocalizedGameView.h"
#include "platform/ui/Text.h"

#include <string>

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

    // The start as the device's culture writes a short date and a short time (month/day/year, h:mm AM/PM).
    static std::string ShortDate(DateTime when);
    static std::string ShortTime(DateTime when);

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
