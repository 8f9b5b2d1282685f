#pragma once

#include "framework/views/CachedBehaviour.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenRecord.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

#include <vector>

namespace vexa::game
{

// Cycles the image on its object through `_sprites`, one every `_switchDelay` seconds while enabled; a
// re-enabled one goes on from the sprite it showed last. Without sprites it shows what it has.
class AnimateSprite : public CachedBehaviour
{
public:
    float _switchDelay = 0.0f;
    std::vector<vexa::platform::Sprite> _sprites;
    int _currentIndex = -1;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Switch();
    void CancelSwitch();

    vexa::platform::Handle<vexa::platform::Image> _img;
    vexa::platform::TweenId _switchCall = 0;
};

}  // namespace vexa::game
