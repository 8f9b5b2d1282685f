/*
 * Keeps an index into a list of texts and shows the chosen one in a caption. The button listeners
 * call Set with the index one lower or higher; Set wraps and stores it, has Refresh update the
 * caption and buttons, and raises the event if asked. SetOptions and SetRange replace the list and
 * call Refresh without touching the index. Awake adds the listeners and OnDestroy removes them by
 * their stored ids.
 */
#include "framework/widgets/Stepper.h"

#include "framework/NLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

#include <algorithm>
#include <cstdint>

namespace vexa::game
{
using namespace vexa::platform;

void Stepper::SetParts(Button* decrement, Button* increment, Text* caption)
{
    _btnDecrement.Set(decrement, GetGameObject());
    _btnIncrement.Set(increment, GetGameObject());
    _txtCaption.Set(caption, GetGameObject());
}

void Stepper::Awake()
{
    if (GetComponent<RectTransform>() == nullptr) GetGameObject().AddComponent<RectTransform>();
    _btnDecrement.Resolve(GetGameObject());
    _btnIncrement.Resolve(GetGameObject());
    _txtCaption.Resolve(GetGameObject());
    if (Button* decrement = _btnDecrement.Get())
        _decrementListener = decrement->OnClick.AddListener([this] { Set(_currentIndex - 1, true); });
    if (Button* increment = _btnIncrement.Get())
        _incrementListener = increment->OnClick.AddListener([this] { Set(_currentIndex + 1, true); });
}

void Stepper::OnDestroy()
{
    if (Button* decrement = _btnDecrement.Get()) decrement->OnClick.RemoveListener(_decrementListener);
    if (Button* increment = _btnIncrement.Get()) increment->OnClick.RemoveListener(_incrementListener);
}

void Stepper::SetOptions(std::vector<std::string> options)
{
    _options = std::move(options);
    Refresh();
}

void Stepper::Set(int value, bool sendCallback)
{
    if (value == _currentIndex || _options.empty()) return;
    const int count = static_cast<int>(_options.size());
    // With 3 options, -1 becomes 2 and 3 becomes 0. Values further out land on the same ends: 7
    // also gives 0, not 1.
    if (value < 0)
        value = count - 1;
    else if (value >= count)
        value = 0;
    _currentIndex = value;
    Refresh();
    // Raised last, so listeners already find the new index and caption in place.
    if (sendCallback) _onValueChanged.Invoke(_currentIndex);
}

void Stepper::SetRange(int min, int max) { SetRange(min, max, 1); }

void Stepper::SetRange(int min, int max, int step)
{
    _options.clear();
    if (step <= 0)
    {
        if (min <= max) _options.push_back(std::to_string(min));
        Refresh();
        return;
    }
    // Counted in 64 bits so that a max of the largest int ends the loop.
    std::int64_t value = min;
    // A range of 0 to 10 by 4 gives 0, 4 and 8, and ends when value reaches 12.
    for (; value <= max && _options.size() < static_cast<std::size_t>(MaxOptions); value += step)
        _options.push_back(std::to_string(value));
    // True only when the cap ended the loop with options left over: 1 to 1000 by 1 fills the list
    // exactly, leaves value at 1001 and logs nothing.
    if (value <= max)
        NLog::LogWarningFormat("Stepper: the range {0} to {1} by {2} is cut to its first {3} options", min,
                               max, step, MaxOptions);
    Refresh();
}

void Stepper::Refresh()
{
    if (_options.empty()) return;
    const int last = static_cast<int>(_options.size()) - 1;
    // The index may lie past the end of a shorter new list: index 5 with 3 options shows the text
    // at 2, and _currentIndex stays 5.
    if (Text* caption = _txtCaption.Get()) caption->SetText(_options[std::clamp(_currentIndex, 0, last)]);
    const bool choosable = _options.size() >= 2;
    if (Button* decrement = _btnDecrement.Get()) decrement->SetInteractable(choosable);
    if (Button* increment = _btnIncrement.Get()) increment->SetInteractable(choosable);
}

}  // namespace vexa::game
