/*
 * Looks up a line and a label once on waking; each setter then forwards to the part it finds and
 * quietly does nothing when that part is gone.
 */
#include "developer/RaceTrackSection.h"

#include "platform/core/GameObject.h"

namespace vexa::game::developer
{
using namespace vexa::platform;

void RaceTrackSection::Awake()
{
    // Until this has run both handles are empty, so an earlier setter call changes nothing.
    _line = GetComponentInChildren<LineRenderer>(true);
    _label = GetComponentInChildren<Text>(true);
}

void RaceTrackSection::SetPoints(const Vector3& start, const Vector3& end)
{
    if (LineRenderer* line = _line.Get()) line->SetPositions({start, end});
}

void RaceTrackSection::SetText(std::string text)
{
    if (Text* label = _label.Get()) label->SetText(std::move(text));
}

void RaceTrackSection::SetColor(const Color& color)
{
    if (LineRenderer* line = _line.Get())
    {
        // Both ends take one colour, so the line shows no gradient.
        line->SetStartColor(color);
        line->SetEndColor(color);
    }
}

}  // namespace vexa::game::developer
