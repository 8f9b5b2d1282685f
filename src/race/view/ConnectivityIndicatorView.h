#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"

namespace vexa::game::race::view
{

// What the connectivity mark's builder hands over.
struct ConnectivityIndicatorViewParts
{
    ViewPart<vexa::platform::Image> ImgConnectivity;
    ViewPart<vexa::platform::Image> ImgConnectivityMark;
};

// The mark that blinks on the HUD while the race connection is slow or bad, tinted by how bad it is.
class ConnectivityIndicatorView : public ViewWithParts<GameView, ConnectivityIndicatorViewParts>
{
public:
    static constexpr float BlinkSeconds = 0.75f;
    static constexpr float SymbolAlphaLow = 0.2f;
    static constexpr float SymbolAlphaHigh = 0.5f;
    static constexpr float MarkAlphaLow = 0.2f;
    static constexpr float MarkAlphaHigh = 0.75f;

    using ViewWithParts::ViewWithParts;

    void SetMarkColor(const vexa::platform::Color& color);
    void StartBlinking();
    void StopBlinking();

protected:
    void OnDestroy() override;
};

}  // namespace vexa::game::race::view
