/*
 * Builds two line objects per run of sections and animates them with tweens. CreateHighlighters
 * must run first, as the other calls look lines up by the id it stores. The preview layer moves as
 * one through its parent object, while active lines are switched on and off one by one.
 * ActivateSector keeps a bit mask per sector of whose boosts run there, and picks the line's
 * colour or its fade-out from that mask. Tweens are tied to the objects they move, so cancelling
 * an object's tweens before starting new ones is what keeps old and new animations apart.
 */
#include "race/view/SectionHighlighterView.h"

#include "framework/views/ColorConstants.h"
#include "framework/views/OwnerLife.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::Color;
using vexa::platform::GameObject;
using vexa::platform::LineRenderer;
using vexa::platform::Tweens;

vexa::platform::LineRenderer* Find(const std::map<std::int32_t, vexa::platform::Handle<LineRenderer>>& lines,
                                   std::int32_t id)
{
    const auto found = lines.find(id);
    return found != lines.end() ? found->second.Get() : nullptr;
}

// The closure holds a handle and looks the line up at each step, so a tween that outlasts its line
// does nothing.
std::function<void(float)> StartWidthOf(LineRenderer& line)
{
    return [handle = vexa::platform::Handle<LineRenderer>(line)](float width) {
        if (LineRenderer* target = handle.Get()) target->SetStartWidth(width);
    };
}

// Holds the material weakly, so a running scroll does not keep it alive; with a null material the
// setter does nothing.
std::function<void(float)> OffsetOf(const std::shared_ptr<vexa::platform::Material>& material)
{
    return [weak = std::weak_ptr<vexa::platform::Material>(material)](float value) {
        if (auto target = weak.lock())
            target->SetTextureOffset(SectionHighlighterView::MainTexKey,
                                     vexa::platform::Vector2{value, 0.0f});
    };
}
}  // namespace

SectionHighlighterView::SectionHighlighterView(SectionHighlighterViewParts parts,
                                               std::shared_ptr<vexa::platform::Material> arrowMaterial)
    : ViewWithParts(std::move(parts))
    , _playerColor(ColorConstants::PaintBlue)
    , _opponentColor(ColorConstants::PaintYellow)
    , _mixedColor(Color::Lerp(ColorConstants::PaintBlue, ColorConstants::PaintYellow, 0.5f))
    , _arrowMaterial(std::move(arrowMaterial))
{
}

// Fades both ends of a line and keeps `alpha` in between. With 0.3 and the default limits, alpha
// is 0 at the start, 0.3 from 0.1 to 0.9 of the length, and 0 again at the end.
vexa::platform::Gradient SectionHighlighterView::Keys(float alpha, const Color& start, const Color& end) const
{
    return vexa::platform::Gradient(
        {{start, 0.0f}, {end, 1.0f}},
        {{0.0f, 0.0f}, {alpha, _alphaGradientStart}, {alpha, _alphaGradientEnd}, {0.0f, 1.0f}});
}

int SectionHighlighterView::FlagsOf(std::int32_t id) const
{
    const auto found = _activeIds.find(id);
    return found != _activeIds.end() ? found->second : 0;
}

LineRenderer* SectionHighlighterView::ActiveLine(std::int32_t id) const
{
    return Find(_activeSectorRenderers, id);
}

LineRenderer* SectionHighlighterView::PreviewLine(std::int32_t id) const
{
    return Find(_previewSectorRenderers, id);
}

