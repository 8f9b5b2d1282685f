#pragma once

#include "platform/core/Object.h"
#include "platform/device/IPreferences.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Image.h"

#include <memory>
#include <string_view>

namespace vexa::game
{

// A UI image that shows what a camera renders into a texture sized to the image's rectangle, in whole
// pixels. The texture is rebuilt only when that size changes or the size is set, never larger than
// 2048 pixels a side; a side below one pixel gives no texture at all.
class RenderUI : public vexa::platform::Image
{
public:
    static constexpr std::string_view ShaderPath = "VEXA/UI/Sprite";
    static constexpr std::string_view TextureProperty = "_RenderTex";
    static constexpr std::string_view HighDefinitionPreference = "graphics_hd";
    static constexpr int MaximumSize = 2048;
    static constexpr int DefaultSize = 16;

    // The size rule: a negative value becomes 16, one above 2048 becomes 2048, any other stays.
    static int GetValue(int value);

    RenderUI() = default;
    // A copy builds its own texture and material, and renders with the same camera only once it is set.
    RenderUI(const RenderUI& other);

    vexa::platform::Camera* GetCamera() const { return _camera.Get(); }
    // The previous camera stops rendering into the texture; the new one, if any, starts.
    void SetCamera(vexa::platform::Camera* camera);

    // The texture at the current size, built when missing or marked for a rebuild; none while a side is
    // below one pixel.
    std::shared_ptr<vexa::platform::RenderTexture> GetTexture();

    int X() const { return _x; }
    int Y() const { return _y; }
    void SetX(int value);
    void SetY(int value);
    bool Refresh() const { return _refresh; }

    // Where "graphics_hd" is read: "True" gives 4 anti-aliasing samples, anything else (or no store) 1.
    void SetPreferences(const vexa::platform::IPreferences* preferences) { _preferences = preferences; }

    // The image's own material while enabled.
    const std::shared_ptr<vexa::platform::Material>& RenderMaterial() const { return _material; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void DestroyTexture();
    int AntiAliasing() const;

    vexa::platform::Handle<vexa::platform::Camera> _camera;
    std::shared_ptr<vexa::platform::RenderTexture> _texture;
    std::shared_ptr<vexa::platform::Material> _material;
    const vexa::platform::IPreferences* _preferences = nullptr;
    int _x = DefaultSize;
    int _y = DefaultSize;
    bool _refresh = true;
};

}  // namespace vexa::game
