#include "sound/sound_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <numbers>
#include <span>
#include <thread>
#include <vector>

namespace tw {
namespace {

using namespace std::chrono_literals;
using ::testing::FloatNear;
using ::testing::Pointwise;

std::shared_ptr<const DecodedSound> sound(std::vector<float> samples, uint32_t rate = 48000) {
    return std::make_shared<const DecodedSound>(DecodedSound{std::move(samples), rate});
}

// A system with no device, as the tests' platform always has, and a few
// sounds of one second each.
SoundSystem system_with(std::initializer_list<SoundId> ids) {
    SoundSystem system;
    for (SoundId id : ids)
        system.sounds[id] = sound(std::vector<float>(48000, 0.25f));
    return system;
}

std::vector<SoundId> loop_ids(SoundSystem& system) {
    std::vector<SoundId> ids;
    for (const Voice& v : system.mixer->voices)
        ids.push_back(v.loop_id);
    return ids;
}

size_t one_shots(SoundSystem& system) {
    size_t n = 0;
    for (const Voice& v : system.mixer->voices)
        n += v.loop_id == SoundId::none;
    return n;
}

TEST(PlaySound, StartsAOneShotAtItsPanAndVolume) {
    SoundSystem system = system_with({SoundId::bark});
    play_sound(system, SoundId::bark, 3.0f, 0.85f);
    ASSERT_EQ(system.mixer->voices.size(), 1u);
    const Voice& v = system.mixer->voices[0];
    EXPECT_EQ(v.loop_id, SoundId::none);
    EXPECT_EQ(v.pan, 1.0f) << "a pan of 3 is used as 1";
    EXPECT_EQ(v.target_pan, 1.0f);
    EXPECT_EQ(v.volume, 0.85f);
    EXPECT_EQ(v.position, 0.0);
    EXPECT_EQ(v.samples, system.sounds[SoundId::bark]);
}

TEST(PlaySound, SoundsThatDidNotLoadPlayNothingButAMissingPottyPlaysTheSniff) {
    SoundSystem system = system_with({SoundId::sniff});
    play_sound(system, SoundId::bark, 0, 1);
    play_sound(system, SoundId::none, 0, 1);
    EXPECT_TRUE(system.mixer->voices.empty());
    play_sound(system, SoundId::potty, 0, 1);
    ASSERT_EQ(system.mixer->voices.size(), 1u);
    EXPECT_EQ(system.mixer->voices[0].samples, system.sounds[SoundId::sniff]);

    // A loop of the missing potty sound is not replaced.
    const LoopRequest potty_loop{0, SoundId::potty, 1};
    set_looping_sounds(system, std::span(&potty_loop, 1));
    EXPECT_EQ(system.mixer->voices.size(), 1u);
}

TEST(PlaySound, SoundAtHalfTheOutputRateStepsHalfASamplePerFrame) {
    SoundSystem system;
    system.mixer->output_rate = 44100;
    system.sounds[SoundId::meow] = sound({0.0f, 0.5f, 0.0f}, 22050);
    play_sound(system, SoundId::meow, 0, 1);
    ASSERT_EQ(system.mixer->voices.size(), 1u);
    EXPECT_EQ(system.mixer->voices[0].step, 0.5);

    std::vector<StereoFrame> out(6);
    mix_voices(*system.mixer, out);
    std::vector<float> lefts;
    for (const StereoFrame& f : out)
        lefts.push_back(f.left);
    EXPECT_THAT(lefts, Pointwise(FloatNear(1e-6f), {0.0f, 0.25f, 0.5f, 0.25f, 0.0f, 0.0f}));
}

TEST(PlaySound, TheTwentyFifthVoiceIsDroppedButLoopsMayStillBeAdded) {
    SoundSystem system = system_with({SoundId::bark, SoundId::eating, SoundId::drinking,
                                      SoundId::walking, SoundId::birds, SoundId::pawsteps});
    for (int i = 0; i < 20; ++i)
        play_sound(system, SoundId::bark, 0, 1);
    std::vector<LoopRequest> loops = {{0, SoundId::eating, 0.8f},
                                      {0, SoundId::drinking, 0.8f},
                                      {0, SoundId::walking, 0.6f},
                                      {0, SoundId::birds, 0.25f}};
    set_looping_sounds(system, loops);
    ASSERT_EQ(system.mixer->voices.size(), 24u);

    play_sound(system, SoundId::bark, 0, 1);
    EXPECT_EQ(system.mixer->voices.size(), 24u);

    loops.push_back({0, SoundId::pawsteps, 0.8f});
    set_looping_sounds(system, loops);
    EXPECT_EQ(system.mixer->voices.size(), 25u);
    EXPECT_EQ(one_shots(system), 20u);
}

TEST(SetLoopingSounds, AskingAgainMovesTheLoopWithoutRestartingIt) {
    SoundSystem system = system_with({SoundId::eating, SoundId::walking});
    const std::vector<LoopRequest> first = {{-0.5f, SoundId::eating, 0.8f}};
    set_looping_sounds(system, first);
    std::vector<StereoFrame> out(100);
    mix_voices(*system.mixer, out);

    const std::vector<LoopRequest> again = {{0.6f, SoundId::walking, 0.35f},
                                            {5.0f, SoundId::eating, 0.5f},
                                            {-1.0f, SoundId::eating, 0.1f}};
    set_looping_sounds(system, again);
    EXPECT_THAT(loop_ids(system), ::testing::ElementsAre(SoundId::eating, SoundId::walking));
    const Voice& eating = system.mixer->voices[0];
    EXPECT_EQ(eating.position, 100.0) << "not restarted";
    EXPECT_EQ(eating.pan, -0.5f) << "glides instead of jumping";
    EXPECT_EQ(eating.target_pan, -1.0f) << "the last request for it is applied last";
    EXPECT_EQ(eating.volume, 0.1f);
    const Voice& walking = system.mixer->voices[1];
    EXPECT_EQ(walking.pan, 0.6f) << "a new loop starts where it is asked";
    EXPECT_EQ(walking.target_pan, 0.6f);
    EXPECT_EQ(walking.volume, 0.35f);
}

TEST(SetLoopingSounds, LoopsNoLongerAskedForStopAtOnceAndOneShotsPlayOn) {
    SoundSystem system = system_with({SoundId::bark, SoundId::eating, SoundId::birds});
    const std::vector<LoopRequest> both = {{0, SoundId::eating, 0.8f}, {0, SoundId::birds, 0.25f}};
    set_looping_sounds(system, both);
    play_sound(system, SoundId::bark, 0, 1);

    const std::vector<LoopRequest> birds = {{0, SoundId::birds, 0.25f}};
    set_looping_sounds(system, birds);
    EXPECT_THAT(loop_ids(system), ::testing::ElementsAre(SoundId::birds, SoundId::none));

    set_looping_sounds(system, {});
    EXPECT_THAT(loop_ids(system), ::testing::ElementsAre(SoundId::none));
}

TEST(SetLoopingSounds, ARequestForNoSoundLeavesTheOneShotsAlone) {
    SoundSystem system = system_with({SoundId::bark});
    play_sound(system, SoundId::bark, -1, 0.85f);
    const LoopRequest nothing{1, SoundId::none, 0};
    set_looping_sounds(system, std::span(&nothing, 1));
    ASSERT_EQ(system.mixer->voices.size(), 1u);
    EXPECT_EQ(system.mixer->voices[0].target_pan, -1.0f);
    EXPECT_EQ(system.mixer->voices[0].volume, 0.85f);
}

// The stream's side of a system: what its render thread would keep.
AudioCallbackState stream_of(SoundSystem& system) {
    AudioCallbackState state;
    state.mixer = system.mixer;
    state.rate = 48000;
    return state;
}

// Mixes whole 10 ms device buffers until the stream may rest; how many.
int buffers_until_rest(AudioCallbackState& stream, int limit) {
    std::vector<float> device(480 * 2);
    for (int n = 1; n <= limit; ++n) {
        audio_callback_f32(stream, device);
        if (audio_may_rest(stream)) return n;
    }
    return -1;
}

TEST(StreamRest, RestsAfterASecondWithNothingToPlayAndAnySoundWakesIt) {
    SoundSystem system = system_with({SoundId::bark, SoundId::birds});
    AudioCallbackState stream = stream_of(system);
    EXPECT_EQ(buffers_until_rest(stream, 500), 100) << "a second of silence, not sooner";
    EXPECT_TRUE(system.mixer->resting);

    // A one-shot wakes it once, and plays from its first sample.
    play_sound(system, SoundId::bark, 0, 1);
    EXPECT_FALSE(system.mixer->resting);
    audio_resumes(stream);
    std::vector<float> device(480 * 2);
    audio_callback_f32(stream, device);
    EXPECT_EQ(device[0], 0.25f);
    EXPECT_EQ(system.mixer->voices[0].position, 480.0);
    // It plays out its second (the buffer it ends in counts as silent, as
    // the list is empty after it), a second of silence, and rests again.
    EXPECT_EQ(buffers_until_rest(stream, 500), 98 + 100);

    // A loop wakes it too; a list that only stops loops does not.
    set_looping_sounds(system, {});
    EXPECT_TRUE(system.mixer->resting);
    const LoopRequest birds[] = {{0.5f, SoundId::birds, 1.0f}};
    set_looping_sounds(system, birds);
    EXPECT_FALSE(system.mixer->resting);
    audio_resumes(stream);
    EXPECT_EQ(buffers_until_rest(stream, 500), -1) << "a loop never lets it rest";
    set_looping_sounds(system, {});
    EXPECT_EQ(buffers_until_rest(stream, 500), 100);
}

TEST(StreamRest, AVoiceThatComesWhileTheStreamDecidesKeepsItPlaying) {
    SoundSystem system = system_with({SoundId::bark});
    AudioCallbackState stream = stream_of(system);
    stream.quiet_frames = 48000;
    // The voice came after the last buffer was mixed: no rest, and nothing
    // to wake.
    play_sound(system, SoundId::bark, 0, 1);
    EXPECT_FALSE(audio_may_rest(stream));
    EXPECT_FALSE(system.mixer->resting);
    // While the window thread holds the list the stream doesn't wait for it.
    system.mixer->voices.clear();
    {
        std::lock_guard<std::mutex> hold(system.mixer->lock);
        bool rested = true;
        std::thread audio([&] { rested = audio_may_rest(stream); });
        audio.join();
        EXPECT_FALSE(rested);
    }
    EXPECT_TRUE(audio_may_rest(stream));
}

std::chrono::steady_clock::time_point fake_now = std::chrono::steady_clock::time_point{} + 1h;
std::chrono::steady_clock::time_point fake_clock() {
    return fake_now;
}

// Ticks ask for a bark and the birds every 50 ms for most of a second after
// the device went: it isn't tried again, and the birds stay wanted.
void not_tried_for_a_second(SoundSystem& system, std::span<const LoopRequest> birds) {
    for (int tick = 1; tick < 20; ++tick) {
        fake_now += 50ms;
        play_sound(system, SoundId::bark, 0, 1);
        set_looping_sounds(system, birds);
        ASSERT_TRUE(system.mixer->resting) << "tried again after " << tick * 50 << " ms";
    }
    EXPECT_EQ(loop_ids(system), std::vector<SoundId>{SoundId::birds});
}

// Headphones pulled out while the game was quiet: the device can't be opened
// again. One-shots asked for meanwhile are dropped rather than kept to play
// all at once later; the loops stay wanted; the device is tried at the next
// sound, but not more than once a second however often the ticks ask.
TEST(StreamRest, ALostDeviceIsTriedAtMostOnceASecondAndDropsOneShots) {
    SoundSystem system = system_with({SoundId::bark, SoundId::birds});
    system.mixer->clock = fake_clock;
    AudioCallbackState stream = stream_of(system);
    ASSERT_EQ(buffers_until_rest(stream, 500), 100);
    const LoopRequest birds[] = {{0.5f, SoundId::birds, 1.0f}};

    play_sound(system, SoundId::bark, 0, 1);
    set_looping_sounds(system, birds);
    EXPECT_FALSE(system.mixer->resting) << "the bark tries the device";
    audio_resumes(stream);
    audio_device_lost(*system.mixer);  // it won't open
    EXPECT_TRUE(system.mixer->resting);
    EXPECT_EQ(loop_ids(system), std::vector<SoundId>{SoundId::birds});

    ASSERT_NO_FATAL_FAILURE(not_tried_for_a_second(system, birds));

    fake_now += 50ms;  // a second since the last try
    set_looping_sounds(system, birds);
    EXPECT_FALSE(system.mixer->resting);
    play_sound(system, SoundId::bark, 0, 1);  // while the device is tried, a sound waits for it
    EXPECT_EQ(one_shots(system), 1u);

    // It opens this time: once it has rested in the ordinary way, a sound
    // wakes it at once.
    audio_resumes(stream);
    set_looping_sounds(system, {});
    ASSERT_GT(buffers_until_rest(stream, 500), 0);
    play_sound(system, SoundId::bark, 0, 1);
    EXPECT_FALSE(system.mixer->resting);
    EXPECT_EQ(one_shots(system), 1u);
}

// Unplugged while a bark and the birds play: the stream finds the device
// gone. The bark is dropped, the birds stay wanted, and the device is tried
// again at a sound no sooner than a second after it went, however long ago
// it was last opened.
TEST(StreamRest, ADeviceLostWhilePlayingIsTriedAgainAtASoundASecondLater) {
    SoundSystem system = system_with({SoundId::bark, SoundId::birds});
    system.mixer->clock = fake_clock;
    AudioCallbackState stream = stream_of(system);
    ASSERT_EQ(buffers_until_rest(stream, 500), 100);
    const LoopRequest birds[] = {{0.5f, SoundId::birds, 1.0f}};
    set_looping_sounds(system, birds);
    play_sound(system, SoundId::bark, 0, 1);
    audio_resumes(stream);
    std::vector<float> device(480 * 2);
    for (int i = 0; i < 10; ++i) {
        fake_now += 500ms;
        set_looping_sounds(system, birds);
        audio_callback_f32(stream, device);
    }
    ASSERT_EQ(one_shots(system), 1u) << "the bark plays on, its second not yet mixed";

    audio_device_lost(*system.mixer);
    EXPECT_TRUE(system.mixer->resting);
    EXPECT_EQ(loop_ids(system), std::vector<SoundId>{SoundId::birds});
    ASSERT_NO_FATAL_FAILURE(not_tried_for_a_second(system, birds));
    fake_now += 50ms;
    play_sound(system, SoundId::bark, 0, 1);
    EXPECT_FALSE(system.mixer->resting);
    EXPECT_EQ(loop_ids(system), (std::vector<SoundId>{SoundId::birds, SoundId::none}));
}

// What the stream's thread does each time it wakes: offers the device
// sound, of which it takes `frames`, and decides whether it is lost.
bool device_takes(AudioCallbackState& stream, size_t frames) {
    std::vector<float> device(frames * 2);
    if (frames > 0) audio_callback_f32(stream, device);
    return audio_device_stalled(stream, frames);
}

// Once its device has gone, Wine's sound driver answers every call as if
// all were well and takes no more frames. The stream wakes every 10 ms for
// five seconds; the device takes a buffer now and then, or never.
TEST(StreamStall, ADeviceTakingNoFramesForASecondWithSoundToPlayIsLost) {
    constexpr int kNever = -1;
    struct Case {
        const char* what;
        int birds_from_ms;   // when the birds start to loop
        int takes_every_ms;  // 0: it takes nothing
        int lost_at_ms;
    };
    const Case cases[] = {
        {"stalled while the birds play", 0, 0, 1000},
        {"stalled with nothing to play", kNever, 0, kNever},
        {"stalled in silence, then the birds come", 3000, 0, 4000},
        {"slow, taking a buffer every 900 ms", 0, 900, kNever},
        {"taking a buffer every 10 ms", 0, 10, kNever},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundSystem system = system_with({SoundId::birds});
        system.mixer->clock = fake_clock;
        AudioCallbackState stream = stream_of(system);
        const LoopRequest birds[] = {{0.5f, SoundId::birds, 1.0f}};
        int lost_at = kNever;
        for (int ms = 10; ms <= 5000 && lost_at == kNever; ms += 10) {
            fake_now += 10ms;
            if (ms == c.birds_from_ms + 10) set_looping_sounds(system, birds);
            const bool takes = c.takes_every_ms > 0 && ms % c.takes_every_ms == 0;
            if (device_takes(stream, takes ? 480 : 0)) lost_at = ms;
        }
        if (c.lost_at_ms == kNever) {
            EXPECT_EQ(lost_at, kNever);
            continue;
        }
        EXPECT_GE(lost_at, c.lost_at_ms);
        EXPECT_LE(lost_at, c.lost_at_ms + 100) << "about a second";
    }
}

// The device goes while the birds play, and the driver hides it; the ticks
// ask for barks meanwhile. The stream counts it lost as if a call had
// failed: the barks are dropped rather than kept to play all at once when
// it comes back, the birds stay wanted, and a sound a second later opens it
// again, which gets a second of its own to start taking frames.
TEST(StreamStall, AStalledDeviceIsLostLikeAFailingOneAndItsBarksDontPileUp) {
    SoundSystem system = system_with({SoundId::bark, SoundId::birds});
    system.mixer->clock = fake_clock;
    AudioCallbackState stream = stream_of(system);
    const LoopRequest birds[] = {{0.5f, SoundId::birds, 1.0f}};
    set_looping_sounds(system, birds);
    ASSERT_FALSE(device_takes(stream, 480));
    int waited_ms = 0;
    for (; waited_ms < 5000 && !device_takes(stream, 0); waited_ms += 10) {
        fake_now += 10ms;
        if (waited_ms % 50 == 0) play_sound(system, SoundId::bark, 0, 1);
    }
    ASSERT_LT(waited_ms, 5000) << "the stalled device was never counted lost";
    EXPECT_GT(one_shots(system), 1u) << "barks asked meanwhile wait";

    audio_device_lost(*system.mixer);
    EXPECT_TRUE(system.mixer->resting);
    EXPECT_EQ(loop_ids(system), std::vector<SoundId>{SoundId::birds});
    ASSERT_NO_FATAL_FAILURE(not_tried_for_a_second(system, birds));
    fake_now += 50ms;
    play_sound(system, SoundId::bark, 0, 1);
    EXPECT_FALSE(system.mixer->resting);
    audio_resumes(stream);
    EXPECT_EQ(one_shots(system), 1u) << "only the bark that opened it again";
    EXPECT_FALSE(device_takes(stream, 0)) << "the device opened again was judged at once";
    fake_now += 500ms;
    EXPECT_FALSE(device_takes(stream, 480));
}

// How the stream's thread goes on after it has offered the device sound.
enum class StreamGoes { on, rests, device_lost };

StreamGoes stream_wakes(AudioCallbackState& stream, size_t frames) {
    if (device_takes(stream, frames)) return StreamGoes::device_lost;
    return audio_may_rest(stream) ? StreamGoes::rests : StreamGoes::on;
}

// The stream wakes every 10 ms for five seconds; how it ended, and when.
struct Ending {
    StreamGoes how = StreamGoes::on;
    int at_ms = -1;
};

Ending wake_until_it_ends(AudioCallbackState& stream, int takes_every_ms) {
    for (int ms = 10; ms <= 5000; ms += 10) {
        fake_now += 10ms;
        const bool takes = takes_every_ms > 0 && ms % takes_every_ms == 0;
        const StreamGoes goes = stream_wakes(stream, takes ? 480 : 0);
        if (goes != StreamGoes::on) return {goes, ms};
    }
    return {};
}

// With nothing to play the stream rests after a second, whether the device
// took the silence or stopped taking frames (Wine's driver does that while
// it is quiet, too): polled until the next sound, it would keep the
// processor awake for good. With sound to play, a device that takes none
// is lost as before.
TEST(StreamRest, RestsAfterASecondWithNothingToPlayWhetherOrNotTheDeviceTakesFrames) {
    struct Case {
        const char* what;
        bool birds;          // the birds loop all along
        int takes_every_ms;  // 0: it takes nothing
        StreamGoes how;
        int at_ms;
    };
    const Case cases[] = {
        {"taking every buffer of silence", false, 10, StreamGoes::rests, 1000},
        {"taking no frames in silence", false, 0, StreamGoes::rests, 1000},
        {"taking a buffer of silence every 900 ms", false, 900, StreamGoes::rests, 1000},
        {"taking no frames while the birds play", true, 0, StreamGoes::device_lost, 1000},
        {"taking every buffer of the birds", true, 10, StreamGoes::on, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundSystem system = system_with({SoundId::birds});
        system.mixer->clock = fake_clock;
        AudioCallbackState stream = stream_of(system);
        const LoopRequest birds[] = {{0.5f, SoundId::birds, 1.0f}};
        if (c.birds) set_looping_sounds(system, birds);
        const Ending end = wake_until_it_ends(stream, c.takes_every_ms);
        EXPECT_EQ(end.how, c.how);
        EXPECT_EQ(system.mixer->resting, c.how == StreamGoes::rests);
        if (c.at_ms < 0) continue;
        EXPECT_GE(end.at_ms, c.at_ms);
        EXPECT_LE(end.at_ms, c.at_ms + 100) << "about a second";
    }
}

// The device stopped taking frames in silence and the stream rested. A bark
// wakes it, the device opens again as it does and still takes nothing: it
// counts as lost a second on, as a device that stalls while playing does,
// and the bark is dropped rather than kept for later.
TEST(StreamRest, ASoundAfterARestOnAStalledDeviceFindsItStalled) {
    SoundSystem system = system_with({SoundId::bark});
    system.mixer->clock = fake_clock;
    AudioCallbackState stream = stream_of(system);
    ASSERT_EQ(wake_until_it_ends(stream, 0).how, StreamGoes::rests);

    fake_now += 1min;
    play_sound(system, SoundId::bark, 0, 1);
    ASSERT_FALSE(system.mixer->resting) << "the bark wakes the stream";
    audio_resumes(stream);
    const Ending end = wake_until_it_ends(stream, 0);
    EXPECT_EQ(end.how, StreamGoes::device_lost);
    EXPECT_GE(end.at_ms, 1000);
    EXPECT_LE(end.at_ms, 1100);
    audio_device_lost(*system.mixer);
    EXPECT_EQ(one_shots(system), 0u);
}

// What the stream's thread does on opening a device at this rate.
void device_opens_at(AudioCallbackState& stream, uint32_t rate) {
    audio_resumes(stream);
    stream.rate = rate;
    set_output_rate(*stream.mixer, rate);
}

// One second of a tone, in whole cycles so that it loops smoothly.
std::shared_ptr<const DecodedSound> tone(double hertz, uint32_t rate) {
    std::vector<float> samples(rate);
    for (uint32_t i = 0; i < rate; ++i)
        samples[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * i / rate));
    return sound(std::move(samples), rate);
}

// The tone heard on one side (0 left, 1 right) of a stereo device buffer, in
// hertz: how often it rises through zero each second of the device.
double pitch_of(const std::vector<float>& device, size_t side, uint32_t rate) {
    size_t rises = 0;
    for (size_t i = side + 2; i < device.size(); i += 2)
        rises += device[i - 2] < 0 && device[i] >= 0;
    return static_cast<double>(rises) * rate / static_cast<double>(device.size() / 2);
}

// Where the first loop is in its sound, in seconds.
double loop_place(SoundSystem& system) {
    for (const Voice& v : system.mixer->voices)
        if (v.loop_id != SoundId::none) return v.position / v.samples->rate;
    return -1;
}

// The device that went away and the one opened again at a later sound may
// run at different rates (other headphones, a new default device). A bark
// played on the new one, and the birds that went on through the change, are
// heard at their own pitch, and the birds go on from where they were.
TEST(DeviceRate, SoundsOnADeviceOpenedAtAnotherRateKeepTheirPitchAndPlace) {
    struct Case {
        uint32_t first;
        uint32_t then;
    };
    for (const Case c :
         {Case{48000, 44100}, Case{44100, 48000}, Case{48000, 96000}, Case{32000, 44100}}) {
        SCOPED_TRACE(std::to_string(c.first) + " Hz, then " + std::to_string(c.then) + " Hz");
        SoundSystem system;
        system.sounds[SoundId::bark] = tone(440, 44100);
        system.sounds[SoundId::birds] = tone(300, 48000);
        system.mixer->clock = fake_clock;
        AudioCallbackState stream = stream_of(system);
        device_opens_at(stream, c.first);
        // The bark is heard on the left only, the birds on the right.
        const LoopRequest birds[] = {{1.0f, SoundId::birds, 1.0f}};
        set_looping_sounds(system, birds);
        play_sound(system, SoundId::bark, -1.0f, 1.0f);
        std::vector<float> device(c.first / 4 * 2);
        audio_callback_f32(stream, device);
        EXPECT_NEAR(pitch_of(device, 0, c.first), 440, 9);
        EXPECT_NEAR(pitch_of(device, 1, c.first), 300, 6);
        const double place = loop_place(system);

        audio_device_lost(*system.mixer);
        fake_now += kDeviceRetryEvery;
        play_sound(system, SoundId::bark, -1.0f, 1.0f);
        device_opens_at(stream, c.then);
        ASSERT_EQ(system.mixer->voices.size(), 2u);
        EXPECT_EQ(loop_place(system), place);
        device.assign(c.then / 4 * 2, 0.0f);
        audio_callback_f32(stream, device);
        EXPECT_NEAR(pitch_of(device, 0, c.then), 440, 9);
        EXPECT_NEAR(pitch_of(device, 1, c.then), 300, 6);
        EXPECT_NEAR(loop_place(system), place + 0.25, 1e-9);
    }
}

// Without a device at start-up the game is silent and drops its one-shots
// rather than heap them up, and tries the device at a sound a second later,
// and again each second while it isn't there: headphones plugged in later
// bring the sound.
TEST(StartSoundSystem, WithoutADeviceOneShotsAreDroppedAndItIsTriedAtMostOnceASecond) {
    SoundSystem system = start_sound_system(TAILWICK_BUILD_FOLDER, 0.6f, fake_clock);
    EXPECT_EQ(system.sounds.size(), static_cast<size_t>(sound_count));
    EXPECT_EQ(master_volume(*system.mixer), 0.6f);
    // Under Wine a device may be configured; the output's own tests see to it.
    if (system.output) GTEST_SKIP() << "an audio stream is there";
    EXPECT_EQ(system.mixer->output_rate, 48000u);
    const LoopRequest birds[] = {{0.5f, SoundId::birds, 1.0f}};

    for (int round = 0; round < 2; ++round) {
        for (int tick = 0; tick < 20; ++tick) {
            play_sound(system, SoundId::bark, 0, 0.85f);
            set_looping_sounds(system, birds);
            ASSERT_TRUE(system.mixer->resting) << "tried after " << tick * 50 << " ms";
            fake_now += 50ms;
        }
        EXPECT_EQ(loop_ids(system), std::vector<SoundId>{SoundId::birds});
        play_sound(system, SoundId::bark, 0, 0.85f);
        EXPECT_FALSE(system.mixer->resting) << "a second on, the bark tries the device";
        EXPECT_EQ(one_shots(system), 1u);
        // No device this time either, as the stream's thread finds.
        audio_device_lost(*system.mixer);
        EXPECT_EQ(one_shots(system), 0u);
    }
}

TEST(StartSoundSystem, TheMasterVolumeIsSetAndChanged) {
    SoundSystem system = start_sound_system(TAILWICK_BUILD_FOLDER, 0.6f);
    EXPECT_EQ(master_volume(*system.mixer), 0.6f);
    set_master_volume(system, 0.3f);
    EXPECT_EQ(master_volume(*system.mixer), 0.3f);
}

TEST(StartSoundSystem, AFolderWithoutSoundsStillGivesAWorkingSystem) {
    SoundSystem system = start_sound_system("no such folder for tailwick", 1.0f);
    EXPECT_TRUE(system.sounds.empty());
    play_sound(system, SoundId::bark, 0, 1);
    EXPECT_TRUE(system.mixer->voices.empty());
}

}  // namespace
}  // namespace tw
