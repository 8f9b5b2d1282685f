/*
 * Registers the probe's mediator for its view and ties its two handlers to the loading-progress
 * and loading-overlay signals, whose values it then records.
 */
#include "runner/ProgressProbe.h"

#include "data/MainSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

VEXA_IOC_DECLARE("VEXA.Game.Main.Tests")
{
    using namespace vexa::game;
    using namespace vexa::game::testing;
    declare.Mediates<ProgressProbeMediator, ProgressProbeView>();
    declare.Listens<&ProgressProbeMediator::OnProgress, SceneLoadingProgressSignal>();
    declare.Listens<&ProgressProbeMediator::OnShowLoadingOverlay, ShowLoadingOverlaySignal>();
}
