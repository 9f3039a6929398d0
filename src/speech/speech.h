#pragma once
// Every line the game says aloud goes through `speak`: to the screen reader
// when its controller library was found and the reader runs right now,
// otherwise to the system voice. Speech never reports a failure; a line that
// can't be spoken is simply not heard.
#include <cstdint>
#include <memory>
#include <string_view>

namespace tw {

// The system voice's speak flags.
inline constexpr uint32_t voice_async = 1;
inline constexpr uint32_t voice_purge_before_speak = 2;
inline constexpr uint32_t voice_is_not_xml = 16;

// What the platform side offers. The three reader entries are the
// controller library's calls and come all together or not at all; the voice
// entry makes the system voice on first use (and tries again on the next
// line when that fails). Every entry gets the platform's context pointer.
struct SpeechPorts {
    int32_t (*reader_test_if_running)(void* context) = nullptr;  // 0: the reader runs
    void (*reader_speak)(void* context, std::string_view text) = nullptr;
    void (*reader_cancel)(void* context) = nullptr;
    void (*voice_speak)(void* context, std::string_view text, uint32_t flags) = nullptr;
};

struct Speech {
    SpeechPorts ports;
    // The platform's own state (the loaded library, the voice object);
    // dropping the last copy of it releases the voice.
    std::shared_ptr<void> context;
};

// Finds the screen reader's controller library beside the program (Windows);
// elsewhere gives a Speech that says nothing. Never fails.
Speech load_speech();

// Speaks the UTF-8 text. Text that is only white space is neither spoken nor
// allowed to cut anything off. With `interrupt`, whatever is being said or
// waits to be said is cut off first. The text goes out exactly as given,
// surrounding blanks included.
void speak(Speech& speech, std::string_view text, bool interrupt);

}  // namespace tw
