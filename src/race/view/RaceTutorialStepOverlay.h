#pragma once

#include "framework/views/GameView.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

namespace vexa::game::race::view
{

// One step of the race tutorial, shown over the race: the player reads it and continues. The steps the
// server waits for say so (CompletesStep), and continuing on them completes the step. Parts by name:
// "BtnContinue" (its label in a child "Text").
class RaceTutorialStepOverlay : public GameView
{
public:
    vexa::platform::UiEvent<> OnContinue;

    virtual bool CompletesStep() const { return false; }
    vexa::platform::Button* ContinueButton() const { return _btnContinue.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    vexa::platform::Handle<vexa::platform::Button> _btnContinue;
    vexa::platform::UiListenerId _continueListener = 0;
};

// Scenes 81 to 91, in order.
class TutorialRaceOneStepOneOverlay final : public RaceTutorialStepOverlay
{
public:
    bool CompletesStep() const override { return true; }
};
class TutorialRaceOneStepTwoOverlay final : public RaceTutorialStepOverlay
{
};
class TutorialRaceOneStepThreeOverlay final : public RaceTutorialStepOverlay
{
public:
    bool CompletesStep() const override { return true; }
};
class TutorialRaceTwoStepOneOverlay final : public RaceTutorialStepOverlay
{
public:
    bool CompletesStep() const override { return true; }
};
class TutorialRaceTwoStepTwoOverlay final : public RaceTutorialStepOverlay
{
};
class TutorialRaceTwoStepThreeOverlay final : public RaceTutorialStepOverlay
{
public:
    bool CompletesStep() const override { return true; }
};
class TutorialRaceThreeStepOneOverlay final : public RaceTutorialStepOverlay
{
public:
    bool CompletesStep() const override { return true; }
};
class TutorialRaceThreeStepTwoOverlay final : public RaceTutorialStepOverlay
{
};
class TutorialRaceThreeStepThreeOverlay final : public RaceTutorialStepOverlay
{
};
class TutorialRaceThreeStepFourOverlay final : public RaceTutorialStepOverlay
{
};
class TutorialRaceThreeStepFiveOverlay final : public RaceTutorialStepOverlay
{
public:
    bool CompletesStep() const override { return true; }
};

}  // namespace vexa::game::race::view
