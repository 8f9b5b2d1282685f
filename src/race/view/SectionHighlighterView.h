#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/tween/Easing.h"
#include "race/logic/playback/SectionHighlightVo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace vexa::game::race::view
{

// What the sector highlighter's builder hands over.
struct SectionHighlighterViewParts
{
    // The line every highlight is copied from.
    ViewPart<vexa::platform::LineRenderer> SectionHighlightTemplate;
    // The parents of the preview lines and of the active lines.
    ViewPart<vexa::platform::GameObject> GoSectors;
    ViewPart<vexa::platform::GameObject> GoSectorsActive;
};

// Scrolling arrows over each run of sector-boost sections, in two layers: a preview while the player holds
// a power-up that uses them, and an active line in the colour of the car (or cars) whose boost runs there.
// All preview lines share one material and all active lines another, so one offset tween per layer scrolls
// every line of it.
class SectionHighlighterView : public ViewWithParts<GameView, SectionHighlighterViewParts>
{
public:
    using SectionRun = std::vector<logic::SectionHighlightVo>;

    // Participant flags of a sector's running boosts.
    static constexpr int PlayerFlag = 1;
    static constexpr int OpponentFlag = 2;

    static constexpr float ToY = -0.6f;
    static constexpr float TweenInDuration = 0.2f;
    static constexpr float TweenOutDuration = 0.1f;
    static constexpr float MoveYOvershoot = 4.0f;
    static constexpr vexa::platform::Ease EaseType = vexa::platform::Ease::OutBack;
    static constexpr std::string_view MainTexKey = "_MainTex";
    static constexpr float FadeOutSeconds = 1.0f;

    SectionHighlighterView(SectionHighlighterViewParts parts,
                           std::shared_ptr<vexa::platform::Material> arrowMaterial);

    float _lineWidth = 6.0f;
    float _maxLineWidth = 8.0f;
    float _pulsateMaxLineWidth = 8.0f;
    float _pulsateOvershoot = 2.0f;
    float _pulsateTweenDuration = 1.0f;
    vexa::platform::Ease _pulsateTweenEase = vexa::platform::Ease::OutSine;
    float _activateTweenDuration = 0.1f;
    vexa::platform::Ease _activateEase = vexa::platform::Ease::InOutQuint;
    float _previewUvOffsetTweenDuration = 1.0f;
    float _activationUvOffsetTweenDuration = 5.0f;
    float _alphaValuePreview = 0.3f;
    float _alphaValueActive = 0.9f;
    float _alphaGradientStart = 0.1f;
    float _alphaGradientEnd = 0.9f;
    vexa::platform::Color _playerColor;
    vexa::platform::Color _opponentColor;
    vexa::platform::Color _mixedColor;

    void CreateHighlighters(const std::vector<SectionRun>& runs);
    void PreviewSectors();
    void HidePreview();
    void ActivateSector(std::int32_t id, bool activate, bool isOwn, bool hidePreview);

    bool IsPreviewing() const { return _isPreviewing; }
    int FlagsOf(std::int32_t id) const;
    vexa::platform::LineRenderer* ActiveLine(std::int32_t id) const;
    vexa::platform::LineRenderer* PreviewLine(std::int32_t id) const;
    const std::shared_ptr<vexa::platform::Material>& SharedHighlightMaterial() const
    {
        return _sharedHighlightMaterial;
    }
    const std::shared_ptr<vexa::platform::Material>& SharedActiveMaterial() const
    {
        return _sharedActiveMaterial;
    }

protected:
    void OnDestroy() override;

private:
    using Lines = std::map<std::int32_t, vexa::platform::Handle<vexa::platform::LineRenderer>>;

    vexa::platform::Gradient Keys(float alpha, const vexa::platform::Color& start,
                                  const vexa::platform::Color& end) const;
    void FadeOut(vexa::platform::LineRenderer& line);

    std::shared_ptr<vexa::platform::Material> _arrowMaterial;
    std::shared_ptr<vexa::platform::Material> _sharedHighlightMaterial;
    std::shared_ptr<vexa::platform::Material> _sharedActiveMaterial;
    std::map<std::int32_t, int> _activeIds;
    Lines _activeSectorRenderers;
    Lines _previewSectorRenderers;
    bool _isPreviewing = false;
};

}  // namespace vexa::game::race::view
