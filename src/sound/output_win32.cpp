// WASAPI in shared mode on the default output device, in the device's own
// mix format. Every WASAPI object is made, used and released on the render
// thread; the window thread only starts that thread, hears whether the device
// opened, and at the end tells it to stop.
#include "sound/output_win32.h"

#include <audioclient.h>
#include <mmdeviceapi.h>

#include <atomic>
#include <charconv>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <system_error>
#include <thread>
#include <utility>

#include "sound/output.h"

namespace tw {
namespace {

// Spelled out here rather than taken from uuid.lib.
constexpr CLSID kMMDeviceEnumerator = {
    0xbcde0395, 0xe52f, 0x467c, {0x8e, 0x3d, 0xc4, 0x57, 0x92, 0x91, 0x69, 0x2e}};
constexpr GUID kSubtypePcm = {
    0x00000001, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
constexpr GUID kSubtypeFloat = {
    0x00000003, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// Releases a COM object at the end of its scope.
template <typename T>
struct Com {
    T* p = nullptr;
    Com() = default;
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    ~Com() {
        if (p) p->Release();
    }
    T* operator->() const { return p; }
    void** out() { return reinterpret_cast<void**>(&p); }
};

std::atomic<bool> device_fails_for_test{false};
std::atomic<bool> device_stalls_for_test{false};

// Opening the client and the calls that write each period go through here,
// so a test can make the device seem unplugged when it opens or as it plays.
HRESULT device_call(HRESULT hr) {
    return device_fails_for_test.load() ? AUDCLNT_E_DEVICE_INVALIDATED : hr;
}

std::string error_text(const char* what, HRESULT hr) {
    char hex[8];
    auto end = std::to_chars(hex, hex + sizeof hex, static_cast<uint32_t>(hr), 16).ptr;
    return std::string(what) + " (error 0x" + std::string(hex, end) + ").";
}

struct Opening {
    uint32_t rate = 0;
    std::string error;
    bool running = false;  // the thread waits on for a sound to try again
};

// The events the window thread signals: the game ends, a sound comes.
struct Signals {
    HANDLE stop = nullptr;
    HANDLE resume = nullptr;
};

// The open device. It is released whole while the game has nothing to
// play: a stream that is merely stopped still keeps the audio system's own
// timer waking in the background.
struct Device {
    // First, so it is closed only after the client that signals it is gone.
    struct Event {
        HANDLE h = nullptr;
        ~Event() {
            if (h) CloseHandle(h);
        }
    } buffer_ready;  // the device asks for more
    Com<IAudioClient> client;
    Com<IAudioRenderClient> render;
    UINT32 buffer_frames = 0;
    uint32_t channels = 0;
    uint32_t rate = 0;
    DeviceSampleFormat format = DeviceSampleFormat::f32;

    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (client.p) client->Stop();
    }
};

// The frames the device took; nothing when it failed a call: it has gone
// away (unplugged, or no longer the default), and no later call on it will
// do better.
std::optional<UINT32> fill_free_frames(Device& d, AudioCallbackState& callback) {
    UINT32 padding = 0;
    if (FAILED(device_call(d.client->GetCurrentPadding(&padding)))) return std::nullopt;
    if (device_stalls_for_test.load()) padding = d.buffer_frames;
    if (padding >= d.buffer_frames) return 0;
    const UINT32 frames = d.buffer_frames - padding;
    BYTE* data = nullptr;
    if (FAILED(device_call(d.render->GetBuffer(frames, &data)))) return std::nullopt;
    const size_t samples = static_cast<size_t>(frames) * d.channels;
    if (d.format == DeviceSampleFormat::f32) {
        audio_callback_f32(callback, std::span(reinterpret_cast<float*>(data), samples));
    } else {
        audio_callback_i16(callback, std::span(reinterpret_cast<int16_t*>(data), samples));
    }
    if (FAILED(device_call(d.render->ReleaseBuffer(frames, 0)))) return std::nullopt;
    return frames;
}

// Opens the default output device in its own mix format and starts it with
// its first buffer already mixed, so it starts with sound rather than a gap.
// Returns why not, or an empty text.
std::string open_device(Device& d, AudioCallbackState& callback) {
    Com<IMMDeviceEnumerator> enumerator;
    HRESULT hr = CoCreateInstance(kMMDeviceEnumerator, nullptr, CLSCTX_ALL,
                                  __uuidof(IMMDeviceEnumerator), enumerator.out());
    if (FAILED(hr)) return error_text("The audio service couldn't be reached", hr);
    Com<IMMDevice> device;
    hr = enumerator->GetDefaultAudioEndpoint(eRender, eConsole, &device.p);
    if (FAILED(hr)) return "No speakers or headphones were found.";
    hr = device_call(device->Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr, d.client.out()));
    if (FAILED(hr)) return error_text("The sound device couldn't be opened", hr);

    WAVEFORMATEX* format = nullptr;
    hr = d.client->GetMixFormat(&format);
    if (FAILED(hr) || !format) return error_text("The sound format couldn't be read", hr);
    d.format = device_sample_format(*format);
    d.channels = format->nChannels;
    d.rate = format->nSamplesPerSec;
    if (d.format == DeviceSampleFormat::other || d.channels == 0 || d.rate == 0) {
        std::string name = device_format_name(*format);
        CoTaskMemFree(format);
        return "unknown sound format " + name;
    }
    // The buffer size is the system's own choice (a duration of 0).
    hr = d.client->Initialize(AUDCLNT_SHAREMODE_SHARED, AUDCLNT_STREAMFLAGS_EVENTCALLBACK, 0, 0,
                              format, nullptr);
    CoTaskMemFree(format);
    if (FAILED(hr)) return error_text("The sound stream couldn't be made", hr);

    d.buffer_ready.h = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!d.buffer_ready.h)
        return error_text("The sound stream couldn't be made", HRESULT_FROM_WIN32(GetLastError()));
    hr = d.client->SetEventHandle(d.buffer_ready.h);
    if (SUCCEEDED(hr)) hr = d.client->GetBufferSize(&d.buffer_frames);
    if (SUCCEEDED(hr)) hr = d.client->GetService(__uuidof(IAudioRenderClient), d.render.out());
    if (FAILED(hr)) return error_text("The sound stream couldn't be made", hr);

