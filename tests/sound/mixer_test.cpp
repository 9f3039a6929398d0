/*
 * Tests the software mixer and the audio device callbacks. mix_voices takes the shared voice list
 * and overwrites a stereo buffer with the sum of the voices. Each voice is read by linear
 * interpolation at its step, scaled by voice and master volume, and panned with a gliding pan.
 * Each side is then clamped to [-1, 1], finished one-shots are dropped and loops stay. The
 * callbacks mix into reusable scratch and spread the stereo result over the device's channels as
 * floats or 16-bit integers. A literal reference mixer checks the real one bit for bit across
 * several buffers in a row.
 */
#include "sound/mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace tw {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

// Wraps samples as a shared decoded sound, so several voices can share one, as busy_voices does.
std::shared_ptr<const DecodedSound> sound(std::vector<float> samples, uint32_t rate = 48000) {
    return std::make_shared<const DecodedSound>(DecodedSound{std::move(samples), rate});
}

// A voice with no loop id is a one-shot; any other id makes it loop.
Voice voice(std::shared_ptr<const DecodedSound> samples, double step = 1,
            SoundId loop_id = SoundId::none) {
    Voice v;
    v.samples = std::move(samples);
    v.step = step;
    v.loop_id = loop_id;
    return v;
}

std::vector<StereoFrame> mix(MixerShared& mixer, size_t frames) {
    // The buffer starts full of non-zero values, so a mixer that added to it instead of
    // overwriting it would fail.
    std::vector<StereoFrame> buffer(frames, StereoFrame{0.7f, -0.7f});  // stale content
    mix_voices(mixer, buffer);
    return buffer;
}

std::vector<float> lefts(const std::vector<StereoFrame>& buffer) {
    std::vector<float> out;
    for (const StereoFrame& f : buffer)
        out.push_back(f.left);
    return out;
}
std::vector<float> rights(const std::vector<StereoFrame>& buffer) {
    std::vector<float> out;
    for (const StereoFrame& f : buffer)
        out.push_back(f.right);
    return out;
}

TEST(MixVoices, OneShotPlaysOnceThenLeavesTheList) {
    MixerShared mixer;
    mixer.voices.push_back(voice(sound({0.1f, 0.2f, 0.3f, 0.4f})));
    std::vector<StereoFrame> out = mix(mixer, 6);
    EXPECT_THAT(lefts(out), Pointwise(FloatNear(1e-6f), {0.1f, 0.2f, 0.3f, 0.4f, 0.0f, 0.0f}));
    EXPECT_THAT(rights(out), Pointwise(FloatNear(1e-6f), {0.1f, 0.2f, 0.3f, 0.4f, 0.0f, 0.0f}));
    EXPECT_TRUE(mixer.voices.empty());
}

TEST(MixVoices, OneShotThatEndsExactlyWithTheBufferLeavesAfterIt) {
    MixerShared mixer;
    mixer.voices.push_back(voice(sound({0.1f, 0.2f})));
    // After one frame the position is 1 of 2, so the voice stays; after the second frame it
    // reaches 2, its length, and goes.
    mix(mixer, 1);
    EXPECT_EQ(mixer.voices.size(), 1u) << "half played";
    mix(mixer, 1);
    EXPECT_TRUE(mixer.voices.empty()) << "its last sample went out";
}

TEST(MixVoices, OneShotsLastSampleLeansOnItselfAndALoopsOnItsFirst) {
    // Half a sample per frame: every second frame lies between two samples.
    MixerShared mixer;
    // Positions 0, 0.5, 1 and 1.5 give 0, 0.2, 0.4 and 0.4. Past index 1 there is no next sample,
    // so the last one pairs with itself, and at 2 the voice ends.
    mixer.voices.push_back(voice(sound({0.0f, 0.4f}), 0.5));
    EXPECT_THAT(lefts(mix(mixer, 6)),
                Pointwise(FloatNear(1e-6f), {0.0f, 0.2f, 0.4f, 0.4f, 0.0f, 0.0f}));

    mixer.voices.push_back(voice(sound({0.0f, 0.4f}), 0.5, SoundId::eating));
    // No gap where it wraps: 0.4 eases back to 0 and starts again.
    EXPECT_THAT(lefts(mix(mixer, 9)), Pointwise(FloatNear(1e-6f), {0.0f, 0.2f, 0.4f, 0.2f, 0.0f,
                                                                   0.2f, 0.4f, 0.2f, 0.0f}));
    // Only the loop is left, since the one-shot went in the first mix. Its positions run 0, 0.5,
    // 1, 1.5, wrap from 2 to 0 at frames 4 and 8, and end at 0.5.
    ASSERT_EQ(mixer.voices.size(), 1u);
    EXPECT_DOUBLE_EQ(mixer.voices[0].position, 0.5);
}

