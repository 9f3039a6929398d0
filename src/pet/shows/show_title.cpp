#include "pet/shows/shows.h"

#include <array>

#include "pet/text.h"

namespace tw {

std::string_view show_level_text(ShowLevel level) {
    static constexpr std::array<std::string_view, 4> words{"neighborhood", "town", "state",
                                                           "national"};
    return words[level > 3 ? 3 : level];
}

std::string_view show_kind_text(ShowKind kind) {
    switch (kind) {
        case ShowKind::dog_show:
            return "dog show";
        case ShowKind::trick_contest:
            return "trick contest";
        default:
            return "cat show";
    }
}

std::string show_title(const Show& show) {
    return fill("{} {}", {show_level_text(show.level), show_kind_text(show.kind)});
}

}  // namespace tw