    callback.channels = d.channels;
    callback.rate = d.rate;
    set_output_rate(*callback.mixer, d.rate);
    if (!fill_free_frames(d, callback)) return "The sound device went away.";
    hr = d.client->Start();
    if (FAILED(hr)) return error_text("The sound stream couldn't be started", hr);
    return {};
}

enum class StreamEnd { game_ends, rests, device_lost };

// Keeps the device fed until the game ends, there has been nothing to play
// for a while, or the device goes away: its calls fail, or it stops taking
// frames while there is sound to play.
StreamEnd play_until_rest(Device& d, AudioCallbackState& callback, HANDLE stop) {
    // A driver that never signals still gets its buffer topped up about
    // twice per buffer length.
    DWORD poll_ms = static_cast<DWORD>(static_cast<uint64_t>(d.buffer_frames) * 500 / d.rate);
    if (poll_ms < 1) poll_ms = 1;
    if (poll_ms > 50) poll_ms = 50;
    const HANDLE waits[2] = {stop, d.buffer_ready.h};
    for (;;) {
        const DWORD woke = WaitForMultipleObjects(2, waits, FALSE, poll_ms);
        if (woke == WAIT_OBJECT_0 || woke == WAIT_FAILED) return StreamEnd::game_ends;
        const std::optional<UINT32> taken = fill_free_frames(d, callback);
        if (!taken || audio_device_stalled(callback, *taken)) return StreamEnd::device_lost;
        if (audio_may_rest(callback)) return StreamEnd::rests;
    }
}

// Sleeps, with no wake-ups at all, until a sound comes, and opens the device
// again for it; null when the game ends first. The voices waiting were not
// mixed meanwhile, so the first buffer starts with the sound's first frame.
// A device that can't be opened now is tried again at a later sound, when
// the window thread wakes this one again (not sooner than a second later).
std::unique_ptr<Device> rest_until_woken(AudioCallbackState& callback, Signals signals) {
    const HANDLE waits[2] = {signals.stop, signals.resume};
    for (;;) {
        if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) return nullptr;
        audio_resumes(callback);
        auto device = std::make_unique<Device>();
        if (open_device(*device, callback).empty()) return device;
        audio_device_lost(*callback.mixer);
    }
}