TEST(MixVoices, LoopStepLongerThanTheWholeSoundStaysInside) {
    // A sound at seven times the output rate with only three samples: one
    // subtraction of its length would still leave the position past its end.
    MixerShared mixer;
    mixer.voices.push_back(voice(sound({0.1f, 0.2f, 0.3f}), 7.0, SoundId::birds));
    // fmod keeps the loop inside: raw positions 0, 7, 8, 9, 7 wrap to 0, 1, 2, 0, 1.
    EXPECT_THAT(lefts(mix(mixer, 5)), Pointwise(FloatNear(1e-6f), {0.1f, 0.2f, 0.3f, 0.1f, 0.2f}));
}

TEST(MixVoices, PanSplitsTheVoiceBetweenTheSides) {
    struct Case {
        float pan;
        float left;
        float right;
    };
    // The left gain is min(1 - pan, 1) and the right is min(1 + pan, 1). Pan 0.5 keeps the right
    // at 0.5 and halves the left to 0.25.
    for (Case c : {Case{0, 0.5f, 0.5f}, Case{-1, 0.5f, 0}, Case{1, 0, 0.5f},
                   Case{0.5f, 0.25f, 0.5f}, Case{-0.5f, 0.5f, 0.25f}}) {
        MixerShared mixer;
        Voice v = voice(sound({0.5f}));
        v.pan = v.target_pan = c.pan;
        mixer.voices.push_back(v);
        StereoFrame f = mix(mixer, 1)[0];
        EXPECT_FLOAT_EQ(f.left, c.left) << "pan " << c.pan;
        EXPECT_FLOAT_EQ(f.right, c.right) << "pan " << c.pan;
    }
}

TEST(MixVoices, PanGlidesWithATimeConstantOfTwoThousandFrames) {
    MixerShared mixer;
    // Step 0 on a loop holds position 0, so the sample stays 0.5 and only the pan changes.
    Voice v = voice(sound({0.5f}), 0, SoundId::purr);  // a steady 0.5
    v.pan = -1;
    v.target_pan = 1;
    mixer.voices.push_back(v);

    std::vector<StereoFrame> out = mix(mixer, 2000);
    // The first frame has hardly moved: no jump to the other side.
    EXPECT_NEAR(out[0].left, 0.5f, 1e-6f);
    // Before the first frame is mixed, the pan moves 0.0005 of the gap, from -1 to -0.999, so the
    // right gain is 0.001.
    EXPECT_NEAR(out[0].right, 0.5f * 0.001f, 1e-6f);
    // After 2000 frames about 1/e of the way is left.
    const float pan = mixer.voices[0].pan;
    // The gap of 2 shrinks by a factor of 0.9995 each frame; after 2000 frames that factor is
    // about e to the -1.
    EXPECT_NEAR(1.0f - pan, 2.0f * std::exp(-1.0f), 1e-3f);
    // By then the pan is past 0, so the right gain is capped at 1 and only the left keeps falling.
    EXPECT_FLOAT_EQ(out.back().right, 0.5f);
    EXPECT_FLOAT_EQ(out.back().left, 0.5f * (1.0f - pan));
    for (size_t i = 1; i < out.size(); ++i)
        ASSERT_LE(out[i].left, out[i - 1].left);
}

TEST(MixVoices, VoiceAndMasterVolumeScaleAndTheSumIsKeptWithinOne) {
    MixerShared mixer;
    set_master_volume(mixer, 0.6f);
    Voice quiet = voice(sound({0.5f, 0.5f}));
    quiet.volume = 0.5f;
    mixer.voices.push_back(quiet);
    // 0.5 sample times 0.5 voice volume times 0.6 master.
    EXPECT_FLOAT_EQ(mix(mixer, 1)[0].left, 0.5f * 0.5f * 0.6f);

    set_master_volume(mixer, 1.0f);
    EXPECT_FLOAT_EQ(mix(mixer, 1)[0].right, 0.25f) << "the next buffer takes the new volume";

    // A volume above 1 is not limited, but what goes out never leaves [-1, 1].
    Voice loud = voice(sound({0.5f, -0.5f}));
    loud.volume = 3;
    // Two voices at volume 3 sum to 3 on the first frame and -3 on the second, which clamp to 1
    // and -1. The quiet voice finished after its two frames and is gone.
    mixer.voices.push_back(loud);
    mixer.voices.push_back(loud);
    std::vector<StereoFrame> out = mix(mixer, 2);
    EXPECT_FLOAT_EQ(out[0].left, 1.0f);
    EXPECT_FLOAT_EQ(out[1].right, -1.0f);
}

