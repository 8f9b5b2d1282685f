#pragma once

#include "platform/render/Texture.h"

namespace vexa::platform
{

enum class RenderTextureFormat
{
    ARGB32,
    Default,
    Depth,
    ARGBHalf,
};

// A texture a camera renders into. Size, depth, format and anti-aliasing are fixed while it is created;
// a camera creates its target on first render when nobody did.
class RenderTexture : public Texture
{
public:
    RenderTexture(int width, int height, int depthBits,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);
    ~RenderTexture() override;

    int DepthBits() const { return _depthBits; }
    RenderTextureFormat Format() const { return _format; }
    int AntiAliasing() const { return _antiAliasing; }
    // 1, 2, 4 or 8 samples; other values and changes while created are logged and ignored.
    void SetAntiAliasing(int samples);
    // Ignored (logged) while created.
    void SetSize(int width, int height);

    // Fails (logged) for a texture without pixels: a 0 width or height.
    bool Create();
    void Release();
    bool IsCreated() const { return _created; }

private:
    int _depthBits;
    RenderTextureFormat _format;
    int _antiAliasing = 1;
    bool _created = false;
};

}  // namespace vexa::platform
