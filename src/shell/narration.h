#pragma once
// Delivering narration: every line is listed under the time of day at the
// top of "What's happening", spoken, and its sound played at the line's pan,
// by the rules of the notification area and of interrupting.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "pet/types.h"
#include "sound/sound_id.h"

namespace tw {

// The local date and time as the platform reads it.
struct LocalTime {
    uint16_t year = 2000;
    uint16_t month = 1;
    uint16_t day = 1;
    uint32_t hour = 0;  // 0..23
    uint32_t minute = 0;
};

inline constexpr size_t happening_row_limit = 200;

// "9:05 AM", "12:00 PM": the 12-hour clock without a leading zero.
std::string time_stamp(uint32_t hour, uint32_t minute);

// The volume a line's sound plays at: the birds and the outdoor steps are
// quieter than the rest.
float narration_volume(SoundId sound);

// The "What's happening" list, newest row first, as the platform keeps it.
// It scrolls sideways as far as its longest row is drawn wide. A row put in
// above the highlighted one moves the highlight down with its row; removing
// the highlighted row leaves none.
struct RowListPorts {
    void* context = nullptr;
    size_t (*count)(void* context) = nullptr;
    void (*insert_first)(void* context, std::string_view row) = nullptr;
    void (*remove_last)(void* context) = nullptr;
    int32_t (*row_width)(void* context, size_t row) = nullptr;  // as drawn, in pixels
    int32_t (*extent)(void* context) = nullptr;                 // how far it scrolls sideways
    void (*set_extent)(void* context, int32_t width) = nullptr;
    std::optional<size_t> (*highlighted)(void* context) = nullptr;
    void (*highlight)(void* context, size_t row) = nullptr;
};

// Lists "{stamp}: {text}" at the top and keeps the newest 200 rows, and the
// sideways extent at the longest of them. A player reading the oldest row
// when it falls off is left on the new oldest. Neither speaks nor sounds.
void add_timed_line(const RowListPorts& list, const LocalTime& now, std::string_view text);

// Where a delivery goes. `in_tray` is asked afresh for every line.
struct NarrationTargets {
    void* context = nullptr;
    bool (*in_tray)(void* context) = nullptr;
    void (*list)(void* context, std::string_view text) = nullptr;
    void (*speak)(void* context, std::string_view text, bool interrupt) = nullptr;
    void (*play)(void* context, SoundId sound, float pan, float volume) = nullptr;
};

// Every line in order: text is listed; it is spoken and sounded unless the
// game is in the tray and the line isn't urgent. With `interrupt_first` only
// the first line spoken cuts off the speech in progress. A line without text
// is a sound cue alone.
void deliver_narration(const NarrationTargets& targets, const Lines& lines, bool interrupt_first);

}  // namespace tw
