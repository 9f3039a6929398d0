// WASAPI in shared mode on the default output device, in the device's own
// mix format. Every WASAPI object is made, used and released on the render
// thread; the window thread only starts that thread, hears whether the device
// opened, and at the end tells it to stop.
#include "sound/output_win32.h"

#include <audioclient.h>
#include <mmdeviceapi.h>

#include <charconv>
#include <future>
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

std::string error_text(const char* what, HRESULT hr) {
    char hex[8];
    auto end = std::to_chars(hex, hex + sizeof hex, static_cast<uint32_t>(hr), 16).ptr;
    return std::string(what) + " (error 0x" + std::string(hex, end) + ").";
}

struct Opening {
    uint32_t rate = 0;
    std::string error;
};

// What the render thread needs to fill the device's free frames.
struct Render {
    IAudioClient* client = nullptr;
    IAudioRenderClient* render = nullptr;
    UINT32 buffer_frames = 0;
    uint32_t channels = 0;
    DeviceSampleFormat format = DeviceSampleFormat::f32;
    AudioCallbackState callback;
};

// Errors while running are ignored: the next buffer simply tries again.
void fill_free_frames(Render& r) {
    UINT32 padding = 0;
    if (FAILED(r.client->GetCurrentPadding(&padding)) || padding >= r.buffer_frames) return;
    const UINT32 frames = r.buffer_frames - padding;
    BYTE* data = nullptr;
    if (FAILED(r.render->GetBuffer(frames, &data))) return;
    const size_t samples = static_cast<size_t>(frames) * r.channels;
    if (r.format == DeviceSampleFormat::f32) {
        audio_callback_f32(r.callback, std::span(reinterpret_cast<float*>(data), samples));
    } else {
        audio_callback_i16(r.callback, std::span(reinterpret_cast<int16_t*>(data), samples));
    }
    r.render->ReleaseBuffer(frames, 0);
}

void play_on_device(std::shared_ptr<MixerShared> mixer, HANDLE stop,
                    std::promise<Opening>& opened) {
    auto fail = [&](std::string text) { opened.set_value(Opening{0, std::move(text)}); };

    Com<IMMDeviceEnumerator> enumerator;
    HRESULT hr = CoCreateInstance(kMMDeviceEnumerator, nullptr, CLSCTX_ALL,
                                  __uuidof(IMMDeviceEnumerator), enumerator.out());
    if (FAILED(hr)) return fail(error_text("The audio service couldn't be reached", hr));
    Com<IMMDevice> device;
    hr = enumerator->GetDefaultAudioEndpoint(eRender, eConsole, &device.p);
    if (FAILED(hr)) return fail("No speakers or headphones were found.");
    Com<IAudioClient> client;
    hr = device->Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr, client.out());
    if (FAILED(hr)) return fail(error_text("The sound device couldn't be opened", hr));

    WAVEFORMATEX* format = nullptr;
    hr = client->GetMixFormat(&format);
    if (FAILED(hr) || !format) return fail(error_text("The sound format couldn't be read", hr));
    Render r;
    r.format = device_sample_format(*format);
    r.channels = format->nChannels;
    const uint32_t rate = format->nSamplesPerSec;
    if (r.format == DeviceSampleFormat::other || r.channels == 0 || rate == 0) {
        std::string name = device_format_name(*format);
        CoTaskMemFree(format);
        return fail("unknown sound format " + name);
    }
    // The buffer size is the system's own choice (a duration of 0).
    hr = client->Initialize(AUDCLNT_SHAREMODE_SHARED, AUDCLNT_STREAMFLAGS_EVENTCALLBACK, 0, 0,
                            format, nullptr);
    CoTaskMemFree(format);
    if (FAILED(hr)) return fail(error_text("The sound stream couldn't be made", hr));

    HANDLE wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!wake)
        return fail(
            error_text("The sound stream couldn't be made", HRESULT_FROM_WIN32(GetLastError())));
    Com<IAudioRenderClient> render;
    hr = client->SetEventHandle(wake);
    if (SUCCEEDED(hr)) hr = client->GetBufferSize(&r.buffer_frames);
    if (SUCCEEDED(hr)) hr = client->GetService(__uuidof(IAudioRenderClient), render.out());
    if (FAILED(hr)) {
        CloseHandle(wake);
        return fail(error_text("The sound stream couldn't be made", hr));
    }
    r.client = client.p;
    r.render = render.p;
    r.callback.mixer = std::move(mixer);
    r.callback.channels = r.channels;

    // The first buffer is filled before the stream starts, so it starts
    // with sound rather than a gap.
    fill_free_frames(r);
    hr = client->Start();
    if (FAILED(hr)) {
        CloseHandle(wake);
        return fail(error_text("The sound stream couldn't be started", hr));
    }
    opened.set_value(Opening{rate, {}});

    // A driver that never signals still gets its buffer topped up about
    // twice per buffer length.
    DWORD poll_ms = static_cast<DWORD>(static_cast<uint64_t>(r.buffer_frames) * 500 / rate);
    if (poll_ms < 1) poll_ms = 1;
    if (poll_ms > 50) poll_ms = 50;
    const HANDLE waits[2] = {stop, wake};
    for (;;) {
        const DWORD woke = WaitForMultipleObjects(2, waits, FALSE, poll_ms);
        if (woke == WAIT_OBJECT_0 || woke == WAIT_FAILED) break;
        fill_free_frames(r);
    }
    client->Stop();
    CloseHandle(wake);
}

void render_thread(std::shared_ptr<MixerShared> mixer, HANDLE stop, std::promise<Opening> opened) {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(com)) {
        opened.set_value(Opening{0, error_text("The audio service couldn't be reached", com)});
        return;
    }
    play_on_device(std::move(mixer), stop, opened);
    CoUninitialize();
}

}  // namespace

struct AudioOutput {
    HANDLE stop = nullptr;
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

void close_audio_output(AudioOutput* output) {
    if (!output) return;
    SetEvent(output->stop);
    if (output->thread.joinable()) output->thread.join();
    CloseHandle(output->stop);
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
    std::promise<Opening> promise;
    std::future<Opening> future = promise.get_future();
    AudioOutputHandle output(new AudioOutput{stop, {}});
    try {
        output->thread = std::thread(render_thread, std::move(mixer), stop, std::move(promise));
    } catch (const std::system_error& e) {
        result.error = std::string("The sound output couldn't be started: ") + e.what();
        return result;
    }
    Opening opening = future.get();
    if (!opening.error.empty()) {
        result.error = std::move(opening.error);
        return result;  // closing joins the thread, which has already ended
    }
    result.output = std::move(output);
    result.rate = opening.rate;
    return result;
}

}  // namespace tw
