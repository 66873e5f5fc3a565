// The game's frame costs, one frame per iteration on the virtual clock of 60 frames a second. Each benchmark boots
// its own launch; the iteration counts are fixed so that it boots once, and a run is the same from one time to the
// next.

#include <benchmark/benchmark.h>

#include "bench/bare_models.h"
#include "bench/battle_bench.h"
#include "bench/library_floor.h"
#include "bench/offscreen_drawing.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/world.h"
#include "services/quality/adaptive_performance_controller.h"

namespace bench {
namespace {

/// Frames between two looks for enemies to replace: often enough that the field stays full, and outside the timing.
constexpr int ReplaceInterval = 30;
/// Ten seconds of battle: enough for the enemies to reach the wall and the weapons to fire in earnest.
constexpr int SimulatedFrames = 600;
constexpr int DrawnFrames = 120;

void KeepTheFieldFull(benchmark::State& state, BattleBench& battle, int frame) {
    if (frame % ReplaceInterval != 0) return;
    state.PauseTiming();
    battle.ReplaceTheDead();
    state.ResumeTiming();
}

void BattleFrame(benchmark::State& state) {
    BattleBench battle(static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        battle.RunFrame();
        KeepTheFieldFull(state, battle, ++frame);
    }
    state.counters["living"] = battle.LivingEnemies();
}

void LibraryFloorFrame(benchmark::State& state) {
    const BattleBench battle(0);
    LibraryFloor floor(battle, static_cast<int>(state.range(0)));
    for (auto _ : state) floor.RunFrame();
    state.counters["contacts"] = floor.Contacts();
}

/// Applies one of the game's quality presets through its own controller, as the settings screen does.
void ApplyPreset(bool high) {
    const auto quality = engine::FindComponent<Varnel::Perfomance::AdaptivePerformanceController>();
    if (!quality) throw playtest::Failure("the game has no quality controller");
    quality->DisableAutoSettings();
    if (high) {
        quality->SetHighSettings();
    } else {
        quality->SetLowSettings();
    }
}

void DrawnBattleFrame(benchmark::State& state, bool high) {
    BattleBench battle(static_cast<int>(state.range(0)));
    OffscreenDrawing drawing;
    ApplyPreset(high);
    // The first frames build the buffers and shaders.
    for (int frame = 0; frame < 3; ++frame) {
        battle.RunFrame();
        drawing.Draw();
    }
    int frame = 0;
    for (auto _ : state) {
        battle.RunFrame();
        drawing.Draw();
        KeepTheFieldFull(state, battle, ++frame);
    }
    state.counters["living"] = battle.LivingEnemies();
    state.counters["triangles"] = drawing.Triangles();
    state.counters["drawCalls"] = drawing.DrawCalls();
    state.counters["qualityLevel"] = engine::QualitySettings::Level();
}

void DrawFrame(benchmark::State& state) {
    DrawnBattleFrame(state, true);
}

void LowPresetFrame(benchmark::State& state) {
    DrawnBattleFrame(state, false);
}

void BareModelsFrame(benchmark::State& state) {
    BareModels models;
    OffscreenDrawing drawing;
    for (int frame = 0; frame < 3; ++frame) drawing.Draw();
    for (auto _ : state) {
        models.RunFrame();
        drawing.Draw();
    }
    state.counters["trianglesPerModel"] = models.TrianglesPerModel();
    state.counters["triangles"] = drawing.Triangles();
}

BENCHMARK(BattleFrame)->Arg(100)->Arg(300)->Arg(1000)->Iterations(SimulatedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(LibraryFloorFrame)
    ->Name("LibraryFloor")
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(SimulatedFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DrawFrame)->Arg(100)->Iterations(DrawnFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BareModelsFrame)->Name("BareModels")->Arg(100)->Iterations(DrawnFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(LowPresetFrame)->Arg(100)->Iterations(DrawnFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    bench::PreferSoftwareDrawing();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
