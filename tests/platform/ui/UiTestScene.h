#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Rect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiInput.h"

#include <gtest/gtest.h>
#include <string>

namespace vexa::platform
{

// An engine with one screen-space canvas; boxes are placed by their rectangle on the screen.
class UiTestScene : public ::testing::Test
{
protected:
    UiTestScene()
        : canvasObject(GameObject::Create("Canvas"))
        , canvas(canvasObject->AddComponent<Canvas>())
        , input(UiInput::For(engine))
    {
    }

    // A child of `parent` covering `screenRect`, with an image that the pointer hits.
    GameObject& AddBox(GameObject& parent, std::string name, Rect screenRect, bool withImage = true)
    {
        GameObject* object = GameObject::Create(std::move(name), &parent);
        auto& rect = object->AddComponent<RectTransform>();
        const auto& parentRect = *parent.GetComponent<RectTransform>();
        const Vector2 parentCorner = Canvas::LocalPointToScreenPoint(parentRect, parentRect.GetRect().Min());
        rect.SetAnchorMin(Vector2::Zero());
        rect.SetAnchorMax(Vector2::Zero());
        rect.SetPivot(Vector2::Zero());
        rect.SetSizeDelta(screenRect.Size());
        rect.SetAnchoredPosition(screenRect.Position() - parentCorner);
        if (withImage) object->AddComponent<Image>();
        return *object;
    }
    GameObject& AddBox(std::string name, Rect screenRect, bool withImage = true)
    {
        return AddBox(*canvasObject, std::move(name), screenRect, withImage);
    }

    // A press and release at `down` and `up`, a frame apart, with the frame that applies the release.
    void Tap(Vector2 down, Vector2 up)
    {
        input.QueuePointerDown(down);
        engine.StepFrames(1);
        input.QueuePointerUp(up);
        engine.StepFrames(1);
    }
    void Tap(Vector2 point) { Tap(point, point); }

    Engine engine;
    GameObject* canvasObject;
    Canvas& canvas;
    UiInput& input;
};

}  // namespace vexa::platform
