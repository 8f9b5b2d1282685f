#pragma once

#include "framework/localisation/DateTime.h"
#include "framework/views/GameView.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace vexa::game::maintenance
{

// The maintenance screen: a title and an info text, parts by name "TxtTitle" and "TxtInfo". It starts
// with the generic maintenance text.
class MaintenanceView : public GameView
{
public:
    void SetData(std::string info);
    std::string InfoText() const;

    // The time of day of a UTC instant as the device shows it: in the device's time zone, with hours and
    // minutes in the culture's clock ("2:05 PM" in en-US, "14:05" elsewhere).
    static std::string ShortTime(DateTime utc, std::string_view cultureName);

protected:
    void Awake() override;

private:
    vexa::platform::Handle<vexa::platform::Text> _txtTitle;
    vexa::platform::Handle<vexa::platform::Text> _txtInfo;
};

}  // namespace vexa::game::maintenance
