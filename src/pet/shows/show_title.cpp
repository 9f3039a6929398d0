/*
 * Turns a show's level and kind into words, clamping both through show_tables so any byte yields
 * one of the four level words and three kind words; show_title joins them, as in "state cat show".
 */
#include "pet/shows/show_title.h"

#include <array>

#include "base/code_table.h"
#include "base/text.h"
#include "pet/shows/show_tables.h"

namespace tw {

std::string_view show_level_text(ShowLevel level) {
    static constexpr std::array<std::string_view, 4> words{"neighborhood", "town", "state",
                                                           "national"};
    return words[show_level_index(level)];
}

std::string_view show_kind_text(ShowKind kind) {
    static constexpr auto words =
        one_row_per_code<ShowKind, std::string_view>({"dog show", "trick contest", "cat show"});
    return words[show_kind_index(kind)];
}

std::string show_title(const Show& show) {
    return fill("{} {}", {show_level_text(show.level), show_kind_text(show.kind)});
}

}  // namespace tw
