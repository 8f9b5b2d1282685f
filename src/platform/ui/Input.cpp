/*
 * Forwards every static query to the UiInput that is current at the moment of the call and keeps
 * no state of its own, so callers must not expect an answer to outlast the frame it was asked in.
 */
#include "platform/ui/Input.h"

#include "platform/ui/UiInput.h"

namespace vexa::platform
{

bool Input::GetKey(KeyCode key) { return UiInput::Current().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return UiInput::Current().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return UiInput::Current().GetKeyUp(key); }
bool Input::AnyKeyDown() { return UiInput::Current().AnyKeyDown(); }
bool Input::GetButton(const std::string& name) { return UiInput::Current().GetButton(name); }
bool Input::GetButtonDown(const std::string& name) { return UiInput::Current().GetButtonDown(name); }
bool Input::GetButtonUp(const std::string& name) { return UiInput::Current().GetButtonUp(name); }
float Input::GetAxis(const std::string& name) { return UiInput::Current().GetAxis(name); }
// Button 1 or higher gives false without asking UiInput, because the comparison comes first.
bool Input::GetMouseButton(int button) { return button == 0 && UiInput::Current().GetPointer(0); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && UiInput::Current().GetPointerDown(0); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && UiInput::Current().GetPointerUp(0); }
Vector2 Input::MousePosition() { return UiInput::Current().PointerPosition(0); }

}  // namespace vexa::platform