// Each section adds its start and end point, so a run of three sections gives a line of six
// points. The whole run is stored under the id of its first section, and that is the id
// ActivateSector has to be given; any other id is ignored there.
void SectionHighlighterView::CreateHighlighters(const std::vector<SectionRun>& runs)
{
    if (!HasParts()) return;
    const SectionHighlighterViewParts& parts = Parts();
    // Each layer gets its own copy of the arrow material, so that the two can scroll at different
    // speeds and the original keeps its offset.
    auto previewMaterial =
        _arrowMaterial ? std::make_shared<vexa::platform::Material>(*_arrowMaterial) : nullptr;
    auto activeMaterial =
        _arrowMaterial ? std::make_shared<vexa::platform::Material>(*_arrowMaterial) : nullptr;
    for (const SectionRun& run : runs)
    {
        if (run.empty()) continue;
        GameObject* previewObject =
            GameObject::Instantiate(parts.SectionHighlightTemplate->GetGameObject(), &*parts.GoSectors);
        previewObject->SetActive(true);
        auto* preview = previewObject->GetComponent<LineRenderer>();
        std::vector<vexa::platform::Vector3> points;
        points.reserve(run.size() * 2);
        for (const logic::SectionHighlightVo& section : run)
        {
            points.push_back(section.StartPos);
            points.push_back(section.EndPos);
        }
        preview->SetPositions(std::move(points));
        preview->SetStartWidth(_lineWidth);
        preview->SetSharedMaterial(previewMaterial);
        if (_sharedHighlightMaterial == nullptr) _sharedHighlightMaterial = preview->GetSharedMaterial();
        preview->SetColorGradient(Keys(_alphaValuePreview, ColorConstants::White, ColorConstants::White));

        // Copied after the preview has its points and width, so these need not be set again;
        // material and colour are then the active layer's own.
        GameObject* activeObject = GameObject::Instantiate(*previewObject, &*parts.GoSectorsActive);
        activeObject->SetActive(false);
        auto* active = activeObject->GetComponent<LineRenderer>();
        active->SetSharedMaterial(activeMaterial);
        if (_sharedActiveMaterial == nullptr) _sharedActiveMaterial = active->GetSharedMaterial();

        const std::int32_t id = run.front().Id;
        _activeIds[id] = 0;
        _activeSectorRenderers[id] = vexa::platform::Handle<LineRenderer>(*active);
        _previewSectorRenderers[id] = vexa::platform::Handle<LineRenderer>(*preview);
    }
}

void SectionHighlighterView::PreviewSectors()
{
    if (!HasParts()) return;
    GameObject& sectors = *Parts().GoSectors;
    _isPreviewing = true;
    // A hide may still be sliding the parent out, and its completion would switch the parent off
    // under the new preview.
    Tweens::Cancel(sectors);
    sectors.SetActive(true);
    Tweens::MoveLocalZ(sectors, ToY, TweenInDuration)
        .SetEase(EaseType)
        .SetOvershoot(MoveYOvershoot)
        .SetOnComplete(WhileAlive(this, [this] {
            // The pulse starts once the slide-in has finished, and swings each line's width
            // between 6 and 8 with the default settings.
            for (const auto& [id, handle] : _previewSectorRenderers)
                if (LineRenderer* line = handle.Get())
                    Tweens::Value(&line->GetGameObject(), _lineWidth, _pulsateMaxLineWidth,
                                  _pulsateTweenDuration, StartWidthOf(*line))
                        .SetEase(_pulsateTweenEase)
                        .SetOvershoot(_pulsateOvershoot)
                        .SetLoopPingPong();
        }));
    // The scroll belongs to the parent object, so cancelling the parent's tweens ends it together
    // with the slide. An offset from 0 to -1 is one full texture width, so a repeating texture
    // restarts without a jump.
    Tweens::Value(&sectors, 0.0f, -1.0f, _previewUvOffsetTweenDuration, OffsetOf(_sharedHighlightMaterial))
        .SetLoopRestart();
}

void SectionHighlighterView::HidePreview()
{
    if (!HasParts()) return;
    GameObject& sectors = *Parts().GoSectors;
    _isPreviewing = false;
    Tweens::Cancel(sectors);
    // The pulses are tied to the lines' own objects, so cancelling the parent's tweens does not
    // reach them.
    for (const auto& [id, handle] : _previewSectorRenderers)
        if (LineRenderer* line = handle.Get()) Tweens::Cancel(line->GetGameObject());
    const vexa::platform::Handle<GameObject> target(sectors);
    Tweens::MoveLocalZ(sectors, 0.0f, TweenOutDuration).SetEase(EaseType).SetOnComplete([target] {
        if (GameObject* object = target.Get()) object->SetActive(false);
    });
}

