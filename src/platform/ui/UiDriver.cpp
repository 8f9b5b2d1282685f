#include "platform/ui/UiDriver.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TouchScreenKeyboard.h"
#include "platform/ui/UiInput.h"

namespace vexa::platform
{

UiDriver::UiDriver(Engine& engine)
    : _engine(engine)
    , _input(UiInput::For(engine))  // first, so that its Input hook runs before ours
    , _hook(engine.AddFrameHook(FramePhase::Input, [this] { RunDueSteps(); }))
{
}

UiDriver::~UiDriver() { _engine.RemoveFrameHook(_hook); }

GameObject* UiDriver::FindObject(std::string_view path)
{
    const auto colon = path.find(':');
    if (colon == std::string_view::npos) return GameObject::Find(path);
    const Scene* scene = Engine::Current().Scenes().GetSceneByName(path.substr(0, colon));
    if (scene == nullptr || !scene->IsLoaded()) return nullptr;
    const std::string_view rest = path.substr(colon + 1);
    const auto slash = rest.find('/');
    const std::string_view rootName = rest.substr(0, slash);
    for (GameObject* root : scene->GetRootGameObjects())
    {
        if (root->Name() != rootName || !root->ActiveInHierarchy()) continue;
        GameObject* found = slash == std::string_view::npos ? root : root->FindChild(rest.substr(slash + 1));
        if (found != nullptr && found->ActiveInHierarchy()) return found;
    }
    return nullptr;
}

std::optional<Vector2> UiDriver::ScreenCenterOf(const GameObject& object)
{
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) return std::nullopt;
    return Canvas::LocalPointToScreenPoint(*rect, rect->GetRect().Center());
}

void UiDriver::WarnIfCovered(const GameObject& object, Vector2 screenPoint)
{
    GameObject* hit = UiInput::Current().RaycastTop(screenPoint);
    if (hit == &object || (hit != nullptr && hit->IsChildOf(object))) return;
    Log::Warning("the pointer on '{}' lands on {}", object.Path(),
                 hit != nullptr ? "'" + hit->Path() + "'" : "nothing");
}

bool UiDriver::Tap(std::string_view path)
{
    GameObject* object = FindObject(path);
    const std::optional<Vector2> point = object != nullptr ? ScreenCenterOf(*object) : std::nullopt;
    if (!point) return false;
    WarnIfCovered(*object, *point);
    TapAt(*point);
    return true;
}

bool UiDriver::Hold(std::string_view path, double seconds)
{
    GameObject* object = FindObject(path);
    const std::optional<Vector2> point = object != nullptr ? ScreenCenterOf(*object) : std::nullopt;
    if (!point) return false;
    WarnIfCovered(*object, *point);
    HoldAt(*point, seconds);
    return true;
}

bool UiDriver::Drag(std::string_view path, Vector2 delta)
{
    GameObject* object = FindObject(path);
    const std::optional<Vector2> point = object != nullptr ? ScreenCenterOf(*object) : std::nullopt;
    if (!point) return false;
    WarnIfCovered(*object, *point);
    DragFrom(*point, delta);
    return true;
}

bool UiDriver::Type(std::string_view path, std::string text)
{
    GameObject* object = FindObject(path);
    InputField* found = object != nullptr ? object->GetComponent<InputField>() : nullptr;
    if (found == nullptr) return false;
    Handle<InputField> field(found);
    const std::string name(path);
    Add(1, 0.0, [field, name] {
        if (!field) return;
        field->ActivateInputField();
        if (!field->IsFocused()) Log::Warning("'{}' takes no text: it is not interactable", name);
    });
    // A frame later, so that a game waiting for the focus has opened its keyboard.
    Add(1, 0.0, [field, text = std::move(text)] {
        if (!field || !field->IsFocused()) return;
        field->AppendText(text);
        if (auto keyboard = TouchScreenKeyboard::Current())
        {
            keyboard->SetText(field->GetText());
            keyboard->SetStatus(TouchScreenKeyboardStatus::Done);
        }
        field->DeactivateInputField();
    });
    return true;
}

void UiDriver::TapAt(Vector2 point)
{
    Add(0, 0.0, [this, point] { _input.QueuePointerDown(point); });
    Add(1, 0.0, [this, point] { _input.QueuePointerUp(point); });
}

void UiDriver::HoldAt(Vector2 point, double seconds)
{
    Add(0, 0.0, [this, point] { _input.QueuePointerDown(point); });
    Add(1, seconds, [this, point] { _input.QueuePointerUp(point); });
}

void UiDriver::DragFrom(Vector2 point, Vector2 delta)
{
    Add(0, 0.0, [this, point] { _input.QueuePointerDown(point); });
    for (int step = 1; step <= DragSteps; ++step)
    {
        const Vector2 at = point + delta * (static_cast<float>(step) / DragSteps);
        Add(1, 0.0, [this, at] { _input.QueuePointerMove(at); });
    }
    Add(1, 0.0, [this, end = point + delta] { _input.QueuePointerUp(end); });
}

void UiDriver::PressKey(KeyCode key)
{
    Add(0, 0.0, [this, key] { _input.QueueKeyDown(key); });
    Add(1, 0.0, [this, key] { _input.QueueKeyUp(key); });
}

bool UiDriver::IsBusy() const { return !_steps.empty() || _input.HasQueuedInput(); }

void UiDriver::Add(int afterFrames, double afterSeconds, std::function<void()> run)
{
    _steps.push_back({afterFrames, afterSeconds, std::move(run)});
}

void UiDriver::RunDueSteps()
{
    const TimeState& time = _engine.GetTimeState();
    while (!_steps.empty())
    {
        const Step& next = _steps.front();
        if (time.frameCount - _lastStepFrame < next.afterFrames) return;
        // The tolerance absorbs the rounding of summed frame times.
        if (time.unscaledTime - _lastStepTime + 1e-9 < next.afterSeconds) return;
        std::function<void()> run = std::move(_steps.front().run);
        _steps.pop_front();
        _lastStepFrame = time.frameCount;
        _lastStepTime = time.unscaledTime;
        run();
    }
}

}  // namespace vexa::platform
