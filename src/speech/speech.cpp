#include "speech/speech.h"

#include "base/unicode.h"

namespace tw {

void speak(Speech& speech, std::string_view text, bool interrupt) {
    if (trim_white_space(text).empty()) return;
    const SpeechPorts& ports = speech.ports;
    void* context = speech.context.get();

    // Asked on every line, so a screen reader started or closed while the
    // game runs takes over, or hands back, from the next line on.
    const bool has_reader =
        ports.reader_test_if_running && ports.reader_speak && ports.reader_cancel;
    if (has_reader && ports.reader_test_if_running(context) == 0) {
        if (interrupt) ports.reader_cancel(context);
        ports.reader_speak(context, text);
        return;
    }
    if (!ports.voice_speak) return;
    uint32_t flags = voice_async | voice_is_not_xml;
    if (interrupt) flags |= voice_purge_before_speak;
    ports.voice_speak(context, text, flags);
}

}  // namespace tw
