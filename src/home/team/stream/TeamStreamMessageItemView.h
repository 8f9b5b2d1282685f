#pragma once

#include "framework/localisation/DateTime.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/stream/TeamStreamItemView.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace vexa::game::home::team
{

struct TeamStreamMessageItemParts
{
    ViewPart<vexa::platform::RectTransform> ImgBubbleTip;
    ViewPart<vexa::platform::Text> TxtMessage;
    ViewPart<vexa::platform::Text> TxtTime;
    ViewPart<vexa::platform::Text> TxtUserName;
};

// A chat message: the author, the text as written (markup shows as typed) and when it was sent. The
// player's own messages lean right with the bubble's tip on the right, the others' lean left.
class TeamStreamMessageItemView : public ViewWithParts<TeamStreamItemView, TeamStreamMessageItemParts>
{
public:
    static constexpr float OwnShiftX = 30.0f;
    static constexpr float TipY = 24.0f;
    static constexpr float TipInset = 2.0f;

    using ViewWithParts::ViewWithParts;

    void SetData(const std::string& userName, const std::string& message, DateTime created, bool isOwn);

    // "dd/MM/yyyy - H:mm" of the stamp as the server wrote it, without a change of time zone.
    static std::string FormatTime(DateTime created);

    bool IsOwn() const { return _isOwn; }

private:
    bool _isOwn = false;
};

}  // namespace vexa::game::home::team
