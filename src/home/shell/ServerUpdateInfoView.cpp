#include "home/shell/ServerUpdateInfoView.h"

#include "framework/Translator.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

#include <chrono>

namespace vexa::game::home::shell
{
namespace
{
std::chrono::sys_time<std::chrono::milliseconds> TimePoint(DateTime when)
{
    return std::chrono::sys_time<std::chrono::milliseconds>{
        std::chrono::milliseconds{when.ToUnixMilliseconds()}};
}
}  // namespace

std::string ServerUpdateInfoView::ShortDate(DateTime when)
{
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(TimePoint(when))};
    return std::to_string(static_cast<unsigned>(day.month())) + "/" +
           std::to_string(static_cast<unsigned>(day.day())) + "/" +
           std::to_string(static_cast<int>(day.year()));
}

std::string ServerUpdateInfoView::ShortTime(DateTime when)
{
    const auto point = TimePoint(when);
    const std::chrono::hh_mm_ss clock{point - std::chrono::floor<std::chrono::days>(point)};
    const int hour = static_cast<int>(clock.hours().count());
    const int minute = static_cast<int>(clock.minutes().count());
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return std::to_string(twelve) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute) +
           (hour < 12 ? " AM" : " PM");
}

void ServerUpdateInfoView::Awake()
{
    if (auto* title = GetGameObject().FindChild("TxtTitle"))
        _txtTitle = title->GetComponent<vexa::platform::Text>();
    if (auto* info = GetGameObject().FindChild("TxtInfo"))
        _txtInfo = info->GetComponent<vexa::platform::Text>();
    LocalizedGameView::Awake();
}

void ServerUpdateInfoView::SetData(DateTime updateStart, int duration, bool devMaintenance)
{
    _updateStart = updateStart;
    _duration = duration;
    _devMaintenance = devMaintenance;
    UpdateLocalization();
}

std::string ServerUpdateInfoView::InfoText() const
{
    auto* info = _txtInfo.Get();
    return info != nullptr ? info->GetText() : std::string();
}

void ServerUpdateInfoView::UpdateLocalization()
{
    const LanguageAsset& texts = Translator::GetTranslation();
    auto* title = _txtTitle.Get();
    auto* info = _txtInfo.Get();
    if (title != nullptr) title->SetText(texts.label_server_update);
    std::string text = Translator::Format(texts.text_server_update, ShortDate(_updateStart),
                                          ShortTime(_updateStart), _duration);
    if (_devMaintenance) text += DevMarker;
    if (info != nullptr) info->SetText(std::move(text));
    if (auto* rect = GetGameObject().GetComponent<vexa::platform::RectTransform>())
        rect->SetSizeWithCurrentAnchors(
            vexa::platform::RectTransform::Axis::Vertical,
            (title ? title->PreferredHeight() : 0.0f) + (info ? info->PreferredHeight() : 0.0f) + Padding);
}

}  // namespace vexa::game::home::shell
