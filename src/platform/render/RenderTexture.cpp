/*
 * Tracks a render target's settings and whether it is created; Create and Release only check the
 * size and flip the _created flag. The setters test that flag, so resizing a live target takes
 * Release, SetSize and Create in that order. A refused call logs a warning and leaves the old
 * values in place.
 */
#include "platform/render/RenderTexture.h"

#include "platform/core/Log.h"

namespace vexa::platform
{

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture(width, height)
    , _depthBits(depthBits)
    , _format(format)
{
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::SetAntiAliasing(int samples)
{
    if (samples != 1 && samples != 2 && samples != 4 && samples != 8)
    {
        Log::Warning("render texture \"{}\": {} anti-aliasing samples are not supported", Name(), samples);
        return;
    }
    if (_created)
    {
        Log::Warning("render texture \"{}\": anti-aliasing cannot change while created", Name());
        return;
    }
    _antiAliasing = samples;
}

void RenderTexture::SetSize(int width, int height)
{
    if (_created)
    {
        Log::Warning("render texture \"{}\": size cannot change while created", Name());
        return;
    }
    SetDimensions(width, height);
}

bool RenderTexture::Create()
{
    // Repeated calls succeed without checking or logging again.
    if (_created) return true;
    if (Width() < 1 || Height() < 1)
    {
        Log::Warning("render texture \"{}\": cannot create a {}x{} texture", Name(), Width(), Height());
        return false;
    }
    _created = true;
    return true;
}

void RenderTexture::Release() { _created = false; }

}  // namespace vexa::platform
