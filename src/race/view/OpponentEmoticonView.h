#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace vexa::game::race::view
{

// What the opponent's emoticon view's builder hands over.
struct OpponentEmoticonViewParts
{
    ViewPart<vexa::platform::Image> ImgEmoticon;
    // The catalogue of choices, as the own widget's, to read an index by.
    ViewPart<vexa::platform::GameObject> Emoticons;
    ViewPart<vexa::platform::Text> TxtLabel;
};

// The opponent's emoticons as they arrive, each for 2 s, at normal speed in the race end's slow motion.
class OpponentEmoticonView : public ViewWithParts<GameView, OpponentEmoticonViewParts>
{
public:
    static constexpr float NormalSize = 136.0f;
    static constexpr float PaddingHorizontal = 30.0f;
    static constexpr float ShowSeconds = 2.0f;
    static constexpr vexa::platform::Vector2 RaceResultPosition{-64.0f, -80.0f};

    using ViewWithParts::ViewWithParts;

    // An index outside the catalogue shows nothing.
    void ShowEmoticon(std::int32_t index);
    void MoveToRaceResultPosition();

protected:
    void OnDestroy() override;

private:
    void SetWidth(float width);
};

}  // namespace vexa::game::race::view
