#pragma once

#include "developer/DeveloperBuild.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Text.h"

#include <string>

namespace vexa::game::developer
{

// A marker for one track section: a line between two points and a text label, both on its object or
// below it.
class RaceTrackSection : public vexa::platform::Component
{
public:
    void SetPoints(const vexa::platform::Vector3& start, const vexa::platform::Vector3& end);
    void SetText(std::string text);
    void SetColor(const vexa::platform::Color& color);

protected:
    void Awake() override;

private:
    vexa::platform::Handle<vexa::platform::LineRenderer> _line;
    vexa::platform::Handle<vexa::platform::Text> _label;
};

}  // namespace vexa::game::developer
