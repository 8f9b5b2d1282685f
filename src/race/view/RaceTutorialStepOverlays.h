/*
 * Declares one overlay class per tutorial step, all deriving from a template that takes the step's
 * own type. The base class supplies the shared overlay behaviour, the template supplies the name,
 * and each step adds its sequence of parts in ChooseNextPart. Because every step is a type of its
 * own, the mediator declarations and the scene registration can select it by type.
 */
#pragma once

#include "framework/views/BaseTutorialOverlay.h"
#include "platform/ioc/TypeName.h"

#include <string_view>

namespace vexa::game::race::view
{

// The eleven steps of the three tutorial races (scenes 81 to 91, in order). The "StepOne" steps and the
// explaining steps end with OK; the action steps end with a part without OK, dimmer off, pointing at what
// the player must touch underneath, and wait there for their mediator.

// Names the analytics events after the concrete step.
template <typename TSelf>
class RaceTutorialStepOverlay : public BaseTutorialOverlay
{
public:
    using BaseTutorialOverlay::BaseTutorialOverlay;

protected:
    // The name comes from the template argument and not from the object, so each step must pass
    // itself as TSelf. A copied class that keeps the old argument still compiles but reports the
    // other step's name.
    std::string_view OverlayName() const override { return vexa::platform::TypeName<TSelf>(); }
};

class TutorialRaceOneStepOneOverlay final : public RaceTutorialStepOverlay<TutorialRaceOneStepOneOverlay>
{
public:
    using RaceTutorialStepOverlay::RaceTutorialStepOverlay;

protected:
    // Index 0 shows the message with OK; a later index raises OnComplete.
    void ChooseNextPart(int partIndex) override;
};
class TutorialRaceOneStepTwoOverlay final : public RaceTutorialStepOverlay<TutorialRaceOneStepTwoOverlay>
{
public:
    using RaceTutorialStepOverlay::RaceTutorialStepOverlay;

protected:
    // Index 0 explains with OK and index 1 asks for the power-up; OnComplete is not raised, so
    // RaceTutorialPowerUpMediator has to end the step.
    void ChooseNextPart(int partIndex) override;
};
class TutorialRaceOneStepThreeOverlay final : public RaceTutorialStepOverlay<TutorialRaceOneStepThreeOverlay>
{
public:
    using RaceTutorialStepOverlay::RaceTutorialStepOverlay;

protected:
    void ChooseNextPart(int partIndex) override;
};
class TutorialRaceTwoStepOneOverlay final : public RaceTutorialStepOverlay<TutorialRaceTwoStepOneOverlay>
{
public:
    using RaceTutorialStepOverlay::RaceTutorialStepOverlay;

protected:
    void ChooseNextPart(int partIndex) override;
};
class TutorialRaceTwoStepTwoOverlay final : public RaceTutorialStepOverlay<TutorialRaceTwoStepTwoOverlay>
{
public:
    using RaceTutorialStepOverlay::RaceTutorialStepOverlay;

protected:
    void ChooseNextPart(int partIndex) override;
};
class TutorialRaceTwoStepThreeOverlay final : public RaceTutorialStepOverlay<TutorialRaceTwoStepThreeOverlay>
{
public:
    using RaceTutorialStepOverlay::RaceTutorialStepOverlay;

protected:
    void ChooseNextPart(int partIndex) override;
};
class TutorialRaceThreeStepOneOverlay final : public RaceTutorialStepOverlay<TutorialRaceThreeStepOneOverlay>
{
public:
    using RaceTutorialStepOverlay::RaceTutorialStepOverlay;

protected:
    void ChooseNextPart(int partIndex) override;
};
class TutorialRaceThreeStepTwoOverlay final : public RaceTutorialStepOverlay<TutorialRaceThreeStepTwoOverlay>
{
public:
    using RaceTutorialStepOverlay::RaceTutorialStepOverlay;

protected:
    // Runs like the power-up steps, but the player's pit-stop flag turning on is what ends it.
    void ChooseNextPart(int partIndex) override;
};
class TutorialRaceThreeStepThreeOverlay final
    : public RaceTutorialStepOverlay<TutorialRaceThreeStepThreeOverlay>
{
public:
    using RaceTutorialStepOverlay::RaceTutorialStepOverlay;

protected:
    // Has a single part, which asks for the action straight away.
    void ChooseNextPart(int partIndex) override;
};
class TutorialRaceThreeStepFourOverlay final
    : public RaceTutorialStepOverlay<TutorialRaceThreeStepFourOverlay>
{
public:
    using RaceTutorialStepOverlay::RaceTutorialStepOverlay;

protected:
    void ChooseNextPart(int partIndex) override;
};
class TutorialRaceThreeStepFiveOverlay final
    : public RaceTutorialStepOverlay<TutorialRaceThreeStepFiveOverlay>
{
public:
    using RaceTutorialStepOverlay::RaceTutorialStepOverlay;

protected:
    void ChooseNextPart(int partIndex) override;
};

}  // namespace vexa::game::race::view