TEST(MixVoices, NotANumberFromABrokenFileComesOutAsSilence) {
    MixerShared mixer;
    // The clamp turns NaN into 0, so the bad frame is silent and the next one plays.
    mixer.voices.push_back(voice(sound({std::nanf(""), 0.25f})));
    std::vector<StereoFrame> out = mix(mixer, 2);
    EXPECT_EQ(out[0].left, 0.0f);
    EXPECT_EQ(out[0].right, 0.0f);
    EXPECT_FLOAT_EQ(out[1].left, 0.25f);
}

TEST(MixVoices, VoicesAddUpAndAVoiceWithNoSamplesIsSkipped) {
    MixerShared mixer;
    mixer.voices.push_back(voice(sound({}), 1, SoundId::walking));
    mixer.voices.push_back(voice(sound({0.25f})));
    mixer.voices.push_back(voice(sound({})));
    mixer.voices.push_back(voice(sound({0.125f, 0.125f}), 1, SoundId::eating));
    // Only the two voices that have samples sound: 0.25 + 0.125.
    EXPECT_FLOAT_EQ(mix(mixer, 1)[0].left, 0.375f);
    // The finished and the empty one-shot went; the loops stay, in order.
    ASSERT_EQ(mixer.voices.size(), 2u);
    EXPECT_EQ(mixer.voices[0].loop_id, SoundId::walking);
    EXPECT_EQ(mixer.voices[1].loop_id, SoundId::eating);
}

TEST(MixVoices, WhileTheWindowThreadHoldsTheListTheBufferIsSilentAndNothingMoves) {
    MixerShared mixer;
    mixer.voices.push_back(voice(sound({0.5f, 0.5f, 0.5f})));
    std::vector<StereoFrame> out(4, StereoFrame{0.7f, 0.7f});
    {
        std::lock_guard<std::mutex> hold(mixer.lock);
        // The audio thread's side runs elsewhere: it must come back at once.
        std::thread audio([&] { mix_voices(mixer, out); });
        audio.join();
    }
    for (const StereoFrame& f : out) {
        EXPECT_EQ(f.left, 0.0f);
        EXPECT_EQ(f.right, 0.0f);
    }
    // The position did not advance, so nothing was skipped during the silent buffer.
    EXPECT_EQ(mixer.voices[0].position, 0.0);
    EXPECT_FLOAT_EQ(mix(mixer, 1)[0].left, 0.5f) << "and plays on once the lock is free";
}

// The mixer as it was before its voice loop kept the voice in locals, kept
// word for word as the reference the faster loop must match bit for bit.
void reference_mix(std::vector<Voice>& voices, std::span<StereoFrame> buffer, float master) {
    std::fill(buffer.begin(), buffer.end(), StereoFrame{});
    for (Voice& voice : voices) {
        if (!voice.samples) continue;
        const std::vector<float>& samples = voice.samples->samples;
        const size_t n = samples.size();
        if (n == 0) continue;
        const bool looping = voice.loop_id != SoundId::none;
        const double length = static_cast<double>(n);
        for (StereoFrame& frame : buffer) {
            // Wrapping happens at the start of a frame, before the sample is read, so a loop's
            // stored position can sit past its end between buffers.
            if (voice.position >= length) {
                if (!looping) break;
                voice.position = std::fmod(voice.position, length);
            }
            const size_t index = static_cast<size_t>(voice.position);
            const float a = samples[index];
            // A loop interpolates its last sample toward its first; a one-shot's last sample leans
            // on itself.
            const float b = index + 1 < n ? samples[index + 1] : (looping ? samples[0] : a);
            const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
            const float value = ((b - a) * fraction + a) * voice.volume * master;
            // The pan glides before it is used, so even the first frame has moved.
            voice.pan = voice.pan + (voice.target_pan - voice.pan) * 0.0005f;
            frame.left += value * std::min(1.0f - voice.pan, 1.0f);
            frame.right += value * std::min(1.0f + voice.pan, 1.0f);
            voice.position += voice.step;
        }
    }
    // A one-shot with no sound or past its end goes. Loops stay, even with no sound, and keep
    // their order.
    std::erase_if(voices, [](const Voice& voice) {
        return voice.loop_id == SoundId::none &&
               (!voice.samples ||
                voice.position >= static_cast<double>(voice.samples->samples.size()));
    });
    for (StereoFrame& frame : buffer) {
        for (float* side : {&frame.left, &frame.right}) {
            // Every comparison is false for NaN, so NaN reaches only the self-comparison and
            // becomes 0.
            if (*side >= 1.0f)
                *side = 1.0f;
            else if (*side <= -1.0f)
                *side = -1.0f;
            else if (*side != *side)
                *side = 0.0f;
        }
    }
}

