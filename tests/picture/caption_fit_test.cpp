/*
 * Checks fit_caption with a measure that counts letters, so each expected text can be worked by
 * hand. The cases show it first tries smaller fonts, then shortens the place, then drops it, then
 * cuts the phrase. The phrase is cut after a whole word when it has a space and inside the word
 * when it has none. Every result must fit caption_max_width.
 */
#include "picture/caption_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

// A stand-in for the font: every letter half as wide as the font is high.
int32_t letters_measure(std::string_view text, int32_t height) {
    // A byte of the form 10xxxxxx continues a UTF-8 letter and adds nothing, so é counts once; the
    // width rounds down, so 3 letters at height 15 measure 22.
    int32_t letters = 0;
    for (const char c : text)
        letters += (static_cast<unsigned char>(c) & 0xC0u) == 0x80u ? 0 : 1;
    return letters * height / 2;
}

const std::string long_name = "Abcdefghijklmnopqrstuvwxyzabcd";  // 30 letters

TEST(CaptionFit, SmallerFontThenShorterPlaceThenShorterPhrase) {
    const std::string show_phrase = long_name + " is at the national trick contest";
    const std::string very_long = long_name + " " + long_name + " " + long_name;
    // At height 16 a letter is 8 wide, so 77 letters measure 616. The 63-letter show phrase plus "
    // (National", the three-byte mark and ")" make exactly 77, as do the cut phrase's 76 letters
    // and mark.
    const struct {
        std::string phrase;
        std::string place;
        int32_t height;
        std::string text;
    } cases[] = {
        {"Rex is eating", "Kitchen", 22, "Rex is eating   (Kitchen)"},
        {"Rex is at the neighborhood dog show", "Neighborhood dog show", 20,
         "Rex is at the neighborhood dog show   (Neighborhood dog show)"},
        {"Rex is sleeping", "", 22, "Rex is sleeping"},
        {show_phrase, "National trick contest", 16,
         show_phrase + "   (National\xE2\x80\xA6)"},
        {show_phrase + " again", "Bedroom", 16, show_phrase + " again"},
        {very_long + " is asleep", "Bedroom", 16,
         long_name + " " + long_name + "\xE2\x80\xA6"},
        {long_name + long_name + long_name + long_name, "Bedroom", 16,
         long_name + long_name + long_name.substr(0, 16) + "\xE2\x80\xA6"},
    };
    for (const auto& k : cases) {
        const FittedCaption fitted = fit_caption({k.phrase, k.place}, letters_measure);
        EXPECT_EQ(fitted.font_height, k.height) << k.phrase;
        EXPECT_EQ(fitted.text, k.text) << k.phrase;
        EXPECT_LE(letters_measure(fitted.text, fitted.font_height), caption_max_width) << k.phrase;
    }
}

TEST(CaptionFit, LettersOfSeveralBytesAreNeverSplit) {
    std::string word;
    for (int i = 0; i < 100; ++i) word += "\xC3\xA9";  // é
    const FittedCaption fitted = fit_caption({word, ""}, letters_measure);
    EXPECT_EQ(fitted.text, word.substr(0, 2 * 76) + "\xE2\x80\xA6");
}

}  // namespace
}  // namespace tw
