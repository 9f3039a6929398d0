/*
 * Tests the narration helpers through fakes that stand in for a list box, delivery targets and the
 * screen reader. `time_stamp` is checked against a table of clock times. `add_timed_line` drives
 * `FakeList` through `RowListPorts`, showing the newest-first order, the 200-row cap, how the
 * highlight moves and the sideways extent. `deliver_narration` drives `Recorder` through
 * `NarrationTargets`, whose event log shows which lines are listed, spoken, interrupting or
 * sounded. The last test routes speaking through a real `Speech` whose reader ports record calls.
 */
#include "shell/narration.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "speech/speech.h"

namespace tw {
namespace {

// Hour 0 reads as 12 AM and 12 as 12 PM, 13 becomes 1 PM, minutes are always two digits and hours
// never padded.
TEST(TimeStamp, TwelveHourClock) {
    struct Case {
        uint32_t hour, minute;
        const char* stamp;
    };
    const Case cases[] = {
        {0, 5, "12:05 AM"}, {12, 0, "12:00 PM"},  {13, 9, "1:09 PM"},
        {9, 5, "9:05 AM"},  {11, 59, "11:59 AM"}, {23, 30, "11:30 PM"},
    };
    // The hour and minute are streamed so a failure names its case.
    for (const Case& c : cases)
        EXPECT_EQ(time_stamp(c.hour, c.minute), c.stamp) << c.hour << ":" << c.minute;
}

// Rows drawn 7 pixels a character; the highlight stays on its row as a
// list box's does, and goes with it.
struct FakeList {
    // Index 0 is the top row, which is the newest, as the `insert_first` port puts new rows there.
    std::deque<std::string> rows;
    int32_t extent = 0;
    // Empty when no row is highlighted.
    std::optional<size_t> highlighted;
    RowListPorts ports() {
        RowListPorts p;
        p.context = this;
        p.count = [](void* c) { return static_cast<FakeList*>(c)->rows.size(); };
        p.insert_first = [](void* c, std::string_view row) {
            auto* list = static_cast<FakeList*>(c);
            list->rows.emplace_front(row);
            // Every row moves down one, so the index is bumped to keep the highlight on the same
            // text.
            if (list->highlighted) ++*list->highlighted;
        };
        p.remove_last = [](void* c) {
            auto* list = static_cast<FakeList*>(c);
            list->rows.pop_back();
            // After the pop, `size()` equals the old last index, so a highlight on the removed row
            // is cleared. With 200 rows and highlight 199, the insert first makes it 200 and the
            // pop leaves size 200, which clears it.
            if (list->highlighted == list->rows.size()) list->highlighted.reset();
        };
        // For example "12:00 AM: " plus 60 characters is 70 characters, or 490 pixels.
        p.row_width = [](void* c, size_t row) {
            return static_cast<int32_t>(7 * static_cast<FakeList*>(c)->rows.at(row).size());
        };
        p.extent = [](void* c) { return static_cast<FakeList*>(c)->extent; };
        p.set_extent = [](void* c, int32_t w) { static_cast<FakeList*>(c)->extent = w; };
        p.highlighted = [](void* c) { return static_cast<FakeList*>(c)->highlighted; };
        p.highlight = [](void* c, size_t row) { static_cast<FakeList*>(c)->highlighted = row; };
        return p;
    }
};

// Each row is the stamp, ": ", then the text exactly as given, so "  " gives "1:09 PM:   ".
TEST(AddTimedLine, NewestFirstUnchangedText) {
    FakeList list;
    LocalTime now;
    now.hour = 13;
    now.minute = 9;
    add_timed_line(list.ports(), now, "Rex barks.");
    add_timed_line(list.ports(), now, "  ");
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[0], "1:09 PM:   ");
    EXPECT_EQ(list.rows[1], "1:09 PM: Rex barks.");
}

TEST(AddTimedLine, KeepsTheNewest200Rows) {
    FakeList list;
    LocalTime now;
    // A default `LocalTime` stamps as 12:00 AM, as the expected rows show.
    for (int i = 1; i <= 201; ++i)
        add_timed_line(list.ports(), now, std::to_string(i));
    ASSERT_EQ(list.rows.size(), 200u);
    EXPECT_EQ(list.rows.front(), "12:00 AM: 201");
    EXPECT_EQ(list.rows.back(), "12:00 AM: 2");  // the first row fell off the end
}

// The player reading a row keeps reading it as lines come in above; one
// reading the oldest row when it falls off the end is left on the new
// oldest, not on nothing.
TEST(AddTimedLine, TheHighlightOutlivesTheRowLimit) {
    struct Case {
        std::optional<size_t> before;  // highlighted in a full list
        std::optional<size_t> after;
    };
    // 199 is the oldest row; the fake clears it, and the expected result is the new oldest at 199.
    // 198 and 0 follow their row down one, and no highlight stays none.
    const Case cases[] = {
        {199, 199},
        {198, 199},
        {0, 1},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        FakeList list;
        LocalTime now;
        for (int i = 1; i <= 200; ++i)
            add_timed_line(list.ports(), now, std::to_string(i));
        list.highlighted = c.before;
        add_timed_line(list.ports(), now, "201");
        ASSERT_EQ(list.rows.size(), 200u);
        EXPECT_EQ(list.highlighted, c.after) << c.before.value_or(999);
    }
    // Repeated overflows keep the player on row 199, whose text moves on each time. After "201",
    // rows run 201 down to 2, so row 199 holds "2".
    FakeList list;
    LocalTime now;
    for (int i = 1; i <= 200; ++i)
        add_timed_line(list.ports(), now, std::to_string(i));
    list.highlighted = 199;
    for (int i = 201; i <= 203; ++i) {
        add_timed_line(list.ports(), now, std::to_string(i));
        ASSERT_EQ(list.highlighted, 199u);
        EXPECT_EQ(list.rows[199], "12:00 AM: " + std::to_string(i - 199));
    }
}

// The list scrolls sideways as far as its longest row, also once the longest
// has fallen off the end.
TEST(AddTimedLine, ScrollsSidewaysToTheLongestRowKept) {
    // Trace: the 60-x row sets 7*70 = 490, and "short" never narrows it. After 200 lines the x row
    // is last. The 201st line drops it, so the extent falls to the 30-y row, 7*40 = 280.
    FakeList list;
    LocalTime now;
    const std::string stamp = "12:00 AM: ";
    add_timed_line(list.ports(), now, std::string(60, 'x'));
    add_timed_line(list.ports(), now, "short");
    EXPECT_EQ(list.extent, 7 * static_cast<int32_t>(stamp.size() + 60));
    add_timed_line(list.ports(), now, std::string(30, 'y'));
    for (int i = 0; i < 197; ++i)
        add_timed_line(list.ports(), now, "short");
    ASSERT_EQ(list.rows.back(), stamp + std::string(60, 'x'));
    EXPECT_EQ(list.extent, 7 * static_cast<int32_t>(stamp.size() + 60));
    add_timed_line(list.ports(), now, "short");
    EXPECT_EQ(list.extent, 7 * static_cast<int32_t>(stamp.size() + 30));
}

// Records what a delivery does, in order.
struct Recorder {
    // The answer used once `tray_by_line` runs out.
    bool in_tray = false;
    std::vector<bool> tray_by_line;  // when given, the answer for each line asked
    size_t asked = 0;
    std::vector<std::string> events;
    NarrationTargets targets() {
        NarrationTargets t;
        t.context = this;
        t.in_tray = [](void* c) {
            auto* r = static_cast<Recorder*>(c);
            // Each call takes the next entry, so `asked` also counts how many times the tray was
            // asked.
            const size_t i = r->asked++;
            return i < r->tray_by_line.size() ? r->tray_by_line[i] : r->in_tray;
        };
        t.list = [](void* c, std::string_view text) {
            static_cast<Recorder*>(c)->events.push_back("list " + std::string(text));
        };
        t.speak = [](void* c, std::string_view text, bool interrupt) {
            // Capital "SPEAK" marks an interrupting call so the log shows which line cut in.
            static_cast<Recorder*>(c)->events.push_back((interrupt ? "SPEAK " : "speak ") +
                                                        std::string(text));
        };
        // The sound is logged as its enum number, and pan and volume with `std::to_string`'s six
        // decimals.
        t.play = [](void* c, SoundId sound, float pan, float volume) {
            static_cast<Recorder*>(c)->events.push_back(
                "play " + std::to_string(static_cast<int>(sound)) + " " + std::to_string(pan) +
                " " + std::to_string(volume));
        };
        return t;
    }
};

NarrationLine line(std::string text, SoundId sound = SoundId::none, float pan = 0,
                   bool urgent = false) {
    return NarrationLine{std::move(text), sound, pan, urgent};
}

TEST(DeliverNarration, Rules) {
    struct Case {
        const char* name;
        bool in_tray;
        bool interrupt_first;
        Lines lines;
        std::vector<std::string> events;
    };
    // The cases show these rules. Blank text without sound does nothing. In the tray only urgent
    // lines are spoken and sounded. Volume is 0.85, except birds at 0.3 and outdoor steps at 0.5.
    // Only the first spoken line interrupts, and only when `interrupt_first` is set.
    const Case cases[] = {
        {"empty line without sound does nothing", false, true, {line("")}, {}},
        {"sound cue only",
         false,
         true,
         {line("", SoundId::bark, -0.5f)},
         {"play 0 -0.500000 0.850000"}},
        {"tray, not urgent: listed only",
         true,
         true,
         {line("Rex barks.", SoundId::bark)},
         {"list Rex barks."}},
        {"tray, urgent: listed, spoken, sounded",
         true,
         false,
         {line("Rex is dying.", SoundId::whine, 0.2f, true)},
         {"list Rex is dying.", "speak Rex is dying.", "play 1 0.200000 0.850000"}},
        {"tray, urgent cue sounds",
         true,
         false,
         {line("", SoundId::door, 0, true)},
         {"play 11 0.000000 0.850000"}},
        {"tray cue not urgent is silent", true, false, {line("", SoundId::door)}, {}},
        {"first line with text interrupts, not the cue before it",
         false,
         true,
         {line("", SoundId::door), line("A"), line("B")},
         {"play 11 0.000000 0.850000", "list A", "SPEAK A", "list B", "speak B"}},
        {"in the tray the first urgent line interrupts",
         true,
         true,
         {line("A"), line("B", SoundId::none, 0, true), line("C", SoundId::none, 0, true)},
         {"list A", "list B", "SPEAK B", "list C", "speak C"}},
        {"a tick never interrupts",
         false,
         false,
         {line("A"), line("B")},
         {"list A", "speak A", "list B", "speak B"}},
        {"quieter birds and outdoor steps",
         false,
         false,
         {line("", SoundId::birds), line("", SoundId::outdoor_steps)},
         {"play 12 0.000000 0.300000", "play 13 0.000000 0.500000"}},
    };
    // A fresh `Recorder` for each case, so no events or tray counts carry over.
    for (const Case& c : cases) {
        Recorder recorder;
        recorder.in_tray = c.in_tray;
        deliver_narration(recorder.targets(), c.lines, c.interrupt_first);
        EXPECT_EQ(recorder.events, c.events) << c.name;
    }
}

TEST(DeliverNarration, InTrayIsAskedForEveryLine) {
    // Something a line sets off may take the game out of the tray midway.
    Recorder flip;
    // "A" sees the tray and is only listed. "B" sees no tray, so it is the first line spoken and
    // takes the interrupt.
    flip.tray_by_line = {true, false};
    deliver_narration(flip.targets(), {line("A"), line("B")}, true);
    EXPECT_EQ(flip.events, (std::vector<std::string>{"list A", "list B", "SPEAK B"}));
}

// Delivery through the real speech routing: the screen reader is cut off
// once, before the first line, and blank text is listed but never heard.
TEST(DeliverNarration, ThroughTheScreenReader) {
    // Static because the ports are captureless lambdas that can't capture a local. It is cleared
    // so a repeated run starts empty.
    static std::vector<std::string> calls;
    calls.clear();
    Speech speech;
    // With this answer the calls below go to the reader ports, and "voice" would show any other
    // routing.
    speech.ports.reader_test_if_running = [](void*) { return int32_t{0}; };
    speech.ports.reader_speak = [](void*, std::string_view text) {
        calls.push_back("speak " + std::string(text));
    };
    speech.ports.reader_cancel = [](void*) { calls.push_back("cancel"); };
    speech.ports.voice_speak = [](void*, std::string_view, uint32_t) { calls.push_back("voice"); };

    struct Context {
        Speech* speech;
        std::vector<std::string> listed;
    } context{&speech, {}};
    NarrationTargets t;
    t.context = &context;
    t.in_tray = [](void*) { return false; };
    t.list = [](void* c, std::string_view text) {
        static_cast<Context*>(c)->listed.emplace_back(text);
    };
    t.speak = [](void* c, std::string_view text, bool interrupt) {
        speak(*static_cast<Context*>(c)->speech, text, interrupt);
    };
    t.play = [](void*, SoundId, float, float) {};

    // The interrupt appears as one "cancel" before the first line only. The whitespace-only line
    // is listed but never reaches `reader_speak`, and the spaces around " Rex sits. " are kept.
    deliver_narration(t, {line(" Rex sits. "), line(" \t"), line("Good dog!")}, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel", "speak  Rex sits. ", "speak Good dog!"}));
    EXPECT_EQ(context.listed, (std::vector<std::string>{" Rex sits. ", " \t", "Good dog!"}));
}

}  // namespace
}  // namespace tw