// A fixed, busy list: one-shots ending inside a buffer, loops wrapping (one
// shorter than its step), rates above and below the output's, pans gliding
// both ways (one settling in the middle of a buffer) and volumes loud enough
// to reach the clamp.
std::vector<Voice> busy_voices() {
    std::vector<float> tone(3001);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.6f * std::sin(static_cast<float>(i) * 0.173f);
    std::vector<float> noise(997);
    // A fixed seed makes the noise the same on every call. x >> 8 keeps 24 bits, so dividing by
    // 2^23 and subtracting 1 lands in [-1, 1).
    uint32_t x = 2463534242u;
    for (float& s : noise) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        s = static_cast<float>(x >> 8) / 8388608.0f - 1.0f;
    }
    const auto t = sound(tone, 44100);
    const auto z = sound(noise, 22050);
    struct Case {
        std::shared_ptr<const DecodedSound> sound;
        double position, step;
        float volume, pan, target_pan;
        SoundId loop;
    };
    // The noise one-shot at 996.9 of 997 samples plays one frame on its last sample and then ends.
    // The three-sample walking loop steps 3.5 each frame. The loop with a null sound stays in the
    // list untouched.
    const Case cases[] = {
        {t, 0, 44100.0 / 48000.0, 0.85f, -1.0f, 0.7f, SoundId::none},
        {z, 0, 22050.0 / 48000.0, 1.7f, 0.3f, -0.9f, SoundId::none},
        {t, 2500.25, 44100.0 / 48000.0, 0.5f, 0.0f, 0.0f, SoundId::none},
        {z, 900.5, 1.37, 0.9f, 1.0f, -1.0f, SoundId::eating},
        {t, 12.0, 44100.0 / 48000.0, 2.5f, -0.4f, 0.4f, SoundId::birds},
        {sound({0.4f, -0.3f, 0.2f}, 8000), 1.0, 3.5, 1.0f, 0.5f, 0.5f, SoundId::walking},
        {sound({}), 0, 1, 1.0f, 0, 0, SoundId::none},
        {nullptr, 0, 1, 1.0f, 0, 0, SoundId::purr},
        {z, 996.9, 0.25, 0.75f, -0.2f, 0.9f, SoundId::none},
        // So near its target that the glide stops a thousand frames in.
        {t, 40.5, 44100.0 / 48000.0, 0.9f, 0.5f, 0.5001f, SoundId::outdoor_steps},
    };
    std::vector<Voice> voices;
    for (const Case& c : cases) {
        Voice v = voice(c.sound, c.step, c.loop);
        v.position = c.position;
        v.volume = c.volume;
        v.pan = c.pan;
        v.target_pan = c.target_pan;
        voices.push_back(v);
    }
    return voices;
}

// The fixed list, repeated: more voices than the mixer mixes in one go.
std::vector<Voice> crowd_of_voices() {
    std::vector<Voice> voices;
    for (int i = 0; i < 10; ++i)
        for (Voice& v : busy_voices())
            voices.push_back(std::move(v));
    return voices;
}

