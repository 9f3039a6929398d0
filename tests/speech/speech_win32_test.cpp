#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include "speech/speech.h"

namespace tw {
namespace {

// No controller library lies beside the test program, so lines go to the
// system voice; under Wine its Speak fails, and that must stay silent.
TEST(SpeechWin32, WithoutTheControllerLibraryTheSystemVoiceIsTriedAndFailuresStaySilent) {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        Speech speech = load_speech();
        EXPECT_EQ(speech.ports.reader_test_if_running, nullptr);
        EXPECT_EQ(speech.ports.reader_speak, nullptr);
        EXPECT_EQ(speech.ports.reader_cancel, nullptr);
        ASSERT_NE(speech.ports.voice_speak, nullptr);
        speak(speech, "Rex barks.", false);
        speak(speech, "Rex wags his tail.", true);
        speak(speech, "  ", true);
    }
    if (SUCCEEDED(com)) CoUninitialize();
}

}  // namespace
}  // namespace tw
