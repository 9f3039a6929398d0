/*
 * Fits the picture's caption within caption_max_width, asking the caller's measure function for
 * each width it tries. fit_caption first tries the whole "{phrase}   ({place})" text at each font
 * height, largest first. Past that it stays at the smallest height and drops trailing place words,
 * then the whole place, then trailing phrase words, and last cuts the first phrase word between
 * letters. Each shortened form ends in the ellipsis.
 */
#include "picture/caption_fit.h"

#include <algorithm>
#include <vector>

namespace tw {

namespace {

constexpr std::string_view ellipsis = "\xE2\x80\xA6";

// Splits on single spaces and skips the empty runs between repeated, leading or trailing spaces,
// so "Rex  is" gives two words; the views point into `text`.
std::vector<std::string_view> words_of(std::string_view text) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// The first `count` words, shortened with an ellipsis.
std::string first_words(const std::vector<std::string_view>& words, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) text += ' ';
        text += words[i];
    }
    return text + std::string(ellipsis);
}

// The longest start of the text, cut between letters (never inside one) and
// ended with an ellipsis, that fits; for a single word too long for the
// picture.
std::string cut_letters(std::string_view text, int32_t height, const MeasureCaption& measure) {
    for (size_t end = text.size(); end > 0; --end) {
        // A byte of the form 10xxxxxx continues a UTF-8 letter, so a cut falls only before a lead
        // byte; if no cut fits, the ellipsis alone is returned.
        if (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u)
            continue;  // inside a letter of several bytes
        const std::string shortened = std::string(text.substr(0, end)) + std::string(ellipsis);
        if (measure(shortened, height) <= caption_max_width) return shortened;
    }
    return std::string(ellipsis);
}

}  // namespace

std::string caption_text(CaptionParts parts) {
    if (parts.place.empty()) return std::string(parts.phrase);
    return std::string(parts.phrase) + "   (" + std::string(parts.place) + ")";
}

FittedCaption fit_caption(CaptionParts parts, const MeasureCaption& measure) {
    const std::string whole = caption_text(parts);
    for (const int32_t height : caption_font_heights)
        if (measure(whole, height) <= caption_max_width) return {height, whole};

    const int32_t smallest = caption_font_heights.back();
    const auto fits = [&](const std::string& text) {
        return measure(text, smallest) <= caption_max_width;
    };
    const std::vector<std::string_view> place = words_of(parts.place);
    // The test decrements before the body runs, so a three-word place tries two words, then one;
    // all three were tried in the whole caption, and none is the phrase-alone step below.
    for (size_t count = place.size(); count-- > 1;) {
        std::string text = std::string(parts.phrase) + "   (" + first_words(place, count) + ")";
        if (fits(text)) return {smallest, std::move(text)};
    }
    std::string phrase(parts.phrase);
    if (fits(phrase)) return {smallest, std::move(phrase)};
    const std::vector<std::string_view> words = words_of(parts.phrase);
    for (size_t count = words.size(); count-- > 1;) {
        std::string text = first_words(words, count);
        if (fits(text)) return {smallest, std::move(text)};
    }
    return {smallest, cut_letters(words.empty() ? std::string_view{} : words.front(), smallest,
                                  measure)};
}

}  // namespace tw
