#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "sound/mixer.h"

// The audio thread's work for one 10 ms buffer at 48 kHz with the list full:
// 24 voices of sounds recorded at 44.1 kHz (so every frame interpolates),
// written to a stereo float device. Each voice was sent towards another pan;
// the glides settle (as close as a float gets) within the first forty
// buffers, so this measures voices playing where they are, as one-shots and
// resting loops do. The second measures every voice still gliding.
static tw::AudioCallbackState full_list() {
    std::vector<float> samples(44100);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.0625f);
    auto sound = std::make_shared<const tw::DecodedSound>(tw::DecodedSound{samples, 44100});

    tw::AudioCallbackState callback;
    callback.mixer = std::make_shared<tw::MixerShared>();
    callback.channels = 2;
    tw::set_master_volume(*callback.mixer, 0.6f);
    for (int i = 0; i < 24; ++i) {
        tw::Voice voice;
        voice.samples = sound;
        voice.position = 1000.0 * i;
        voice.step = 44100.0 / 48000.0;
        voice.volume = 0.85f;
        voice.pan = -1.0f + static_cast<float>(i) / 12.0f;
        voice.target_pan = -voice.pan;
        // Loops, so that the list stays full however long the benchmark runs.
        voice.loop_id = static_cast<tw::SoundId>(i % tw::sound_count);
        callback.mixer->voices.push_back(voice);
    }
    return callback;
}

static void BM_mix_24_voices_10ms(benchmark::State& state) {
    tw::AudioCallbackState callback = full_list();
    std::vector<float> device(480 * 2);
    for (auto _ : state) {
        tw::audio_callback_f32(callback, device);
        benchmark::DoNotOptimize(device.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_mix_24_voices_10ms)->Unit(benchmark::kMicrosecond);

static void BM_mix_24_voices_10ms_gliding(benchmark::State& state) {
    tw::AudioCallbackState callback = full_list();
    std::vector<float> device(480 * 2);
    for (auto _ : state) {
        // Sent back to the far side before every buffer: no glide settles.
        for (tw::Voice& voice : callback.mixer->voices)
            voice.pan = -voice.target_pan;
        tw::audio_callback_f32(callback, device);
        benchmark::DoNotOptimize(device.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_mix_24_voices_10ms_gliding)->Unit(benchmark::kMicrosecond);
