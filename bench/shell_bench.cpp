#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <string>

#include "base/random.h"
#include "pet/home/household.h"
#include "pet/pet.h"
#include "picture/scene.h"
#include "shell/game_state.h"
#include "shell/narration.h"
#include "shell/tick.h"

namespace {

// The largest household the settings allow, dogs and cats in turn.
tw::GameState game_of_eight() {
    uint64_t seed = 0x5EED;
    tw::GameState game;
    // The save clocks never run out here: saving is measured on its own
    // (save_bench), and a tick pays for it once a minute at most.
    game.folder = (std::filesystem::temp_directory_path() / "tailwick-bench-game").string();
    game.saving.autosave_in = 1e300;
    game.saving.backup_in = 1e300;
    for (int i = 0; i < 8; ++i) {
        const tw::Species species = i % 2 ? tw::Species::cat : tw::Species::dog;
        tw::Pet pet = tw::new_pet(species, "Pet " + std::to_string(i), tw::Sex::girl, i, false, 0,
                                  "gray", 1, tw::xorshift_step(seed));
        if (i == 0) {
            game.household = tw::new_household(std::move(pet));
        } else {
            tw::add_pet(*game.household, std::move(pet));
        }
    }
    return game;
}

// What delivery does with the lines besides speaking: the stamped rows of
// "What's happening", at most 200 kept, and how far the list scrolls sideways.
struct Rows {
    std::deque<std::string> rows;
    int32_t extent = 0;
    tw::RowListPorts ports() {
        tw::RowListPorts p;
        p.context = this;
        p.count = [](void* c) { return static_cast<Rows*>(c)->rows.size(); };
        p.insert_first = [](void* c, std::string_view row) {
            static_cast<Rows*>(c)->rows.emplace_front(row);
        };
        p.remove_last = [](void* c) { static_cast<Rows*>(c)->rows.pop_back(); };
        // Measured as a fixed-pitch font would draw them.
        p.row_width = [](void* c, size_t row) {
            return static_cast<int32_t>(7 * static_cast<Rows*>(c)->rows[row].size());
        };
        p.extent = [](void* c) { return static_cast<Rows*>(c)->extent; };
        p.set_extent = [](void* c, int32_t w) { static_cast<Rows*>(c)->extent = w; };
        p.highlighted = [](void*) -> std::optional<size_t> { return std::nullopt; };
        p.highlight = [](void*, size_t) {};
        return p;
    }
};

// One whole tick of the shell with 8 pets: the household, the scene, the
// looping sounds, the clocks, narration formatted into rows and the
// departures; with `paint`, the picture drawn as the repaint would.
void BM_shell_tick(benchmark::State& state) {
    const bool paint = state.range(0) != 0;
    const tw::GameState fresh = game_of_eight();
    tw::GameState game = game_of_eight();
    Rows rows;
    tw::LocalTime local;
    local.hour = 15;
    local.minute = 42;
    tw::MonotonicTime now = game.tick.last;
    int ticks = 0;
    for (auto _ : state) {
        // Left alone the pets would starve, so start over every 50 s of play.
        if (++ticks == 1000) {
            state.PauseTiming();
            game.household = fresh.household;
            ticks = 0;
            state.ResumeTiming();
        }
        now += std::chrono::milliseconds(50);
        tw::TickFirstPart part = tw::run_tick(game, now, local);
        for (const tw::NarrationLine& line : part.lines)
            if (!line.text.empty()) tw::add_timed_line(rows.ports(), local, line.text);
        tw::Departures departed = tw::take_departed_pets(game);
        benchmark::DoNotOptimize(departed);
        if (paint && game.household) {
            const tw::Pet& shown = game.household->pets[game.shown_pet];
            tw::paint_scene(game.picture.painted, shown, {}, game.picture.scene);
            benchmark::DoNotOptimize(game.picture.painted.canvas.pixels.data());
        }
    }
}
BENCHMARK(BM_shell_tick)->Arg(0)->Arg(1);

}  // namespace
