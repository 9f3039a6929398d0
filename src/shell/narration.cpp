/*
 * Formats clock stamps, picks each sound's volume, and drives the "What's happening" list and the
 * speech through function-pointer ports. add_timed_line inserts at the top, trims to
 * happening_row_limit, keeps the highlight on a row that still exists and updates the sideways
 * extent. deliver_narration sends each line to the list, speech and sound.
 */
#include "shell/narration.h"

#include <algorithm>

#include "base/text.h"

namespace tw {

// Example: hour 0 gives "12:00 AM"; hour 13, minute 5 gives "1:05 PM". The hour is reduced modulo
// 24 first; the minute is not reduced.
std::string time_stamp(uint32_t hour, uint32_t minute) {
    hour %= 24;
    const uint32_t shown = hour % 12 == 0 ? 12 : hour % 12;
    std::string stamp = uint_text(shown) + ":";
    if (minute < 10) stamp += "0";
    stamp += uint_text(minute);
    stamp += hour < 12 ? " AM" : " PM";
    return stamp;
}

float narration_volume(SoundId sound) {
    if (sound == SoundId::birds) return 0.3f;
    if (sound == SoundId::outdoor_steps) return 0.5f;
    return 0.85f;
}

namespace {

// The widest row as drawn; 0 for an empty list.
int32_t longest_row(const RowListPorts& list) {
    int32_t longest = 0;
    const size_t count = list.count(list.context);
    for (size_t i = 0; i < count; ++i)
        longest = std::max(longest, list.row_width(list.context, i));
    return longest;
}

}  // namespace

void add_timed_line(const RowListPorts& list, const LocalTime& now, std::string_view text) {
    std::string row = time_stamp(now.hour, now.minute);
    row += ": ";
    row += text;
    list.insert_first(list.context, row);
    // Inserting can only widen the extent.
    int32_t extent = std::max(list.extent(list.context), list.row_width(list.context, 0));
    // Only when the row falling off the end was the longest are the rest
    // measured again.
    bool longest_gone = false;
    const std::optional<size_t> highlighted = list.highlighted(list.context);
    for (size_t count = list.count(list.context); count > happening_row_limit; --count) {
        // A removed row at least as wide as the extent may have been the widest, which forces a
        // full measure afterwards.
        longest_gone = longest_gone || list.row_width(list.context, count - 1) >= extent;
        list.remove_last(list.context);
    }
    // A highlight past the new last row moves to that last row.
    if (highlighted && *highlighted >= happening_row_limit)
        list.highlight(list.context, happening_row_limit - 1);
    if (longest_gone) extent = longest_row(list);
    list.set_extent(list.context, extent);
}

void deliver_narration(const NarrationTargets& targets, const Lines& lines, bool interrupt_first) {
    bool spoken = false;
    for (const NarrationLine& line : lines) {
        const bool in_tray = targets.in_tray(targets.context);
        const bool heard = !in_tray || line.urgent;
        if (!line.text.empty()) {
            targets.list(targets.context, line.text);
            if (!heard) continue;
            // Only the first line actually spoken may interrupt; lines without text don't use it
            // up.
            targets.speak(targets.context, line.text, interrupt_first && !spoken);
            spoken = true;
        }
        // A heard line plays its sound even without text.
        if (heard && line.sound != SoundId::none)
            targets.play(targets.context, line.sound, line.pan, narration_volume(line.sound));
    }
}

}  // namespace tw
