#include <benchmark/benchmark.h>

#include "picture/backdrops.h"
#include "picture/canvas.h"
#include "picture/changed_area.h"
#include "picture/png.h"

namespace {

void backdrop(benchmark::State& state, void (*draw)(tw::Canvas&, uint8_t)) {
    tw::Canvas canvas = tw::new_canvas();
    uint8_t night = 0;
    for (auto _ : state) {
        draw(canvas, night);
        night ^= 1;
        benchmark::DoNotOptimize(canvas.pixels.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK_CAPTURE(backdrop, back_yard, tw::draw_back_yard);
BENCHMARK_CAPTURE(backdrop, bedroom, tw::draw_bedroom);
BENCHMARK_CAPTURE(backdrop, living_room, tw::draw_living_room);
BENCHMARK_CAPTURE(backdrop, kitchen, tw::draw_kitchen);
BENCHMARK_CAPTURE(backdrop, laundry_room, tw::draw_laundry_room);
BENCHMARK_CAPTURE(backdrop, bathroom, tw::draw_bathroom);

// The primitives at the sizes the figures and props use most.
void BM_fill_ellipse(benchmark::State& state) {
    tw::Canvas canvas = tw::new_canvas();
    const float r = static_cast<float>(state.range(0));
    for (auto _ : state) {
        tw::fill_ellipse(canvas, 320.3f, 150.6f, r, r * 0.6f, 0x123456u);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_fill_ellipse)->Arg(3)->Arg(20)->Arg(110);

// Strokes by length across and radius, each running 40 pixels down (the
// one 0 across is upright); the thick ones are the size of a figure's legs
// and body.
void BM_stroke(benchmark::State& state) {
    tw::Canvas canvas = tw::new_canvas();
    const float length = static_cast<float>(state.range(0));
    const float radius = static_cast<float>(state.range(1));
    for (auto _ : state) {
        tw::stroke(canvas, 100.0f, 100.0f, 100.0f + length, 140.0f, radius, 0x123456u);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_stroke)->Args({10, 2})->Args({100, 2})->Args({40, 4})->Args({0, 4})->Args({60, 17});

void BM_fill_rect_whole_canvas(benchmark::State& state) {
    tw::Canvas canvas = tw::new_canvas();
    for (auto _ : state) {
        tw::fill_rect(canvas, 0, 639, 0, 299, 0x123456u);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_fill_rect_whole_canvas);

void BM_encode_png(benchmark::State& state) {
    tw::Canvas canvas = tw::new_canvas();
    tw::draw_kitchen(canvas, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(tw::encode_png(canvas));
}
BENCHMARK(BM_encode_png);

// Finding what changed between two frames of a sleeping dog: a small box.
void BM_changed_area_small_box(benchmark::State& state) {
    tw::Canvas before = tw::new_canvas();
    tw::draw_living_room(before, 1);
    tw::Canvas after = before;
    tw::fill_rect(after, 373, 384, 199, 211, 0xFFFFFFu);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tw::changed_area(before.pixels, after.pixels, tw::canvas_width, tw::canvas_height));
}
BENCHMARK(BM_changed_area_small_box)->Unit(benchmark::kMicrosecond);

}  // namespace
