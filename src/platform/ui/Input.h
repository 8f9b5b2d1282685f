#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/KeyCode.h"

#include <string>

namespace vexa::platform
{

// Static access to the current engine's device input, as components read it in Update: keys, named
// buttons, and the primary pointer as mouse button 0. Values belong to the current frame (see UiInput).
class Input
{
public:
    static bool GetKey(KeyCode key);
    // True in the frame the key went down.
    static bool GetKeyDown(KeyCode key);
    // True in the frame the key was released.
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    static float GetAxis(const std::string& name);
    // Only button 0, the primary pointer, exists.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
};

}  // namespace vexa::platform
