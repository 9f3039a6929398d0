/*
 * Checks decode_wav against WAVE files assembled byte by byte in memory and against files written
 * by sox. The helpers build a file from the inside out: fmt_body, extensible_body, s16 and f32
 * make chunk bodies, chunk wraps each body in a four-byte id and a 32-bit size, and wav puts RIFF,
 * the total size and WAVE in front. Each Case pairs a file with the mono samples it must decode
 * to, or with nothing when decoding must fail, and with the rate it must report. Samples are
 * compared with exact float equality, so every expected value is a ratio that a float holds
 * exactly.
 */
#include "sound/wav.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "sound/file_bytes.h"

namespace tw {
namespace {

using test::Bytes;
using test::put16;
using test::put32;

// A chunk with its declared size taken from the body unless given.
Bytes chunk(const char* id, const Bytes& body, std::optional<uint32_t> declared = {}) {
    Bytes b(id, id + 4);
    // A declared size that differs from the real body lets a case claim more data than the file
    // holds, as the 4000-byte data chunk and the 0xFFFFFFFF junk chunk below do.
    put32(b, declared.value_or(static_cast<uint32_t>(body.size())));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

Bytes fmt_body(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits) {
    Bytes b;
    put16(b, format);
    put16(b, channels);
    put32(b, rate);
    // Byte rate and block align are derived by integer division. For 16-bit mono at 8000 Hz this
    // gives 8000 * 1 * 2 = 16000 and 2. Twelve bits round down to one byte here and four bits to
    // none.
    put32(b, rate * channels * (bits / 8));
    put16(b, static_cast<uint16_t>(channels * (bits / 8)));
    put16(b, bits);
    return b;
}

// The extensible layout: cbSize, valid bits, channel mask, then the GUID,
// whose first two bytes are the real format.
Bytes extensible_body(uint16_t sub_format, uint16_t channels, uint16_t bits) {
    // The full body is 40 bytes. It holds the 16 bytes of fmt_body with format code 65534, then 2
    // + 2 + 4 bytes for cbSize, valid bits and mask, then the 16-byte GUID: the sub format
    // followed by 14 filler bytes.
    Bytes b = fmt_body(65534, channels, 8000, bits);
    put16(b, 22);
    put16(b, bits);
    put32(b, 0);
    put16(b, sub_format);
    for (int i = 0; i < 14; ++i)
        b.push_back(0x11);
    return b;
}

// Truncates a copy. first(extensible_body(...), 24) keeps the 16 base bytes plus cbSize, valid
// bits and mask but drops the sub format. first(fmt_body(...), 14) drops the bits-per-sample
// field.
Bytes first(Bytes b, size_t n) {
    b.resize(n);
    return b;
}

// The RIFF size counts WAVE and every chunk, but not RIFF or the size field itself. It is fixed
// here, so bytes appended afterwards, as in the data-past-the-end case, lie outside it.
Bytes wav(const std::vector<Bytes>& chunks) {
    Bytes body = {'W', 'A', 'V', 'E'};
    for (const Bytes& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    Bytes b = {'R', 'I', 'F', 'F'};
    put32(b, static_cast<uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// Casting to int16_t first keeps negative values in range, so -32768 becomes the bit pattern
// 0x8000 before put16 writes it.
Bytes s16(std::initializer_list<int> values) {
    Bytes b;
    for (int v : values)
        put16(b, static_cast<uint16_t>(static_cast<int16_t>(v)));
    return b;
}

// memcpy moves the float's bit pattern into an integer, so put32 writes the float's own bytes.
Bytes f32(std::initializer_list<float> values) {
    Bytes b;
    for (float v : values) {
        uint32_t raw;
        std::memcpy(&raw, &v, 4);
        put32(b, raw);
    }
    return b;
}

struct Case {
    const char* what;
    Bytes file;
    std::optional<std::vector<float>> samples;  // nothing: decoding must fail
    // Only the 22050 Hz case sets this. Every other decoding case expects the 8000 Hz its fmt
    // chunk declares, and failing cases never read it.
    uint32_t rate = 8000;
};

std::vector<Case> cases() {
    // In the failing cases, 32-bit integer PCM with four data bytes fails, but the same encoding
    // with two bytes decodes to an empty sound. Likewise, 5 bytes of 24-bit stereo fall short of
    // one 6-byte frame. So when no whole frame fits, the cases expect an empty sound whatever the
    // encoding.
    Bytes pcm16_fmt = chunk("fmt ", fmt_body(1, 1, 8000, 16));
    // A LIST body of three bytes is odd-sized, so a zero pad byte follows outside its declared
    // size. The data chunk after it decodes to 0.5 only if that pad is stepped over.
    Bytes odd_list = chunk("LIST", Bytes(3, 'x'));
    odd_list.push_back(0);  // the pad byte
    // The expected values come from dividing by full scale. For 16-bit, 16384 / 32768 = 0.5, and
    // 32767 reaches only 32767/32768. 8-bit data is unsigned around 128, so 192 gives 64/128 =
    // 0.5. For 24-bit, the little-endian bytes 00 00 40 are 0x400000, which gives 0.5, and FF FF
    // FF gives -1/8388608. Stereo frames are averaged, so (16384, -16384) gives 0.
    return {
        {"16-bit mono", wav({pcm16_fmt, chunk("data", s16({0, 16384, -32768, 32767}))}),
         std::vector<float>{0.0f, 0.5f, -1.0f, 32767.0f / 32768.0f}},
        {"rate is the file's own",
         wav({chunk("fmt ", fmt_body(1, 1, 22050, 16)), chunk("data", s16({16384}))}),
         std::vector<float>{0.5f}, 22050},
        {"8-bit unsigned",
         wav({chunk("fmt ", fmt_body(1, 1, 8000, 8)), chunk("data", Bytes{128, 255, 0, 192})}),
         std::vector<float>{0.0f, 127.0f / 128.0f, -1.0f, 0.5f}},
        {"24-bit signed",
         wav({chunk("fmt ", fmt_body(1, 1, 8000, 24)),
              chunk("data", Bytes{0, 0, 0x40, 0, 0, 0x80, 0xFF, 0xFF, 0xFF})}),
         std::vector<float>{0.5f, -1.0f, -1.0f / 8388608.0f}},
        {"32-bit float, not clamped",
         wav({chunk("fmt ", fmt_body(3, 1, 8000, 32)), chunk("data", f32({1.5f, -0.25f}))}),
         std::vector<float>{1.5f, -0.25f}},
        {"stereo averaged",
         wav({chunk("fmt ", fmt_body(1, 2, 8000, 16)),
              chunk("data", s16({16384, -16384, 16384, 16384, -32768, 0}))}),
         std::vector<float>{0.0f, 0.5f, -0.5f}},
        {"channel count 0 is one channel",
         wav({chunk("fmt ", fmt_body(1, 0, 8000, 16)), chunk("data", s16({16384, -16384}))}),
         std::vector<float>{0.5f, -0.5f}},
        {"extensible integer PCM",
         wav({chunk("fmt ", extensible_body(1, 1, 16)), chunk("data", s16({-16384}))}),
         std::vector<float>{-0.5f}},
        {"extensible float",
         wav({chunk("fmt ", extensible_body(3, 1, 32)), chunk("data", f32({0.75f}))}),
         std::vector<float>{0.75f}},
        {"extensible cut short keeps its own format code",
         wav({chunk("fmt ", first(extensible_body(1, 1, 16), 24)), chunk("data", s16({1}))}),
         std::nullopt},
        {"odd chunk before data is padded", wav({pcm16_fmt, odd_list, chunk("data", s16({16384}))}),
         std::vector<float>{0.5f}},
        {"data before fmt", wav({chunk("data", s16({1, 2})), pcm16_fmt}), std::nullopt},
        {"no data chunk", wav({pcm16_fmt}), std::nullopt},
        {"no fmt chunk", wav({chunk("data", s16({1}))}), std::nullopt},
        {"fmt shorter than 16 bytes is skipped",
         wav({chunk("fmt ", first(fmt_body(1, 1, 8000, 16), 14)), chunk("data", s16({1}))}),
         std::nullopt},
        {"later fmt wins",
         wav({chunk("fmt ", fmt_body(1, 1, 8000, 8)), pcm16_fmt, chunk("data", s16({16384}))}),
         std::vector<float>{0.5f}},
        {"data past the end is read in whole frames",
         [] {
             // The chunk declares 4000 bytes, but only 6 follow, plus one byte appended after the
             // RIFF size was set. Those 7 bytes hold one whole 4-byte stereo frame, (16384 +
             // 16384) / 2 / 32768 = 0.5. The remaining 3 bytes are not a frame.
             Bytes b = wav({chunk("fmt ", fmt_body(1, 2, 8000, 16)),
                            chunk("data", s16({16384, 16384, 1000}), 4000)});
             b.push_back(0x7F);  // half of a further sample
             return b;
         }(),
         std::vector<float>{0.5f}},
        {"data shorter than a frame is an empty sound",
         wav({chunk("fmt ", fmt_body(1, 2, 8000, 24)), chunk("data", Bytes{1, 2, 3, 4, 5})}),
         std::vector<float>{}},
        {"empty data even in an unsupported encoding",
         wav({chunk("fmt ", fmt_body(1, 1, 8000, 32)), chunk("data", Bytes{1, 2})}),
         std::vector<float>{}},
        {"32-bit integer PCM",
         wav({chunk("fmt ", fmt_body(1, 1, 8000, 32)), chunk("data", Bytes{1, 2, 3, 4})}),
         std::nullopt},
        {"12-bit PCM", wav({chunk("fmt ", fmt_body(1, 1, 8000, 12)), chunk("data", s16({1}))}),
         std::nullopt},
        {"64-bit float", wav({chunk("fmt ", fmt_body(3, 1, 8000, 64)), chunk("data", Bytes(8, 0))}),
         std::nullopt},
        {"compressed format",
         wav({chunk("fmt ", fmt_body(2, 1, 8000, 16)), chunk("data", s16({1}))}), std::nullopt},
        {"bits below 8", wav({chunk("fmt ", fmt_body(1, 1, 8000, 4)), chunk("data", s16({1}))}),
         std::nullopt},
        {"rate 0", wav({chunk("fmt ", fmt_body(1, 1, 0, 16)), chunk("data", s16({1}))}),
         std::nullopt},
        {"chunk size near 4 GiB does not wrap around",
         wav({pcm16_fmt, chunk("junk", Bytes(4, 0), 0xFFFFFFFF), chunk("data", s16({1}))}),
         std::nullopt},
        {"not RIFF",
         [] {
             Bytes b = wav({chunk("fmt ", fmt_body(1, 1, 8000, 16)), chunk("data", s16({1}))});
             // Byte 0 is the R of RIFF.
             b[0] = 'X';
             return b;
         }(),
         std::nullopt},
        {"not WAVE",
         [] {
             Bytes b = wav({chunk("fmt ", fmt_body(1, 1, 8000, 16)), chunk("data", s16({1}))});
             // Byte 8 is the W of WAVE, after the four-byte id and the four-byte size.
             b[8] = 'X';
             return b;
         }(),
         std::nullopt},
        {"shorter than 20 bytes", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'},
         std::nullopt},
        {"header only, no chunk fits", wav({Bytes(6, 0)}), std::nullopt},
    };
}

TEST(DecodeWav, Cases) {
    for (const Case& c : cases()) {
        // Failing cases only check that no sound came back. Samples and rate are compared only for
        // cases that must decode.
        std::optional<DecodedSound> sound = decode_wav(c.file);
        if (!c.samples) {
            EXPECT_FALSE(sound.has_value()) << c.what;
            continue;
        }
        // ASSERT ends the whole test here, so a case that unexpectedly fails hides the results of
        // every case after it.
        ASSERT_TRUE(sound.has_value()) << c.what;
        EXPECT_EQ(sound->samples, *c.samples) << c.what;
        EXPECT_EQ(sound->rate, c.rate) << c.what;
    }
}

// Files written by sox in each encoding, and beside each the samples that sox
// itself reads from it, as raw 32-bit floats, channels interleaved.
TEST(DecodeWav, ReadsWhatSoxWrote) {
    struct Fixture {
        const char* name;
        int channels;
        uint32_t rate;
    };
    // Each rate must match what the .wav holds. The channel count decides how the raw floats are
    // folded into expected mono samples.
    const Fixture fixtures[] = {
        {"pcm8_mono", 1, 8000},
        {"pcm16_mono", 1, 8000},
        {"pcm24_mono", 1, 8000},
        {"float32_mono", 1, 8000},
        {"pcm16_stereo", 2, 11025},
        {"float32_stereo", 2, 8000},
        {"pcm16_3ch_extensible", 3, 8000},
    };
    for (const Fixture& f : fixtures) {
        std::string base = join_path(TAILWICK_SOUND_FIXTURES, f.name);
        ReadFileResult file = read_file(base + ".wav");
        ReadFileResult raw = read_file(base + ".f32");
        ASSERT_TRUE(file.bytes && raw.bytes) << f.name << ": " << file.error << raw.error;

        // Reads the raw file as native floats. The division by 4 ignores any trailing bytes short
        // of a whole float.
        std::vector<float> channels(raw.bytes->size() / 4);
        std::memcpy(channels.data(), raw.bytes->data(), channels.size() * 4);
        std::vector<float> expected;
        // Averages each interleaved frame into one sample, the same mixdown the stereo case
        // expects. The i + channels bound drops a trailing partial frame.
        for (size_t i = 0; i + f.channels <= channels.size(); i += f.channels) {
            float sum = 0.0f;
            for (int c = 0; c < f.channels; ++c)
                sum += channels[i + c];
            expected.push_back(sum / static_cast<float>(f.channels));
        }

        std::optional<DecodedSound> sound = decode_wav(*file.bytes);
        ASSERT_TRUE(sound.has_value()) << f.name;
        EXPECT_EQ(sound->rate, f.rate) << f.name;
        EXPECT_EQ(sound->samples, expected) << f.name;
        // Makes sure the comparison covered more than 50 samples, so a near-empty fixture can't
        // pass unnoticed.
        EXPECT_GT(expected.size(), 50u) << f.name;
    }
}

}  // namespace
}  // namespace tw
