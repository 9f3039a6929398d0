/*
 * Checks how speak routes a line between a screen reader controller and the system voice, using
 * recording callbacks in Speech's ports. Every callback reaches the shared Recorder through the
 * context pointer and appends its call. Each test then compares the exact sequence of reader
 * tests, cancels and spoken text. reader_status is what the test callback returns, so changing it
 * between lines simulates a reader starting or closing.
 */
#include "speech/speech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

// Records every call the routing makes, in order.
struct Recorder {
    // With 0 the tests expect the reader to be used. With 1 or 2 lines go to the voice instead.
    int32_t reader_status = 0;
    std::vector<std::string> calls;
};

Recorder& recorder(void* context) {
    return *static_cast<Recorder*>(context);
}

int32_t test_if_running(void* context) {
    recorder(context).calls.push_back("test");
    return recorder(context).reader_status;
}
void reader_speak(void* context, std::string_view text) {
    recorder(context).calls.push_back("reader:" + std::string(text));
}
void reader_cancel(void* context) {
    recorder(context).calls.push_back("cancel");
}
// The flags are written into the logged call, as in voice17:Rex barks., so tests check flags and
// text together.
void voice_speak(void* context, std::string_view text, uint32_t flags) {
    recorder(context).calls.push_back("voice" + std::to_string(flags) + ":" + std::string(text));
}

struct Fixture {
    // The Recorder lives on the heap behind a shared_ptr, so its address stays the same when a
    // Fixture is returned by value.
    std::shared_ptr<Recorder> record = std::make_shared<Recorder>();
    Speech speech;
};

Fixture with_reader(int32_t status) {
    Fixture f;
    f.record->reader_status = status;
    // The order is the running test, then the reader's speak and cancel, then the voice.
    f.speech.ports = {test_if_running, reader_speak, reader_cancel, voice_speak};
    f.speech.context = f.record;
    return f;
}

Fixture voice_only() {
    Fixture f;
    f.speech.ports.voice_speak = voice_speak;
    f.speech.context = f.record;
    return f;
}

using Calls = std::vector<std::string>;

// Every line begins with a reader test. With status 0, only the interrupting line gets a cancel
// before it is spoken.
TEST(Speech, RunningReaderCancelsBeforeSpeakingOnlyWhenInterrupting) {
    Fixture f = with_reader(0);
    speak(f.speech, "Rex barks.", true);
    speak(f.speech, "Rex wags.", false);
    EXPECT_EQ(f.record->calls,
              (Calls{"test", "cancel", "reader:Rex barks.", "test", "reader:Rex wags."}));
}

TEST(Speech, SystemVoiceGetsAsyncPlainTextFlagsAndPurgesOnInterrupt) {
    Fixture f = voice_only();
    speak(f.speech, "Rex barks.", false);
    speak(f.speech, "Rex wags.", true);
    // The interrupting line's flags, 19, exceed the plain line's 17 by 2.
    EXPECT_EQ(f.record->calls, (Calls{"voice17:Rex barks.", "voice19:Rex wags."}));
}

TEST(Speech, TextOfOnlyWhiteSpaceSaysNothingAndCutsNothingOff) {
    // Blanks, tabs, line breaks, a no-break space and an ideographic space.
    for (const char* text : {"", "   ", "\t\r\n", "\xC2\xA0", "\xE3\x80\x80 \n"}) {
        Fixture f = with_reader(0);
        speak(f.speech, text, true);
        // Not even the reader test or a cancel is logged, so an interrupting blank line cuts off
        // nothing.
        EXPECT_TRUE(f.record->calls.empty()) << '"' << text << '"';
        Fixture g = voice_only();
        speak(g.speech, text, true);
        EXPECT_TRUE(g.record->calls.empty()) << '"' << text << '"';
    }
}

TEST(Speech, SurroundingBlanksAreSpokenAsGiven) {
    Fixture f = with_reader(0);
    speak(f.speech, "  Mia purrs.\n", false);
    Fixture g = voice_only();
    speak(g.speech, "  Mia purrs.\n", false);
    EXPECT_EQ(f.record->calls, (Calls{"test", "reader:  Mia purrs.\n"}));
    EXPECT_EQ(g.record->calls, (Calls{"voice17:  Mia purrs.\n"}));
}

TEST(Speech, ReaderIsAskedOnEveryLineAndLinesNeverGoToBoth) {
    Fixture f = with_reader(1);  // library present, reader not running
    speak(f.speech, "one", true);
    f.record->reader_status = 0;  // the reader starts
    speak(f.speech, "two", true);
    f.record->reader_status = 2;  // and is closed again
    speak(f.speech, "three", false);
    // Status 1 sends "one" to the voice with interrupt flags and no cancel. Status 0 cancels
    // before "two". Status 2 sends "three" to the voice with plain flags.
    EXPECT_EQ(f.record->calls, (Calls{"test", "voice19:one", "test", "cancel", "reader:two", "test",
                                      "voice17:three"}));
}

TEST(Speech, AnIncompleteControllerIsNotUsed) {
    for (int missing = 0; missing < 3; ++missing) {
        Fixture f = with_reader(0);
        // With any one reader port missing, not even the test is called, and the line goes to the
        // voice with interrupt flags.
        if (missing == 0) f.speech.ports.reader_test_if_running = nullptr;
        if (missing == 1) f.speech.ports.reader_speak = nullptr;
        if (missing == 2) f.speech.ports.reader_cancel = nullptr;
        speak(f.speech, "Rex barks.", true);
        EXPECT_EQ(f.record->calls, (Calls{"voice19:Rex barks."})) << missing;
    }
}

TEST(Speech, NothingToSpeakWithIsSilent) {
    Fixture none;  // no entries at all
    none.speech.context = none.record;
    speak(none.speech, "Rex barks.", true);
    speak(none.speech, "Rex wags.", false);
    EXPECT_TRUE(none.record->calls.empty());

    Fixture reader_away = with_reader(1);  // the reader isn't running, and there is no voice
    reader_away.speech.ports.voice_speak = nullptr;
    speak(reader_away.speech, "Rex barks.", true);
    // Only the test is logged: the reader isn't running, and with no voice the line is dropped.
    EXPECT_EQ(reader_away.record->calls, (Calls{"test"}));

#ifndef _WIN32
    // Away from Windows there is nothing to speak with.
    Speech loaded = load_speech();
    EXPECT_EQ(loaded.ports.reader_speak, nullptr);
    EXPECT_EQ(loaded.ports.voice_speak, nullptr);
    // With every port null this call only has to return, with nothing to record.
    speak(loaded, "Rex barks.", false);
#endif
}

}  // namespace
}  // namespace tw
