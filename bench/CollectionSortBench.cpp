// A sort tap on the power-up page of a collection of 150 cards, in the client as shipped against the local
// game server: every tile goes back to its pool, the cards are sorted by the next order and laid out again.
// The aim is a tenth of a 60 Hz frame.

#include "ScratchFolder.h"

#include "data/ApplicationState.h"
#include "home/garage/PowerUpCollectionPage.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "runner/LoopbackClient.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

namespace
{
using namespace vexa::game;
using nlohmann::ordered_json;

constexpr std::size_t PageCards = 150;
// One sixtieth of a second is 16.67 ms, so the aim comes to about 1.67 ms for a tap.
constexpr double AimSeconds = 0.1 * (1.0 / 60.0);

// Counts only the calling thread's CPU time: work on other threads and time spent asleep or
// preempted stay out of the measure.
double ThreadCpuSeconds()
{
    struct timespec now
    {
    };
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The collection scenario with its power-up cards copied, under new ids, up to 150.
std::string ScenarioOfManyCards()
{
    std::ifstream file(vexa::bench::SourceFolder() / "testserver/scenarios/home_collection.json");
    ordered_json scenario = ordered_json::parse(file);
    ordered_json& cards = scenario["replies"]["/account/init"]["notification"]["CollectionCard"];
    ordered_json powerUps = ordered_json::array();
    // The originals are gathered in an array of their own, because the loop below appends to cards
    // and its source must not grow or move meanwhile.
    for (const ordered_json& card : cards)
        if (card["type"] == "power_up") powerUps.push_back(card);
    std::size_t count = powerUps.size();
    // Counting starts from the cards already there, so only the shortfall is added. With 40
    // originals, 110 copies get the ids 5000 to 5109. Without any original the loop ends before
    // the modulo could divide by zero.
    for (std::uint32_t id = 5000; count < PageCards && !powerUps.empty(); ++id, ++count)
    {
        ordered_json copy = powerUps[count % powerUps.size()];
        copy["id"] = id;
        // Levels cycle through 1 to 9, so that the copies differ: id 5000 gives 6, id 5004 gives
        // 1.
        copy["level"] = 1 + static_cast<int>(id % 9);
        cards.push_back(std::move(copy));
    }
    return scenario.dump();
}

void BM_CollectionSortTap(benchmark::State& state)
{
    vexa::bench::ScratchFolder certificates;
    vexa::bench::ScratchFolder data;
    testing::LoopbackClient loopback(certificates.Path(), data.Path(), vexa::bench::SourceFolder(),
                                     std::chrono::seconds{60});
    loopback.Open();
    loopback.server.LoadScenarioText(ScenarioOfManyCards());
    home::garage::PowerUpCollectionPage* page = nullptr;
    // Each step needs the one before it, and the first that fails ends the set-up with false. The
    // last step also sets page, which the timed loop uses unchecked.
    const bool ready = [&] {
        if (!loopback.MakeClient({})) return false;
        vexa::platform::Engine& engine = *loopback.engine;
        if (!loopback.RunUntil([&engine] {
                return ApplicationState::ActiveContext == ContextType::Home &&
                       engine.FindObjectOfType<home::shell::HomeView>() != nullptr;
            }) ||
            !loopback.RunFor(1.0))
            return false;
        auto* view = engine.FindObjectOfType<home::shell::HomeView>();
        if (!loopback.Tap(
                &view->Tab(static_cast<int>(home::shell::HomeScreens::Collection))->GetGameObject()))
            return false;
        return loopback.RunUntil([&] {
            page = engine.FindObjectOfType<home::garage::PowerUpCollectionPage>();
            return page != nullptr && page->CollectionItems().size() > PageCards / 2;
        }) && loopback.RunFor(1.0);
    }();
    if (!ready)
    {
        loopback.Close();
        state.SkipWithError("the collection page did not fill");
        return;
    }
    double total = 0.0;
    for (auto _ : state)
    {
        const double before = ThreadCpuSeconds();
        // The signal is raised directly, which keeps the search for a touched button out of the
        // time.
        page->OnSortChange.Invoke();
        const double taken = ThreadCpuSeconds() - before;
        state.SetIterationTime(taken);
        total += taken;
    }
    state.counters["tiles"] = static_cast<double>(page->CollectionItems().size());
    state.counters["aim_ms"] = AimSeconds * 1e3;
    // The mean tap over the aim, where 1 just meets it: 0.25 s over 100 taps is 2.5 ms, hence 1.5.
    state.counters["vs_aim"] = total / static_cast<double>(state.iterations()) / AimSeconds;
    state.SetLabel("aim: a tenth of a 60 Hz frame");
    loopback.Close();
}
// Manual time makes the benchmark take what SetIterationTime reports, so each iteration must call
// it.
BENCHMARK(BM_CollectionSortTap)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
