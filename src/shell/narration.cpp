#include "shell/narration.h"

#include "base/text.h"

namespace tw {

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

void add_timed_line(const RowListPorts& list, const LocalTime& now, std::string_view text) {
    std::string row = time_stamp(now.hour, now.minute);
    row += ": ";
    row += text;
    list.insert_first(list.context, row);
    while (list.count(list.context) > happening_row_limit)
        list.remove_last(list.context);
}

void deliver_narration(const NarrationTargets& targets, const Lines& lines, bool interrupt_first) {
    bool spoken = false;
    for (const NarrationLine& line : lines) {
        const bool in_tray = targets.in_tray(targets.context);
        const bool heard = !in_tray || line.urgent;
        if (!line.text.empty()) {
            targets.list(targets.context, line.text);
            if (!heard) continue;
            targets.speak(targets.context, line.text, interrupt_first && !spoken);
            spoken = true;
        }
        if (heard && line.sound != SoundId::none)
            targets.play(targets.context, line.sound, line.pan, narration_volume(line.sound));
    }
}

}  // namespace tw
