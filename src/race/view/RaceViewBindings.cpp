/*
 * Binds five controller interfaces of the race logic to the classes of this layer, each as a
 * singleton, so whoever asks for one interface gets the same controller. BuildRace passes Bind to
 * RaceBootstrap as a function pointer, which is how these bindings reach the race context.
 */
#include "race/view/RaceViewBindings.h"

#include "platform/ioc/Injector.h"
#include "race/view/CameraController.h"
#include "race/view/RaceAnimationController.h"
#include "race/view/RaceEliminationWallAnimationController.h"
#include "race/view/RacePowerUpController.h"
#include "race/view/SectionEffectController.h"

namespace vexa::game::race::view
{

void RaceViewBindings::Bind(vexa::platform::Injector& injector)
{
    injector.Bind<logic::ICameraController>().To<CameraController>().ToSingleton();
    injector.Bind<logic::IRaceAnimationController>().To<RaceAnimationController>().ToSingleton();
    injector.Bind<logic::IRaceEliminationWallAnimationController>()
        .To<RaceEliminationWallAnimationController>()
        .ToSingleton();
    injector.Bind<logic::IRacePowerUpController>().To<RacePowerUpController>().ToSingleton();
    injector.Bind<logic::ISectionEffectController>().To<SectionEffectController>().ToSingleton();
}

}  // namespace vexa::game::race::view
