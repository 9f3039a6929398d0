/*
 * Says each walk's length as real time at the game speed, for the rows of the walk window, and
 * maps a chosen row back to its walk. The order of walk_row_table is both the rows' order and the
 * index that walk_of_row reads.
 */
#include "shell/walk_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "base/text.h"
#include "pet/activity_start.h"

namespace tw {

namespace {

struct WalkRow {
    WalkKind kind;
    std::string_view name;
};

constexpr auto walk_row_table = std::to_array<WalkRow>({
    {WalkKind::short_walk, "Short walk"},
    {WalkKind::normal, "Regular walk"},
    {WalkKind::long_walk, "Long walk"},
});

}  // namespace

std::string spoken_length(double seconds) {
    // The floor of 1 makes even a very short walk "about 5 seconds". At 57 s: fives = lround(11.4)
    // = 11, giving "about 55 seconds". At 82 s: fives = 16, halves = lround(2.73) = 3, so minutes
    // = 1 with a half, giving "about a minute and a half".
    const long fives = std::max(std::lround(seconds / 5), 1L);
    if (fives < 12) return fill("about {} seconds", {int_text(fives * 5)});
    const long halves = std::lround(seconds / 30);
    const long minutes = halves / 2;
    const bool half = halves % 2 != 0;
    if (minutes == 1) return half ? "about a minute and a half" : "about a minute";
    return fill(half ? "about {} and a half minutes" : "about {} minutes", {int_text(minutes)});
}

std::vector<std::string> walk_rows(double speed) {
    std::vector<std::string> rows;
    for (const WalkRow& row : walk_row_table) {
        rows.push_back(
            fill("{} ({})", {row.name, spoken_length(walk_length(row.kind) / speed)}));
    }
    return rows;
}

WalkKind walk_of_row(std::optional<size_t> row) {
    if (!row || *row >= walk_row_table.size()) return WalkKind::normal;
    return walk_row_table[*row].kind;
}

}  // namespace tw
