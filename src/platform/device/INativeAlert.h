#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vexa::platform
{

struct NativeAlertRequest
{
    std::string Title;  // may be empty
    std::string Message;
    std::vector<std::string> Buttons;  // in display order
};

// The platform's native alert dialog.
class INativeAlert
{
public:
    // The index passed when the alert is dismissed without a button (the back key).
    static constexpr int Dismissed = -1;

    virtual ~INativeAlert() = default;

    // `onClosed` gets the index of the chosen button in `Buttons`, or `Dismissed`.
    virtual void Show(const NativeAlertRequest& request, std::function<void(int chosenIndex)> onClosed) = 0;
};

}  // namespace vexa::platform
