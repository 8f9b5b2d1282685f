/*
 * Runs the alpha blinks of the connectivity symbol and its mark as ping-pong tweens, each tied to
 * its image's game object. Tint and blink share the mark's colour: the tint sets red, green and
 * blue, the blink sets alpha.
 */
#include "race/view/ConnectivityIndicatorView.h"

#include "platform/tween/Tweens.h"

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::Image;
using vexa::platform::Tweens;

void Blink(Image& image, float from, float to, float seconds)
{
    // The callback holds a handle, so a step that runs after the image is gone does nothing.
    const vexa::platform::Handle<Image> handle(image);
    Tweens::Value(&image.GetGameObject(), from, to, seconds, [handle](float alpha) {
        if (Image* target = handle.Get())
        {
            vexa::platform::Color color = target->GetColor();
            color.a = alpha;
            target->SetColor(color);
        }
    }).SetLoopPingPong();
}
}  // namespace

void ConnectivityIndicatorView::SetMarkColor(const vexa::platform::Color& color)
{
    Image& mark = *Parts().ImgConnectivityMark;
    vexa::platform::Color tint = color;
    // Keeps the alpha the blink has reached, so a new tint doesn't make the mark jump.
    tint.a = mark.GetColor().a;
    mark.SetColor(tint);
}

void ConnectivityIndicatorView::StartBlinking()
{
    const ConnectivityIndicatorViewParts& parts = Parts();
    // Cancelling first keeps a repeated start, such as slow then bad, from stacking two tweens on
    // the same alpha.
    Tweens::Cancel(parts.ImgConnectivity->GetGameObject());
    Tweens::Cancel(parts.ImgConnectivityMark->GetGameObject());
    Blink(*parts.ImgConnectivity, SymbolAlphaLow, SymbolAlphaHigh, BlinkSeconds);
    Blink(*parts.ImgConnectivityMark, MarkAlphaLow, MarkAlphaHigh, BlinkSeconds);
}

void ConnectivityIndicatorView::StopBlinking()
{
    // The mark's blink goes on unseen while the view is hidden; the next start cancels it.
    Tweens::Cancel(Parts().ImgConnectivity->GetGameObject());
}

void ConnectivityIndicatorView::OnDestroy()
{
    if (HasParts())
    {
        // Either image may already be gone at teardown, so each handle is checked before use.
        if (Image* symbol = Parts().ImgConnectivity.Get()) Tweens::Cancel(symbol->GetGameObject());
        if (Image* mark = Parts().ImgConnectivityMark.Get()) Tweens::Cancel(mark->GetGameObject());
    }
    ViewWithParts::OnDestroy();
}

}  // namespace vexa::game::race::view
