#pragma once

// The inversion-of-control framework: contexts, signals, commands, injection, views and mediators,
// promises and pools. A sketch of one sub-context and a few of its declarations:
//
//     VEXA_SIGNAL(ScoreSignal, int);                                   // a typed event of its own class
//     class SaveScoreCommand : public Command {
//         Inject<IScoreService> Scores{this};                           // by type
//         Inject<IEntityModel> Account{this, ModelTypes::Account};      // by type and name
//         Payload<int> Score{this};                                     // from the dispatch, by type
//         void Execute() override {
//             Retain();                                                 // asynchronous: ends on Release
//             Scores->Save(*Score, [self = SharedFromThis<SaveScoreCommand>()] { self->Release(); });
//         }
//     };
//     class ScoreMediator : public Mediator<ScoreView> {                // View: a weak handle
//         Inject<ScoreSignal> ScoreChanged{this};
//         void OnRegister() override { View->OnTap = [this] { ScoreChanged->Dispatch(1); }; }
//         void OnScore(int score) { View->Show(score); }
//     };
//     VEXA_IOC_DECLARE("VEXA.Game.Home.View")                           // in the classes' .cpp
//     {
//         declare.Fires<ScoreSignal, SaveScoreCommand>(CommandOptions::Pooled);
//         declare.Mediates<ScoreMediator, ScoreView>();
//         declare.Listens<&ScoreMediator::OnScore, ScoreSignal>();
//     }
//     class HomeContext : public Context {
//         using Context::Context;
//         void MapBindings() override {
//             Scan("VEXA.Game.Home");                                  // and every namespace below it
//             GetInjector().Bind<ITimerManager>().To<TimerManager>().ToSingleton();
//         }
//     };
//     class HomeBootstrap : public ContextView { void Start() override { StartContext<HomeContext>(); } };
//
// A member named like its type needs the type qualified (Inject<vo::SettingsVo> SettingsVo{this}).
// Singletons that must exist early are created by asking for them, in order, in PostBindings.

#include "platform/ioc/BindingName.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextEventDispatcher.h"
#include "platform/ioc/ContextView.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/IInstanceProvider.h"
#include "platform/ioc/IPool.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "platform/ioc/Payload.h"
#include "platform/ioc/Pool.h"
#include "platform/ioc/Promise.h"
#include "platform/ioc/Signal.h"
#include "platform/ioc/View.h"
