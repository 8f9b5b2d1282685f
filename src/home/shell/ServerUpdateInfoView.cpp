/*
 * Builds the server update notice from a start time, a duration and a maintenance flag. SetData
 * stores the three values and rebuilds the text, and UpdateLocalization can repeat that from the
 * stored values in another language. The date is worked out in the device's time zone and written
 * in the culture's short form through ICU. The view's height is then fitted to the finished texts.
 */
#include "home/shell/ServerUpdateInfoView.h"

#include "app/maintenance/MaintenanceView.h"
#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace vexa::game::home::shell
{
namespace
{
std::string Utf8(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The culture's short date pattern with the year written in full, as the device shows dates ("M/d/y" in
// en-US, "dd.MM.y" in de-DE).
icu::UnicodeString ShortDatePattern(const icu::Locale& locale)
{
    icu::UnicodeString pattern;
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    // If no format could be created, or it is of another kind, the pattern stays empty and the
    // fixed one below is used.
    if (const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get()))
        simple->toPattern(pattern);
    if (pattern.isEmpty()) return icu::UnicodeString(u"y-MM-dd");
    // "M/d/yy" becomes "M/d/y", which writes the full year. A pattern with "yyyy" must be left
    // alone, as the replacement would shorten it to "yy", a two-digit year.
    if (pattern.indexOf(icu::UnicodeString(u"yyy")) < 0) pattern.findAndReplace(u"yy", u"y");
    return pattern;
}
}  // namespace

std::string ServerUpdateInfoView::ShortDate(DateTime utc, std::string_view cultureName)
{
    // The device's zone decides the day; the formatter then writes that local day as it stands.
    const std::time_t seconds = static_cast<std::time_t>(utc.ToUnixMilliseconds() / 1000);
    std::tm local{};
    // localtime_r need not read the zone setting itself, so it is loaded first.
    tzset();
    if (localtime_r(&seconds, &local) == nullptr) return {};
    // Reading the local fields as if they were UTC keeps the day through formatting: 23:30 UTC in
    // a zone two hours ahead is 01:30 the next day, and that next day is written.
    const std::time_t asUtc = timegm(&local);
    std::string name(cultureName);
    // Culture names such as "en-US" become "en_US", the form ICU uses for its locale names.
    std::replace(name.begin(), name.end(), '-', '_');
    const icu::Locale locale(name.c_str());
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(ShortDatePattern(locale), locale, status);
    if (U_FAILURE(status)) return {};
    // The format takes ownership of the zone, so it is not deleted here.
    format.adoptTimeZone(icu::TimeZone::createTimeZone(u"UTC"));
    icu::UnicodeString text;
    // ICU dates count milliseconds, hence the factor of 1000.
    format.format(static_cast<UDate>(asUtc) * 1000.0, text);
    return Utf8(text);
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
    // Kept in fields because UpdateLocalization takes no arguments and reads them each time it
    // runs.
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
    const std::string& culture = Translator::Culture().Name;
    std::string text =
        Translator::Format(texts.text_server_update, ShortDate(_updateStart, culture),
                           maintenance::MaintenanceView::ShortTime(_updateStart, culture), _duration);
    if (_devMaintenance) text += DevMarker;
    if (info != nullptr) info->SetText(std::move(text));
    // Measured last, since the preferred heights depend on the texts just set: 30 for the title
    // and 50 for the info give 80 plus Padding, and a missing text counts as 0.
    if (auto* rect = GetGameObject().GetComponent<vexa::platform::RectTransform>())
        rect->SetSizeWithCurrentAnchors(
            vexa::platform::RectTransform::Axis::Vertical,
            (title ? title->PreferredHeight() : 0.0f) + (info ? info->PreferredHeight() : 0.0f) + Padding);
}

}  // namespace vexa::game::home::shell
