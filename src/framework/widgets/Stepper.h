#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/SubtreeReference.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string>
#include <vector>

namespace vexa::game
{

// A left/right chooser over a list of option texts: the two buttons step through the options and wrap
// around at both ends. The buttons are interactable only while there is something to choose between.
class Stepper : public vexa::platform::Component
{
public:
    // The most options a range gives. The player steps through them one tap at a time, and a range from the
    // server (a team configuration) could otherwise ask for billions of texts. Its first options are kept,
    // so that option i still stands for min + i * step.
    static constexpr int MaxOptions = 1000;

    // Raised with the new index.
    class StepEvent : public vexa::platform::UiEvent<int>
    {
    };

    // The buttons and the caption as the scene sets them; call before the object awakes.
    void SetParts(vexa::platform::Button* decrement, vexa::platform::Button* increment,
                  vexa::platform::Text* caption);

    int CurrentIndex() const { return _currentIndex; }
    void SetCurrentIndex(int value) { Set(value, true); }
    // Replacing the options keeps the index and raises nothing; the caption shows it clamped until the
    // index is set again.
    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    StepEvent& OnValueChanged() { return _onValueChanged; }

    // Selects `value`, wrapped to the other end when it leaves the list; the current index and an empty
    // list change nothing and raise nothing.
    void Set(int value, bool sendCallback);
    // The decimal texts of min to max; none when max < min. At most MaxOptions of them.
    void SetRange(int min, int max);
    // The decimal texts of min, min + step, ... up to max, at most MaxOptions of them. A step of 0 or less
    // (it comes from the server's team configuration) would never reach max: it gives min alone.
    void SetRange(int min, int max, int step);
    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    vexa::platform::SubtreeReference<vexa::platform::Button> _btnDecrement;
    vexa::platform::SubtreeReference<vexa::platform::Button> _btnIncrement;
    vexa::platform::SubtreeReference<vexa::platform::Text> _txtCaption;
    int _currentIndex = 0;
    std::vector<std::string> _options;
    StepEvent _onValueChanged;
    vexa::platform::UiListenerId _decrementListener = 0;
    vexa::platform::UiListenerId _incrementListener = 0;
};

}  // namespace vexa::game