// Without a device at the start, or once it is lost, the thread rests
// until a sound wakes it to try again; the window thread has counted the
// device as lost at the start, this thread does when it goes away.
void render_thread(std::shared_ptr<MixerShared> mixer, Signals signals,
                   std::promise<Opening> opened) {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(com)) {
        opened.set_value(
            Opening{0, error_text("The audio service couldn't be reached", com), false});
        return;
    }
    AudioCallbackState callback;
    callback.mixer = std::move(mixer);
    auto device = std::make_unique<Device>();
    std::string error = open_device(*device, callback);
    if (!error.empty()) device.reset();
    opened.set_value(Opening{device ? device->rate : 0, std::move(error), true});
    for (;;) {
        if (!device) device = rest_until_woken(callback, signals);
        if (!device) break;
        const StreamEnd end = play_until_rest(*device, callback, signals.stop);
        if (end == StreamEnd::game_ends) break;
        device.reset();
        if (end == StreamEnd::device_lost) audio_device_lost(*callback.mixer);
    }
    device.reset();
    CoUninitialize();
}

}  // namespace

struct AudioOutput {
    HANDLE stop = nullptr;    // manual reset: the game ends
    HANDLE resume = nullptr;  // auto reset: a sound comes for a resting stream
    std::thread thread;
};

DeviceSampleFormat device_sample_format(const WAVEFORMATEX& format) {
    WORD tag = format.wFormatTag;
    if (tag == WAVE_FORMAT_EXTENSIBLE && format.cbSize >= 22) {
        const auto& extensible = reinterpret_cast<const WAVEFORMATEXTENSIBLE&>(format);
        if (IsEqualGUID(extensible.SubFormat, kSubtypeFloat)) {
            tag = WAVE_FORMAT_IEEE_FLOAT;
        } else if (IsEqualGUID(extensible.SubFormat, kSubtypePcm)) {
            tag = WAVE_FORMAT_PCM;
        }
    }
    if (tag == WAVE_FORMAT_IEEE_FLOAT && format.wBitsPerSample == 32)
        return DeviceSampleFormat::f32;
    if (tag == WAVE_FORMAT_PCM && format.wBitsPerSample == 16) return DeviceSampleFormat::i16;
    return DeviceSampleFormat::other;
}

std::string device_format_name(const WAVEFORMATEX& format) {
    WORD tag = format.wFormatTag;
    if (tag == WAVE_FORMAT_EXTENSIBLE && format.cbSize >= 22) {
        const auto& extensible = reinterpret_cast<const WAVEFORMATEXTENSIBLE&>(format);
        if (IsEqualGUID(extensible.SubFormat, kSubtypeFloat)) tag = WAVE_FORMAT_IEEE_FLOAT;
        if (IsEqualGUID(extensible.SubFormat, kSubtypePcm)) tag = WAVE_FORMAT_PCM;
    }
    const std::string bits = std::to_string(format.wBitsPerSample) + "-bit";
    if (tag == WAVE_FORMAT_IEEE_FLOAT) return bits + " float";
    if (tag == WAVE_FORMAT_PCM) return bits + " integer";
    return bits + " (format tag " + std::to_string(tag) + ")";
}

void make_audio_device_fail_for_test(bool fail) {
    device_fails_for_test.store(fail);
}

void make_audio_device_stall_for_test(bool stall) {
    device_stalls_for_test.store(stall);
}

void wake_audio_output(AudioOutput& output) {
    SetEvent(output.resume);
}

void close_audio_output(AudioOutput* output) {
    if (!output) return;
    SetEvent(output->stop);
    if (output->thread.joinable()) output->thread.join();
    CloseHandle(output->stop);
    if (output->resume) CloseHandle(output->resume);
    delete output;
}

OpenedAudioOutput open_audio_output(std::shared_ptr<MixerShared> mixer) {
    OpenedAudioOutput result;
    HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!stop) {
        result.error =
            error_text("The sound output couldn't be started", HRESULT_FROM_WIN32(GetLastError()));
        return result;
    }
    AudioOutputHandle output(
        new AudioOutput{stop, CreateEventW(nullptr, FALSE, FALSE, nullptr), {}});
    if (!output->resume) {
        result.error =
            error_text("The sound output couldn't be started", HRESULT_FROM_WIN32(GetLastError()));
        return result;
    }
    std::promise<Opening> promise;
    std::future<Opening> future = promise.get_future();
    try {
        output->thread = std::thread(render_thread, std::move(mixer),
                                     Signals{output->stop, output->resume}, std::move(promise));
    } catch (const std::system_error& e) {
        result.error = std::string("The sound output couldn't be started: ") + e.what();
        return result;
    }
    Opening opening = future.get();
    result.error = std::move(opening.error);
    result.rate = opening.rate;
    // Otherwise closing joins the thread, which has already ended.
    if (opening.running) result.output = std::move(output);
    return result;
}

}  // namespace tw