TEST(MixVoices, OutputIsBitIdenticalToTheReferenceMixer) {
    // Each maker runs twice, giving the mixer and the reference equal but separate voice lists
    // over shared sounds.
    for (auto make : {busy_voices, crowd_of_voices}) {
        MixerShared mixer;
        mixer.voices = make();
        set_master_volume(mixer, 0.6f);
        std::vector<Voice> reference = make();
        // Buffers of several lengths in a row, so what is carried from one
        // buffer to the next (positions, pans, who is left) is compared too.
        for (const size_t frames : {480u, 1u, 1024u, 333u, 4096u, 480u}) {
            std::vector<StereoFrame> got(frames, StereoFrame{0.7f, -0.7f});
            std::vector<StereoFrame> want(frames);
            mix_voices(mixer, got);
            reference_mix(reference, want, 0.6f);
            // memcmp compares bits, so results that are equal as floats but differ in bits, such
            // as 0 and -0, still fail.
            ASSERT_EQ(std::memcmp(got.data(), want.data(), frames * sizeof(StereoFrame)), 0)
                << reference.size() << " voices, buffer of " << frames;
            ASSERT_EQ(mixer.voices.size(), reference.size());
            for (size_t i = 0; i < reference.size(); ++i) {
                EXPECT_EQ(std::bit_cast<uint64_t>(mixer.voices[i].position),
                          std::bit_cast<uint64_t>(reference[i].position));
                EXPECT_EQ(std::bit_cast<uint32_t>(mixer.voices[i].pan),
                          std::bit_cast<uint32_t>(reference[i].pan));
            }
        }
    }
}

// ---------------------------------------------------------------- callbacks

// A one-shot whose frames are (0.5, -0.5), (1, -1) and then silence.
AudioCallbackState state_with_one_voice(uint32_t channels) {
    AudioCallbackState state;
    state.mixer = std::make_shared<MixerShared>();
    state.channels = channels;
    Voice v = voice(sound({0.5f, 1.0f}));
    v.pan = v.target_pan = 0;
    state.mixer->voices.push_back(v);
    Voice w = voice(sound({-1.0f, -2.0f}));
    // Panned fully right, this voice has left gain 0 and right gain 1, so the right side sums to
    // 0.5 - 1 and then 1 - 2.
    w.pan = w.target_pan = 1;
    state.mixer->voices.push_back(w);
    return state;
}

TEST(AudioCallback, FloatDeviceGetsLeftAndRightThenSilenceForEveryFurtherChannel) {
    struct Case {
        uint32_t channels;
        std::vector<float> want;  // three frames
    };
    // One channel gets the left side only; six channels get left and right, then four zeros per
    // frame. Every 9 must be overwritten.
    const std::vector<Case> cases = {
        {1, {0.5f, 1.0f, 0.0f}},
        {2, {0.5f, -0.5f, 1.0f, -1.0f, 0.0f, 0.0f}},
        {6, {0.5f, -0.5f, 0, 0, 0, 0, 1.0f, -1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        AudioCallbackState state = state_with_one_voice(c.channels);
        std::vector<float> device(c.want.size(), 9.0f);
        audio_callback_f32(state, device);
        EXPECT_THAT(device, Pointwise(FloatNear(1e-6f), c.want)) << c.channels << " channels";
    }
}

TEST(AudioCallback, IntegerDeviceScalesBy32767AndTruncates) {
    AudioCallbackState state = state_with_one_voice(2);
    std::vector<int16_t> device(6, 99);
    audio_callback_i16(state, device);
    // 0.5 times 32767 is 16383.5, which truncates toward zero to 16383 and -16383; 1 gives 32767.
    EXPECT_THAT(device, ElementsAre(16383, -16383, 32767, -32767, 0, 0));

    AudioCallbackState six = state_with_one_voice(6);
    std::vector<int16_t> surround(12, 99);
    audio_callback_i16(six, surround);
    EXPECT_THAT(surround, ElementsAre(16383, -16383, 0, 0, 0, 0, 32767, -32767, 0, 0, 0, 0));
}

TEST(AudioCallback, ScratchIsReusedAndOnlyGrowsForALongerBuffer) {
    AudioCallbackState state = state_with_one_voice(2);
    std::vector<float> device(512 * 2);
    audio_callback_f32(state, device);
    // 512 frames of two channels, so the scratch now holds 512 stereo frames.
    const StereoFrame* storage = state.scratch.data();
    std::vector<float> shorter(128 * 2);
    audio_callback_f32(state, shorter);
    audio_callback_f32(state, device);
    EXPECT_EQ(state.scratch.data(), storage);
    // The 128-frame call neither shrank nor moved the scratch, and the second 512-frame call found
    // it big enough.
    EXPECT_EQ(state.scratch.size(), 512u);
}

}  // namespace
}  // namespace tw
