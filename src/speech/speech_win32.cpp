#include <windows.h>
// initguid.h must come after windows.h and before sapi.h so that the voice's
// class and interface ids are defined here rather than only declared.
#include <initguid.h>
#include <sapi.h>

#include <string>

#include "base/utf16_win32.h"
#include "speech/speech.h"

namespace tw {

namespace {

// The controller library's calls; on x64 the calling convention is the one
// convention there is.
using StatusCall = unsigned long(__stdcall*)();
using SpeakCall = unsigned long(__stdcall*)(const wchar_t*);

struct Win32Speech {
    StatusCall test_if_running = nullptr;
    SpeakCall speak_text = nullptr;
    StatusCall cancel_speech = nullptr;
    ISpVoice* voice = nullptr;  // made on the first line that needs it
};

void drop_win32_speech(void* pointer) {
    auto* speech = static_cast<Win32Speech*>(pointer);
    // The controller library stays loaded: a screen reader's client may keep
    // threads of its own, and nothing gains from unloading it.
    if (speech->voice) speech->voice->Release();
    delete speech;
}

// The running program's full path, or empty when Windows won't say.
std::wstring program_path() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 8; ++attempt) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
    return {};
}

template <typename Call>
Call find_call(HMODULE library, const char* name) {
    // Through void(*)(), which GCC accepts as a cast to any function type.
    return reinterpret_cast<Call>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

int32_t reader_test_if_running(void* context) {
    return static_cast<int32_t>(static_cast<Win32Speech*>(context)->test_if_running());
}

void reader_speak(void* context, std::string_view text) {
    const std::wstring wide = to_utf16(text);
    static_cast<Win32Speech*>(context)->speak_text(wide.c_str());
}

void reader_cancel(void* context) {
    static_cast<Win32Speech*>(context)->cancel_speech();
}

void voice_speak(void* context, std::string_view text, uint32_t flags) {
    auto* speech = static_cast<Win32Speech*>(context);
    if (!speech->voice) {
        void* made = nullptr;
        const HRESULT result =
            CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, &made);
        if (FAILED(result) || !made) return;  // silent now; the next line tries again
        speech->voice = static_cast<ISpVoice*>(made);
    }
    const std::wstring wide = to_utf16(text);
    // Under Wine, Speak answers E_NOTIMPL; a voice that can't speak only
    // leaves the line silent.
    speech->voice->Speak(wide.c_str(), flags, nullptr);
}

}  // namespace

Speech load_speech() {
    auto* state = new Win32Speech;
    Speech speech;
    speech.context = std::shared_ptr<void>(state, drop_win32_speech);
    speech.ports.voice_speak = voice_speak;

    std::wstring path = program_path();
    const size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return speech;
    path.resize(slash + 1);
    path += L"nvdaControllerClient.dll";

    // Only the program's own folder: a full path is never searched for.
    HMODULE library = LoadLibraryW(path.c_str());
    if (!library) return speech;
    auto test = find_call<StatusCall>(library, "nvdaController_testIfRunning");
    auto say = find_call<SpeakCall>(library, "nvdaController_speakText");
    auto cancel = find_call<StatusCall>(library, "nvdaController_cancelSpeech");
    if (!test || !say || !cancel) return speech;  // all three or none
    state->test_if_running = test;
    state->speak_text = say;
    state->cancel_speech = cancel;
    speech.ports.reader_test_if_running = reader_test_if_running;
    speech.ports.reader_speak = reader_speak;
    speech.ports.reader_cancel = reader_cancel;
    return speech;
}

}  // namespace tw