void SectionHighlighterView::ActivateSector(std::int32_t id, bool activate, bool isOwn, bool hidePreview)
{
    LineRenderer* line = ActiveLine(id);
    if (line == nullptr) return;
    const int flag = isOwn ? PlayerFlag : OpponentFlag;
    GameObject& lineObject = line->GetGameObject();
    LineRenderer* preview = PreviewLine(id);
    if (activate)
    {
        // The player's boost can take down the whole preview, while an opponent's hides just the
        // preview line of its sector, which comes back when that boost ends if the preview is
        // still up.
        if (isOwn)
        {
            if (hidePreview) HidePreview();
        }
        else if (_isPreviewing && preview != nullptr)
            preview->GetGameObject().SetActive(false);
        _activeIds[id] |= flag;
        lineObject.SetActive(true);
        lineObject.GetTransform().SetLocalPosition({0.0f, 0.0f, ToY});
        // Stops a fade-out left from an earlier boost, which would otherwise go on dimming the
        // line and switch it off at its end.
        Tweens::Cancel(lineObject);
        line->SetStartWidth(_maxLineWidth);
        Tweens::Value(&lineObject, _maxLineWidth, _lineWidth, _activateTweenDuration, StartWidthOf(*line))
            .SetEase(_activateEase);
        Tweens::Value(&lineObject, 0.0f, -1.0f, _activationUvOffsetTweenDuration,
                      OffsetOf(_sharedActiveMaterial))
            .SetLoopRestart();
    }
    else
    {
        // Clears one participant's bit and leaves the other's. If both boosts ran here (3) and the
        // player's ends, 3 & ~1 leaves 2 and the line turns to the opponent's colour.
        _activeIds[id] &= ~flag;
        if (!isOwn && _isPreviewing && preview != nullptr) preview->GetGameObject().SetActive(true);
    }

    const int flags = _activeIds[id];
    if (flags == 0)
    {
        // Returns before the gradient is set, so the line fades in the colour it last had.
        FadeOut(*line);
        return;
    }
    const Color color = flags == PlayerFlag     ? _playerColor
                        : flags == OpponentFlag ? _opponentColor
                                                : _mixedColor;
    line->SetColorGradient(Keys(_alphaValueActive, color, color));
}

void SectionHighlighterView::FadeOut(LineRenderer& line)
{
    const vexa::platform::Handle<LineRenderer> handle(line);
    Tweens::Value(&line.GetGameObject(), _alphaValueActive, 0.0f, FadeOutSeconds,
                  [this, handle](float alpha) {
                      LineRenderer* target = handle.Get();
                      if (target == nullptr) return;
                      // The colours are read back from the line at each step and just the alpha
                      // changes; a gradient without colour keys fades in white.
                      const auto& keys = target->ColorGradient().ColorKeys();
                      const Color start = keys.empty() ? ColorConstants::White : keys.front().KeyColor;
                      const Color end = keys.empty() ? ColorConstants::White : keys.back().KeyColor;
                      target->SetColorGradient(Keys(alpha, start, end));
                  })
        .SetEase(vexa::platform::Ease::OutCubic)
        .SetOnComplete([handle] {
            if (LineRenderer* target = handle.Get())
            {
                // The texture scroll started in ActivateSector loops without end on this object,
                // so it has to be cancelled when the line goes dark.
                Tweens::Cancel(target->GetGameObject());
                target->GetGameObject().SetActive(false);
            }
        });
}

// The fade-out callback uses `this` without a lifetime check, so the lines' tweens have to be
// cancelled before the view goes away. The handles are checked because the objects may already be
// gone.
void SectionHighlighterView::OnDestroy()
{
    if (HasParts())
        if (GameObject* sectors = Parts().GoSectors.Get()) Tweens::Cancel(*sectors);
    for (const Lines* lines : {&_previewSectorRenderers, &_activeSectorRenderers})
        for (const auto& [id, handle] : *lines)
            if (LineRenderer* line = handle.Get()) Tweens::Cancel(line->GetGameObject());
    ViewWithParts::OnDestroy();
}

}  // namespace vexa::game::race::view
