#pragma once

#include "platform/core/Scene.h"

#include <functional>
#include <memory>
#include <vector>

namespace vexa::platform
{

// Progress of a scene load or unload. A load stops at 0.9 until activation is allowed.
class AsyncOperation
{
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    // The scene instance a finished load made; 0 before then and for unloads.
    SceneInstanceId LoadedScene() const { return _loadedScene; }
    // Runs at completion, or at once when already done.
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void Complete();

    float _progress = 0.0f;
    bool _done = false;
    bool _allowActivation = true;
    SceneInstanceId _loadedScene = 0;
    std::vector<std::function<void()>> _completed;
};

}  // namespace vexa::platform
