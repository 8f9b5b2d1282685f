#pragma once

#include "framework/widgets/SelectableImage.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/SubtreeReference.h"
#include "platform/ui/Text.h"

namespace vexa::game
{

// A selectable customisation tile with a lock and a price. It starts locked, but its lock image shows
// what the scene set until Lock or Unlock is called.
class CustomizationImage : public SelectableImage
{
public:
    CustomizationImage() = default;
    CustomizationImage(const CustomizationImage& other);

    // The lock image, the background (may be absent) and the price text as the scene sets them.
    void SetParts(vexa::platform::Image* locked, vexa::platform::Image* background,
                  vexa::platform::Text* price);

    bool IsLocked() const { return _isLocked; }
    void Lock();
    void Unlock();
    void SetBgColor(const vexa::platform::Color& color);
    // Switches the background's outline effect, when it has one.
    void Outline(bool onOff);
    void SetPrice(int price);

protected:
    void ResolveParts() override;

private:
    vexa::platform::SubtreeReference<vexa::platform::Image> _imgLocked;
    vexa::platform::SubtreeReference<vexa::platform::Image> _backGround;
    vexa::platform::SubtreeReference<vexa::platform::Text> _txtPrice;
    bool _isLocked = true;
};

}  // namespace vexa::game
