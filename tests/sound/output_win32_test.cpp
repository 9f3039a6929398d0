#include "sound/output_win32.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/files.h"
#include "sound/sound_system.h"
#include "wait_until.h"

namespace tw {
namespace {

WAVEFORMATEXTENSIBLE extensible(const GUID& subtype, WORD container_bits, WORD valid_bits) {
    WAVEFORMATEXTENSIBLE f{};
    f.Format.wFormatTag = WAVE_FORMAT_EXTENSIBLE;
    f.Format.nChannels = 2;
    f.Format.nSamplesPerSec = 48000;
    f.Format.wBitsPerSample = container_bits;
    f.Format.cbSize = 22;
    f.Samples.wValidBitsPerSample = valid_bits;
    f.SubFormat = subtype;
    return f;
}

WAVEFORMATEX plain(WORD tag, WORD bits) {
    WAVEFORMATEX f{};
    f.wFormatTag = tag;
    f.nChannels = 2;
    f.nSamplesPerSec = 44100;
    f.wBitsPerSample = bits;
    return f;
}

constexpr GUID kPcm = {
    0x00000001, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
constexpr GUID kFloat = {
    0x00000003, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
constexpr GUID kOther = {
    0x00000092, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

TEST(DeviceSampleFormat, FloatAnd16BitIntegerInEitherLayoutAreFilledEverythingElseIsNot) {
    struct Case {
        WAVEFORMATEXTENSIBLE format;
        DeviceSampleFormat want;
        std::string name;
    };
    WAVEFORMATEXTENSIBLE plain_float{}, plain_16{}, plain_24{}, plain_f64{};
    plain_float.Format = plain(WAVE_FORMAT_IEEE_FLOAT, 32);
    plain_16.Format = plain(WAVE_FORMAT_PCM, 16);
    plain_24.Format = plain(WAVE_FORMAT_PCM, 24);
    plain_f64.Format = plain(WAVE_FORMAT_IEEE_FLOAT, 64);
    WAVEFORMATEXTENSIBLE short_extensible = extensible(kFloat, 32, 32);
    short_extensible.Format.cbSize = 0;
    const std::vector<Case> cases = {
        {plain_float, DeviceSampleFormat::f32, "32-bit float"},
        {plain_16, DeviceSampleFormat::i16, "16-bit integer"},
        {plain_24, DeviceSampleFormat::other, "24-bit integer"},
        {plain_f64, DeviceSampleFormat::other, "64-bit float"},
        {extensible(kFloat, 32, 32), DeviceSampleFormat::f32, "32-bit float"},
        {extensible(kPcm, 16, 16), DeviceSampleFormat::i16, "16-bit integer"},
        {extensible(kPcm, 32, 24), DeviceSampleFormat::other, "32-bit integer"},
        {extensible(kOther, 16, 16), DeviceSampleFormat::other, "16-bit (format tag 65534)"},
        {short_extensible, DeviceSampleFormat::other, "32-bit (format tag 65534)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(device_sample_format(c.format.Format), c.want) << c.name;
        EXPECT_EQ(device_format_name(c.format.Format), c.name);
    }
}

uint32_t output_rate(SoundSystem& system) {
    std::lock_guard<std::mutex> hold(system.mixer->lock);
    return system.mixer->output_rate;
}

// Whatever this machine has, starting and stopping the sound never hangs or
// crashes; without a device the game stays silent at 48 kHz.
TEST(SoundOutput, StartsOrStaysSilentAndStopsCleanly) {
    for (int round = 0; round < 2; ++round) {
        SoundSystem system = start_sound_system(TAILWICK_BUILD_FOLDER, 1.0f);
        if (!system.output) {
            EXPECT_EQ(output_rate(system), 48000u);
        }
        EXPECT_GT(output_rate(system), 0u);
        play_sound(system, SoundId::bark, 0, 0.85f);
        const LoopRequest loop{0.5f, SoundId::birds, 0.3f};
        set_looping_sounds(system, std::span(&loop, 1));
    }
}

// ------------------------------------------------ a device configured for ALSA

// Run only as the child below, in a Wine process whose ALSA configuration
// records what it plays into a file.
TEST(SoundOutput, DISABLED_PlaysABarkIntoTheConfiguredDevice) {
    SoundSystem system = start_sound_system(TAILWICK_BUILD_FOLDER, 1.0f);
    ASSERT_TRUE(system.output) << "no device opened";
    EXPECT_EQ(output_rate(system), 48000u);
    play_sound(system, SoundId::bark, -1.0f, 0.85f);
    // The render thread takes the one-shot off the list once it has played.
    const bool played = test::wait_until([&] {
        std::lock_guard<std::mutex> hold(system.mixer->lock);
        return system.mixer->voices.empty();
    });
    EXPECT_TRUE(played) << "the bark never finished playing";
}

// A clock the test moves by hand; the stream's thread reads it too.
std::atomic<int64_t> test_clock_ms{3600000};
std::chrono::steady_clock::time_point test_clock() {
    return std::chrono::steady_clock::time_point{} +
           std::chrono::milliseconds(test_clock_ms.load());
}

struct MixerView {
    size_t one_shots = 0;
    std::vector<SoundId> loops;
    double loop_position = 0;  // the first loop's
    bool resting = false;
    bool device_lost = false;
    double loop_step = 0;  // the first loop's
};

MixerView look_at(MixerShared& mixer) {
    std::lock_guard<std::mutex> hold(mixer.lock);
    MixerView view{0, {}, 0, mixer.resting, mixer.device_lost};
    for (const Voice& v : mixer.voices) {
        if (v.loop_id == SoundId::none) {
            ++view.one_shots;
            continue;
        }
        if (view.loops.empty()) {
            view.loop_position = v.position;
            view.loop_step = v.step;
        }
        view.loops.push_back(v.loop_id);
    }
    return view;
}

// A sound at this time doesn't try a lost device: it is dropped, and the
// stream stays at rest.
void expect_no_try_yet(SoundSystem& system) {
    play_sound(system, SoundId::bark, 0, 0.85f);
    const MixerView view = look_at(*system.mixer);
    EXPECT_TRUE(view.resting && view.device_lost);
    EXPECT_EQ(view.one_shots, 0u);
}

// A second later a bark opens the device again, and plays out on it.
void expect_sound_back_after_a_second(SoundSystem& system) {
    test_clock_ms += 1000;
    play_sound(system, SoundId::bark, 0, 0.85f);
    const bool played = test::wait_until([&] {
        const MixerView view = look_at(*system.mixer);
        return !view.device_lost && view.one_shots == 0;
    });
    EXPECT_TRUE(played) << "the bark never played on the device opened again";
}

// Run only as children of the test below, in a Wine process whose ALSA
// configuration has a default device. The device goes away while a bark
// and the birds play: the bark is dropped, the birds stay, and a sound a
// second later opens the device again.
TEST(SoundOutput, DISABLED_DeviceLost_WhilePlayingComesBackASecondLater) {
    make_audio_device_fail_for_test(false);
    SoundSystem system = start_sound_system(TAILWICK_BUILD_FOLDER, 1.0f, test_clock);
    ASSERT_TRUE(system.output) << "no device opened";
    const LoopRequest birds{0.5f, SoundId::birds, 0.3f};
    set_looping_sounds(system, std::span(&birds, 1));
    ASSERT_TRUE(test::wait_until([&] { return look_at(*system.mixer).loop_position > 0; }));
    play_sound(system, SoundId::bark, 0, 0.85f);
    {
        // Nothing mixes while the list is held, so the bark is still there
        // when the device goes.
        std::lock_guard<std::mutex> hold(system.mixer->lock);
        ASSERT_EQ(system.mixer->voices.size(), 2u);
        make_audio_device_fail_for_test(true);
    }
    ASSERT_TRUE(test::wait_until([&] { return look_at(*system.mixer).device_lost; }))
        << "the stream never noticed its device was gone";
    make_audio_device_fail_for_test(false);
    MixerView view = look_at(*system.mixer);
    EXPECT_TRUE(view.resting);
    EXPECT_EQ(view.one_shots, 0u);
    EXPECT_EQ(view.loops, std::vector<SoundId>{SoundId::birds});
    const double birds_at_loss = view.loop_position;
    // As if the device that went away had run at 44.1 kHz: the one opened
    // again runs at 48 kHz, and the birds must step at its rate.
    set_output_rate(*system.mixer, 44100);

    test_clock_ms += 999;
    expect_no_try_yet(system);
    expect_sound_back_after_a_second(system);
    EXPECT_EQ(output_rate(system), 48000u);
    EXPECT_EQ(look_at(*system.mixer).loop_step, voice_step(*system.sounds[SoundId::birds], 48000));
    ASSERT_TRUE(test::wait_until([&] {
        return look_at(*system.mixer).loop_position != birds_at_loss;
    })) << "the birds don't play on";
}

TEST(SoundOutput, DISABLED_DeviceLost_NoneAtTheStartIsTriedAtALaterSound) {
    make_audio_device_fail_for_test(true);
    SoundSystem system = start_sound_system(TAILWICK_BUILD_FOLDER, 1.0f, test_clock);
    make_audio_device_fail_for_test(false);
    ASSERT_TRUE(system.output) << "the stream isn't waiting for a device";
    expect_no_try_yet(system);
    test_clock_ms += 999;
    expect_no_try_yet(system);
    expect_sound_back_after_a_second(system);
}

// The device stops taking frames while the birds play yet answers every
// call as if all were well. A second on by the stream's clock it counts as
// lost: the bark asked meanwhile is dropped, the birds stay, and a sound a
// second after that opens the device again.
TEST(SoundOutput, DISABLED_DeviceLost_StallingWhilePlayingComesBackASecondLater) {
    make_audio_device_stall_for_test(false);
    SoundSystem system = start_sound_system(TAILWICK_BUILD_FOLDER, 1.0f, test_clock);
    ASSERT_TRUE(system.output) << "no device opened";
    const LoopRequest birds{0.5f, SoundId::birds, 0.3f};
    set_looping_sounds(system, std::span(&birds, 1));
    ASSERT_TRUE(test::wait_until([&] { return look_at(*system.mixer).loop_position > 0; }));
    make_audio_device_stall_for_test(true);
    play_sound(system, SoundId::bark, 0, 0.85f);
    // The stream's clock moves only while the test looks, a tenth of a
    // second each time.
    const bool lost = test::wait_until([&] {
        if (look_at(*system.mixer).device_lost) return true;
        test_clock_ms += 100;
        return false;
    });
    make_audio_device_stall_for_test(false);
    ASSERT_TRUE(lost) << "the stream never noticed its device took nothing";
    const MixerView view = look_at(*system.mixer);
    EXPECT_TRUE(view.resting);
    EXPECT_EQ(view.one_shots, 0u);
    EXPECT_EQ(view.loops, std::vector<SoundId>{SoundId::birds});

    expect_sound_back_after_a_second(system);
    const double birds_back = look_at(*system.mixer).loop_position;
    ASSERT_TRUE(test::wait_until([&] {
        return look_at(*system.mixer).loop_position != birds_back;
    })) << "the birds don't play on";
}

// Moves the stream's clock a tenth of a second each time the test looks,
// until the stream has come to `stopped`.
bool clock_runs_until(SoundSystem& system, bool (*stopped)(const MixerView&)) {
    return test::wait_until([&] {
        if (stopped(look_at(*system.mixer))) return true;
        test_clock_ms += 100;
        return false;
    });
}

// The device takes no frames from the start, while there is nothing to
// play: the stream rests a second on by its clock rather than poll the
// device until the next sound. A bark wakes it and opens the device again,
// which still takes nothing: a second on it counts as lost, the bark is
// dropped, and a sound a second after that opens it again.
TEST(SoundOutput, DISABLED_DeviceLost_StallingInSilenceRestsAndASoundFindsItStalled) {
    make_audio_device_stall_for_test(true);
    SoundSystem system = start_sound_system(TAILWICK_BUILD_FOLDER, 1.0f, test_clock);
    ASSERT_TRUE(system.output) << "no device opened";
    ASSERT_TRUE(clock_runs_until(system, [](const MixerView& v) { return v.resting; }))
        << "the stream never rested";
    EXPECT_FALSE(look_at(*system.mixer).device_lost) << "silence is never a stall";

    play_sound(system, SoundId::bark, 0, 0.85f);
    ASSERT_EQ(look_at(*system.mixer).one_shots, 1u);
    const bool lost = clock_runs_until(system, [](const MixerView& v) { return v.device_lost; });
    make_audio_device_stall_for_test(false);
    ASSERT_TRUE(lost) << "the stream never noticed its device took nothing";
    const MixerView view = look_at(*system.mixer);
    EXPECT_TRUE(view.resting);
    EXPECT_EQ(view.one_shots, 0u);

    expect_sound_back_after_a_second(system);
}

std::wstring widen(const std::string& s) {
    std::wstring w;
    for (char c : s)
        w.push_back(static_cast<unsigned char>(c));
    return w;
}

// The build folder sits on Wine's drive Z:, which is the Linux root.
std::string linux_path(const std::string& windows_path) {
    std::string p = windows_path.substr(2);
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

// Runs this test program again, with one test, as a new Wine process whose
// Linux side sees one more environment variable; gives the child's exit code
// and its output, or nothing when it never finished. A Windows child would
// not do: Wine hands it only the Windows environment, while ALSA reads the
// Linux one. A Linux child gets the whole block, so a shell starts Wine
// again. Its handle can't be waited on, so the shell leaves the exit code
// in a file when Wine is done.
struct Child {
    std::optional<int> exit_code;
    std::string output;
};

Child run_under_wine_with(const std::string& test, const std::wstring& extra_variable,
                          const std::string& folder) {
    std::wstring environment;
    wchar_t* block = GetEnvironmentStringsW();
    for (const wchar_t* v = block; *v; v += std::wcslen(v) + 1) {
        environment += v;
        environment.push_back(L'\0');
    }
    FreeEnvironmentStringsW(block);
    environment += extra_variable;
    environment.push_back(L'\0');
    environment.push_back(L'\0');

    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    const std::string done = join_path(folder, "child.done");
    const std::string log = join_path(folder, "child.log");
    // $0 is the test program, $1 the log, $2 the exit code file.
    const std::wstring script =
        L"wine \\\"$0\\\" --gtest_also_run_disabled_tests --gtest_filter=" + widen(test) +
        L" >\\\"$1\\\" 2>&1; echo $? >\\\"$2.part\\\" && mv \\\"$2.part\\\" \\\"$2\\\"";
    std::wstring command = L"/bin/sh -c \"" + script + L"\" \"" + program + L"\" \"" +
                           widen(linux_path(log)) + L"\" \"" + widen(linux_path(done)) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    Child child;
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE,
                        CREATE_UNICODE_ENVIRONMENT, environment.data(), nullptr, &startup,
                        &process))
        return child;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    // A generous limit: a first start of Wine's services can take seconds.
    (void)test::wait_until([&] { return file_exists(done); });
    if (ReadFileResult code = read_file(done); code.bytes) {
        child.exit_code = std::atoi(std::string(code.bytes->begin(), code.bytes->end()).c_str());
    }
    if (ReadFileResult text = read_file(log); text.bytes) {
        child.output.assign(text.bytes->begin(), text.bytes->end());
    }
    remove_file(done);
    remove_file(log);
    return child;
}

bool under_wine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// A folder of the build's own for a child's ALSA configuration.
std::string child_folder() {
    std::random_device random;
    return join_path(TAILWICK_BUILD_FOLDER, "wasapi-test-" + std::to_string(random()));
}

// The device's calls fail while it plays, or it stops taking frames while
// answering as if all were well (while it plays, or in silence, when the
// stream rests all the same), or it isn't there at the start: the real
// stream finds it gone, and sound comes back at a later sound.
TEST(SoundOutput, UnderWineSoundComesBackAfterTheDeviceIsLost) {
    if (!under_wine()) GTEST_SKIP() << "needs Wine and its ALSA driver";
    const std::string folder = child_folder();
    ASSERT_FALSE(make_folders(folder));
    const std::string config = join_path(folder, "asound.conf");
    ASSERT_FALSE(write_file_safely(config, "pcm.!default { type null }\n"));
    const Child child =
        run_under_wine_with("SoundOutput.DISABLED_DeviceLost_*",
                            L"ALSA_CONFIG_PATH=" + widen(linux_path(config)), folder);
    remove_file(config);
    RemoveDirectoryW(widen(folder).c_str());

    ASSERT_TRUE(child.exit_code.has_value()) << "Wine didn't finish the child";
    EXPECT_EQ(*child.exit_code, 0) << child.output;
    for (const char* test :
         {"WhilePlayingComesBackASecondLater", "StallingWhilePlayingComesBackASecondLater",
          "StallingInSilenceRestsAndASoundFindsItStalled", "NoneAtTheStartIsTriedAtALaterSound"})
        EXPECT_NE(
            child.output.find(std::string("[       OK ] SoundOutput.DISABLED_DeviceLost_") + test),
            std::string::npos)
            << child.output;
}

// The bark is played hard left into an ALSA "file" device: the recording
// holds 32-bit float stereo frames, and only the left side is heard.
TEST(SoundOutput, UnderWineWithAnAlsaFileDeviceTheBarkIsRecordedOnTheLeft) {
    if (!under_wine()) GTEST_SKIP() << "needs Wine and its ALSA driver";
    const std::string folder = child_folder();
    ASSERT_FALSE(make_folders(folder));
    const std::string recording = join_path(folder, "played.raw");
    const std::string config = join_path(folder, "asound.conf");
    ASSERT_FALSE(write_file_safely(config,
                                   "pcm.!default {\n"
                                   "    type file\n"
                                   "    slave.pcm { type null }\n"
                                   "    file \"" +
                                       linux_path(recording) +
                                       "\"\n"
                                       "    format \"raw\"\n"
                                       "}\n"));

    const Child child =
        run_under_wine_with("SoundOutput.DISABLED_PlaysABarkIntoTheConfiguredDevice",
                            L"ALSA_CONFIG_PATH=" + widen(linux_path(config)), folder);
    ReadFileResult played = read_file(recording);
    remove_file(recording);
    remove_file(config);
    RemoveDirectoryW(widen(folder).c_str());

    ASSERT_TRUE(child.exit_code.has_value()) << "Wine didn't finish the child";
    EXPECT_EQ(*child.exit_code, 0) << child.output;
    ASSERT_TRUE(played.bytes) << played.error;
    const std::vector<uint8_t>& bytes = *played.bytes;
    double left = 0, right = 0;
    for (size_t i = 0; i + 8 <= bytes.size(); i += 8) {
        float l, r;
        std::memcpy(&l, &bytes[i], 4);
        std::memcpy(&r, &bytes[i + 4], 4);
        left += std::fabs(l);
        right += std::fabs(r);
    }
    EXPECT_GT(left, 1.0) << "the recording is silent";
    EXPECT_GT(left, 100 * right) << "the bark is not on the left";
}

}  // namespace
}  // namespace tw
