/*
 * Finds the two texts of the screen, fills them with translated defaults and lets the mediator
 * replace the info text later. The time formatting is static and needs no view.
 */
#include "app/maintenance/MaintenanceView.h"

#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"

#include <ctime>

namespace vexa::game::maintenance
{
namespace
{
// Cultures whose short time is on the twelve-hour clock; every other culture writes 24 hours.
bool UsesTwelveHours(std::string_view culture)
{
    // Names are compared whole and with case, so "en-GB" matches nothing and gets 24 hours, while
    // the bare "en" is accepted below.
    for (const std::string_view name :
         {"en-US", "en-CA", "en-AU", "en-NZ", "en-PH", "en-IN", "es-US", "ar-SA", "hi-IN", "ko-KR", "zh-TW"})
        if (culture == name) return true;
    return culture == "en";
}
}  // namespace

void MaintenanceView::Awake()
{
    // Either text may be missing: its handle then stays empty, and the setters and InfoText check
    // for that.
    if (auto* title = GetGameObject().FindChild("TxtTitle"))
        _txtTitle = title->GetComponent<vexa::platform::Text>();
    if (auto* info = GetGameObject().FindChild("TxtInfo"))
        _txtInfo = info->GetComponent<vexa::platform::Text>();
    GameView::Awake();
    if (auto* title = _txtTitle.Get()) title->SetText(Translator::GetTranslation("label_maintenance"));
    SetData(Translator::GetTranslation("text_maintenance"));
}

void MaintenanceView::SetData(std::string info)
{
    if (auto* text = _txtInfo.Get()) text->SetText(std::move(info));
}

std::string MaintenanceView::InfoText() const
{
    const auto* text = _txtInfo.Get();
    return text != nullptr ? text->GetText() : std::string();
}

std::string MaintenanceView::ShortTime(DateTime utc, std::string_view cultureName)
{
    // The division drops the milliseconds: 1999 ms becomes second 1.
    const std::time_t seconds = static_cast<std::time_t>(utc.ToUnixMilliseconds() / 1000);
    std::tm local{};
    // POSIX does not require localtime_r to read the time zone setting itself, so tzset does it
    // first.
    tzset();
    // A time that cannot be converted gives an empty string.
    if (localtime_r(&seconds, &local) == nullptr) return {};
    const int hour = local.tm_hour;
    const int minute = local.tm_min;
    const std::string minutes = (minute < 10 ? "0" : "") + std::to_string(minute);
    if (!UsesTwelveHours(cultureName)) return (hour < 10 ? "0" : "") + std::to_string(hour) + ":" + minutes;
    // Hours 0 and 12 both show as 12: 0:05 becomes "12:05 AM", 12:05 "12:05 PM" and 13:05 "1:05
    // PM".
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return std::to_string(twelve) + ":" + minutes + (hour < 12 ? " AM" : " PM");
}

}  // namespace vexa::game::maintenance
