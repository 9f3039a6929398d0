// Synthesises the game's 29 sounds and writes each as "<name>.wav" (16-bit
// PCM, mono, 44100 Hz) into the folder given on the command line. Nothing is
// sampled: every sound is built here from oscillators, filtered noise and
// envelopes, with fixed random seeds, so the same program always writes the
// same bytes.
//
// One-shots fade in and out over a few milliseconds so they start and end at
// silence. The sounds the game loops (eating, drinking, pawsteps, walking,
// birds, outdoor steps) are rendered into a ring: an event that runs past the
// end continues at the start, so the last sample leads into the first one.
// Every sound is scaled so its peak sits at -3 dBFS.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "base/files.h"

namespace {

// Every buffer is sampled at this rate, and frames() and time_of() convert between seconds and
// sample indices.
constexpr double kRate = 44100.0;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * kPi;
// 10^(-3/20), the amplitude that is 3 dB below full scale.
constexpr double kPeak = 0.70794578;  // -3 dBFS

using Buffer = std::vector<double>;

// Rounds to the nearest sample, so 0.004 s, which is 176.4 samples, gives 176.
size_t frames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate));
}
double time_of(size_t i) {
    return static_cast<double>(i) / kRate;
}

// xorshift64, so the noise is the same on every machine.
struct Random {
    uint64_t state;
    explicit Random(uint64_t seed) : state(seed) {}
    // One xorshift64 step. The top 53 bits divided by 2^53 give a double in [0, 1). A state of
    // zero stays zero forever, so every seed must be nonzero.
    double uniform() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    }
    // Uniform in [-1, 1).
    double noise() { return uniform() * 2.0 - 1.0; }
    double range(double low, double high) { return low + (high - low) * uniform(); }
};

// Biquad filters after the well-known audio EQ cookbook formulas.
struct Biquad {
    // The default coefficients pass input straight through, and the state holds the last two
    // inputs and outputs for run().
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // Direct form I, using the normalized coefficients that set() leaves behind.
    double run(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
    enum Kind { low, high, band };
    void set(Kind kind, double freq, double q) {
        // Caps the frequency at 0.45 of the rate, 19845 Hz, so w stays below π and the design
        // still has a passband.
        freq = std::fmin(freq, kRate * 0.45);
        double w = kTwoPi * freq / kRate;
        double c = std::cos(w);
        double alpha = std::sin(w) / (2.0 * q);
        double a0 = 1.0 + alpha;
        switch (kind) {
            case low:
                b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
                break;
            case high:
                b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
                break;
            case band:
                b0 = alpha, b1 = 0, b2 = -alpha;
                break;
        }
        // Dividing everything by a0 lets run() leave the output term unscaled.
        b0 /= a0, b1 /= a0, b2 /= a0;
        a1 = -2 * c / a0;
        a2 = (1 - alpha) / a0;
    }
};

Biquad make_filter(Biquad::Kind kind, double freq, double q) {
    Biquad f;
    f.set(kind, freq, q);
    return f;
}

// Takes the buffer by value, filters it in place with a fresh filter, and returns it, so state
// never carries over between calls.
Buffer filtered(Buffer in, Biquad::Kind kind, double freq, double q) {
    Biquad f = make_filter(kind, freq, q);
    for (double& x : in)
        x = f.run(x);
    return in;
}

Buffer noise(double seconds, Random& random) {
    Buffer b(frames(seconds));
    for (double& x : b)
        x = random.noise();
    return b;
}

// Noise through a band-pass filter.
Buffer band_noise(double seconds, double freq, double q, Random& random) {
    return filtered(noise(seconds, random), Biquad::band, freq, q);
}

// Multiplies each sample by the envelope at that sample's time, counted from the buffer's start.
void shape(Buffer& b, const std::function<double(double)>& envelope) {
    for (size_t i = 0; i < b.size(); ++i)
        b[i] *= envelope(time_of(i));
}

// Rises over "attack" seconds, then falls away with the time constant "decay".
double strike(double t, double attack, double decay) {
    // Linear rise, then exponential fall. With attack 0.002 and decay 0.03, t = 0.001 gives 0.5,
    // and t = 0.032 gives e^-1, about 0.37.
    if (t < 0) return 0;
    double rise = attack > 0 ? std::fmin(t / attack, 1.0) : 1.0;
    return rise * std::exp(-std::fmax(t - attack, 0.0) / decay);
}

// Fades in over "in" seconds and out over the last "out" seconds of "length".
double swell(double t, double length, double in, double out) {
    // Quarter-sine ramps at both ends, and zero outside [0, length]. With length 0.2 and out 0.04,
    // t = 0.18 gives sin(0.5·π/2), about 0.71.
    if (t < 0 || t > length) return 0;
    double a = in > 0 ? std::fmin(t / in, 1.0) : 1.0;
    double b = out > 0 ? std::fmin((length - t) / out, 1.0) : 1.0;
    return std::sin(a * kPi / 2) * std::sin(b * kPi / 2);
}

// Scales the largest magnitude to `peak`; an all-zero buffer comes back unchanged.
Buffer normalized(Buffer b, double peak) {
    double top = 0;
    for (double x : b)
        top = std::fmax(top, std::fabs(x));
    if (top > 0) {
        for (double& x : b)
            x *= peak / top;
    }
    return b;
}

// `into` grows with zeros as needed, so mixing into an empty buffer builds it up; the start time
// is rounded to whole samples.
void mix(Buffer& into, const Buffer& sound, double at_seconds, double gain = 1.0) {
    size_t at = frames(at_seconds);
    if (into.size() < at + sound.size()) into.resize(at + sound.size(), 0.0);
    for (size_t i = 0; i < sound.size(); ++i)
        into[at + i] += sound[i] * gain;
}

// Mixing into a ring: what runs past the end comes back in at the start.
void mix_ring(Buffer& ring, const Buffer& sound, double at_seconds, double gain = 1.0) {
    // Indices wrap modulo the ring's size, so the ring must not be empty, and a sound longer than
    // the ring overlaps itself.
    size_t at = frames(at_seconds);
    for (size_t i = 0; i < sound.size(); ++i)
        ring[(at + i) % ring.size()] += sound[i] * gain;
}

// A voiced source: harmonics of a pitch that follows "pitch" (Hz over time),
// falling off as 1/k^tilt, with harmonics near the top of the band faded out
// so a gliding pitch never clicks.
Buffer voice(double seconds, const std::function<double(double)>& pitch, double tilt) {
    // The phase is counted in cycles and wrapped into [0, 1), so a changing pitch moves smoothly
    // without a jump in the waveform.
    Buffer b(frames(seconds));
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double f0 = pitch(time_of(i));
        phase += f0 / kRate;
        phase -= std::floor(phase);
        double sum = 0;
        // Only harmonics below 12 kHz are summed. Those within 1500 Hz of that limit fade
        // linearly: at f0 = 430, harmonic 27 at 11610 Hz gets a weight of 0.26, and harmonic 28 at
        // 12040 Hz is left out.
        for (int k = 1; k * f0 < 12000.0; ++k) {
            double fade = std::fmin(1.0, (12000.0 - k * f0) / 1500.0);
            sum += fade * std::sin(kTwoPi * k * phase) / std::pow(k, tilt);
        }
        b[i] = sum;
    }
    return b;
}

struct Formant {
    std::function<double(double)> freq;
    double q;
    double gain;
};

// The source through parallel band-passes that may move over time: a vowel.
Buffer formants(const Buffer& source, const std::vector<Formant>& bands) {
    // Each band runs its own filter over the whole source, and the outputs are summed with each
    // band's gain.
    Buffer out(source.size(), 0.0);
    for (const Formant& band : bands) {
        Biquad f;
        for (size_t i = 0; i < source.size(); ++i) {
            // Coefficients are recomputed every 32 samples, about 0.73 ms, to follow a moving
            // frequency. set() leaves the state alone, so the filter keeps running smoothly across
            // each change.
            if (i % 32 == 0) f.set(Biquad::band, band.freq(time_of(i)), band.q);
            out[i] += f.run(source[i]) * band.gain;
        }
    }
    return out;
}

std::function<double(double)> fixed(double v) {
    return [v](double) { return v; };
}

// Straight-line glide from a to b over "length" seconds, then held.
std::function<double(double)> glide(double a, double b, double length) {
    // t is clamped to [0, length], so the value stays at a before the start and at b after the
    // end.
    return [=](double t) { return a + (b - a) * std::fmin(std::fmax(t / length, 0.0), 1.0); };
}

// A damped sine: the ring of something struck.
Buffer ring_tone(double freq, double decay, double seconds, double phase = 0) {
    Buffer b(frames(seconds));
    for (size_t i = 0; i < b.size(); ++i) {
        double t = time_of(i);
        b[i] = std::sin(kTwoPi * freq * t + phase) * std::exp(-t / decay);
    }
    return b;
}

// A sine whose pitch moves: chirps, bubbles and whistles.
Buffer sweep(double seconds, const std::function<double(double)>& pitch) {
    Buffer b(frames(seconds));
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        phase += pitch(time_of(i)) / kRate;
        phase -= std::floor(phase);
        b[i] = std::sin(kTwoPi * phase);
    }
    return b;
}

// A soft body hitting the floor.
Buffer thump(double freq, double decay, Random& random) {
    Buffer b = filtered(noise(decay * 6, random), Biquad::low, freq * 2.5, 0.7);
    Buffer tone = ring_tone(freq, decay, decay * 6);
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = b[i] * 3 + tone[i] * 0.6;
    shape(b, [=](double t) { return strike(t, 0.002, decay); });
    return b;
}

// A short bright tick, such as a claw on a hard floor.
Buffer click(double freq, double decay, Random& random) {
    // Band-passed noise with a half-millisecond attack, also six decay constants long.
    Buffer b = band_noise(decay * 6, freq, 1.5, random);
    shape(b, [=](double t) { return strike(t, 0.0005, decay); });
    return b;
}

// ---- The sounds -----------------------------------------------------------

Buffer bark() {
    // Two barks 0.3 s apart, the second pitched lower. The pitch starts 280 Hz above the base and
    // falls with a 25 ms time constant, while the first two formants glide down over 150 ms.
    Random random(0xBA4C);
    Buffer out;
    for (int n = 0; n < 2; ++n) {
        double length = 0.2;
        double base = n == 0 ? 430 : 395;
        Buffer src = voice(
            length, [=](double t) { return base + 280 * std::exp(-t / 0.025) - 120 * t; }, 0.9);
        Buffer rough = noise(length, random);
        for (size_t i = 0; i < src.size(); ++i)
            src[i] += rough[i] * 0.8;
        Buffer b = formants(src, {{glide(720, 520, 0.15), 3, 1.0},
                                  {glide(1350, 1050, 0.15), 4, 0.7},
                                  {fixed(2700), 5, 0.25}});
        Buffer chest = thump(140, 0.03, random);
        mix(b, chest, 0.0, 0.05);
        shape(b, [](double t) { return strike(t, 0.006, 0.09) * swell(t, 0.2, 0, 0.04); });
        mix(out, b, n * 0.3);
    }
    return out;
}

Buffer whine() {
    Random random(0x3414E);
    Buffer out;
    struct Phrase {
        double at, length, from, to;
    };
    // Two phrases, the first rising and the second falling. Each pitch bends in an extra arc of up
    // to 90 Hz and wobbles 14 Hz at 6 Hz, while the amplitude trembles at 7 Hz.
    for (Phrase p : {Phrase{0.0, 0.55, 820, 1180}, Phrase{0.66, 0.7, 1120, 760}}) {
        Buffer src = voice(
            p.length,
            [=](double t) {
                double arc = std::sin(kPi * t / p.length) * 90;
                return p.from + (p.to - p.from) * t / p.length + arc +
                       14 * std::sin(kTwoPi * 6 * t);
            },
            1.8);
        Buffer air = noise(p.length, random);
        for (size_t i = 0; i < src.size(); ++i)
            src[i] += air[i] * 0.08;
        Buffer b = formants(src, {{fixed(1100), 2, 1.0}, {fixed(2600), 3, 0.5}});
        double length = p.length;
        shape(b, [=](double t) {
            return swell(t, length, 0.08, 0.18) * (1 + 0.15 * std::sin(kTwoPi * 7 * t));
        });
        mix(out, b, p.at);
    }
    return out;
}

Buffer happy_yip() {
    Buffer out;
    const double starts[] = {0.0, 0.15, 0.31};
    for (int n = 0; n < 3; ++n) {
        double lift = n * 60;
        // Each yip starts 60 Hz higher than the last. Its pitch shoots up by a term that peaks
        // where t equals the 0.05 s constant, then sinks back.
        Buffer src = voice(
            0.1, [=](double t) { return 760 + lift + 900 * t / 0.1 * std::exp(-t / 0.05); }, 1.1);
        Buffer b =
            formants(src, {{fixed(950), 3, 1.0}, {fixed(1900), 4, 0.6}, {fixed(3000), 5, 0.2}});
        shape(b, [](double t) { return strike(t, 0.005, 0.035) * swell(t, 0.1, 0, 0.02); });
        mix(out, b, starts[n], n == 2 ? 1.0 : 0.85);
    }
    return out;
}

// A mouthful of kibble: a burst of crunchy grains over a soft chew.
Buffer chomp(Random& random) {
    Buffer b(frames(0.16), 0.0);
    // Draws from 6 to 11 grains, since the uniform value times 6 is truncated.
    int grains = 6 + static_cast<int>(random.uniform() * 6);
    for (int g = 0; g < grains; ++g) {
        Buffer grain = band_noise(0.03, random.range(1400, 3800), 2.0, random);
        shape(grain, [&](double t) { return strike(t, 0.001, random.range(0.004, 0.01)); });
        mix(b, grain, random.range(0.0, 0.07), random.range(0.4, 1.0));
    }
    Buffer chew = band_noise(0.16, 450, 1.0, random);
    shape(chew, [](double t) { return strike(t, 0.02, 0.05); });
    mix(b, chew, 0.0, 0.6);
    return b;
}

Buffer eating() {
    Random random(0xEA7);
    // Six chomps spread over a 2 s ring, about a third of a second apart with up to 40 ms of
    // jitter, so the loop has no seam.
    Buffer ring(frames(2.0), 0.0);
    for (int n = 0; n < 6; ++n) {
        mix_ring(ring, chomp(random), n * 0.3333 + random.range(0.0, 0.04), random.range(0.7, 1.0));
    }
    return ring;
}

// One lap of water: a quick rising bubble and a little splash.
Buffer lap(Random& random) {
    Buffer b(frames(0.16), 0.0);
    double start = random.range(320, 420);
    Buffer bubble = sweep(0.06, [=](double t) { return start + 22000 * t; });
    shape(bubble, [](double t) { return strike(t, 0.002, 0.018); });
    mix(b, bubble, 0.0);
    Buffer splash = band_noise(0.08, 1500, 1.2, random);
    shape(splash, [](double t) { return strike(t, 0.003, 0.02); });
    mix(b, splash, 0.004, 0.5);
    Buffer drip = sweep(0.04, [](double t) { return 700 + 30000 * t; });
    shape(drip, [](double t) { return strike(t, 0.001, 0.01); });
    mix(b, drip, 0.06, 0.35);
    return b;
}

Buffer drinking() {
    Random random(0xD21);
    const double period = 0.2222;
    // Seven laps of 0.2222 s each make a ring of about 1.56 s, so the spacing stays even across
    // the wrap.
    Buffer ring(frames(period * 7), 0.0);
    for (int n = 0; n < 7; ++n) {
        mix_ring(ring, lap(random), n * period + random.range(0.0, 0.012), random.range(0.75, 1.0));
    }
    return ring;
}

// A paw landing: a padded thump and, a moment later, the claws.
Buffer footfall(double weight, double claws, Random& random) {
    Buffer b = thump(random.range(110, 150), 0.025, random);
    for (double& x : b)
        x *= weight;
    mix(b, click(random.range(3200, 4200), 0.003, random), 0.004, claws);
    return b;
}

Buffer pawsteps() {
    Random random(0x9A35);
    // Two strides of four footfalls each, 0.4 s apart in a 0.8 s ring.
    Buffer ring(frames(0.8), 0.0);
    // A gallop: four feet in quick succession, twice in the loop.
    for (int stride = 0; stride < 2; ++stride) {
        for (double offset : {0.0, 0.055, 0.17, 0.225}) {
            mix_ring(ring, footfall(1.0, 0.7, random), stride * 0.4 + offset,
                     random.range(0.7, 1.0));
        }
    }
    return ring;
}

// Declared ahead of its definition because walking() mixes in the tags.
Buffer jingle(double seconds, int strikes, Random& random);

Buffer walking() {
    Random random(0x3A1C);
    // Four steps every 0.25 s in a 1 s ring, lighter and with quieter claws than the gallop.
    Buffer ring(frames(1.0), 0.0);
    for (int step = 0; step < 4; ++step) {
        mix_ring(ring, footfall(0.8, 0.35, random), step * 0.25 + random.range(0.0, 0.015),
                 random.range(0.6, 0.85));
    }
    // The tags on the collar touch once a stride.
    mix_ring(ring, jingle(0.3, 2, random), 0.12, 0.12);
    return ring;
}

Buffer birds() {
    Random random(0xB12D5);
    Buffer ring(frames(4.0), 0.0);
    // "Tweet tweet": falling chirps in small groups.
    for (double at : {0.1, 1.9, 3.2}) {
        // Each group has 2 to 4 chirps, each falling 26 kHz per second from its starting pitch.
        int count = 2 + static_cast<int>(random.uniform() * 3);
        double top = random.range(3800, 4800);
        for (int n = 0; n < count; ++n) {
            Buffer chirp = sweep(0.06, [=](double t) { return top - 26000 * t; });
            shape(chirp, [](double t) { return swell(t, 0.06, 0.008, 0.03); });
            mix_ring(ring, chirp, at + n * 0.11, random.range(0.5, 0.8));
        }
    }
    // A trill: quick warbling notes.
    for (double at : {0.9, 2.6}) {
        double base = random.range(4600, 5400);
        // Twelve notes 0.05 s apart, each warbling ±700 Hz at 60 Hz while rising.
        for (int n = 0; n < 12; ++n) {
            Buffer note = sweep(
                0.035, [=](double t) { return base + 700 * std::sin(kTwoPi * 60 * t) + 3000 * t; });
            shape(note, [](double t) { return swell(t, 0.035, 0.006, 0.015); });
            mix_ring(ring, note, at + n * 0.05, 0.35);
        }
    }
    // A two-note whistle, "fee-bee".
    for (double at : {1.35, 3.75}) {
        double hi = random.range(2900, 3200);
        Buffer fee = sweep(0.22, [=](double t) { return hi + 40 * std::sin(kTwoPi * 25 * t); });
        shape(fee, [](double t) { return swell(t, 0.22, 0.03, 0.08); });
        mix_ring(ring, fee, at, 0.45);
        Buffer bee = sweep(0.26, [=](double t) { return hi * 0.8 - 200 * t; });
        shape(bee, [](double t) { return swell(t, 0.26, 0.03, 0.1); });
        mix_ring(ring, bee, at + 0.26, 0.4);
    }
    return ring;
}

// A shoe on gravel: a dense crunch of grains over a dull thud.
Buffer crunch(Random& random) {
    Buffer b(frames(0.2), 0.0);
    for (int g = 0; g < 70; ++g) {
        Buffer grain = band_noise(0.012, random.range(1500, 5000), 3.0, random);
        double decay = random.range(0.001, 0.003);
        shape(grain, [=](double t) { return strike(t, 0.0003, decay); });
        // The power of 1.6 bunches the grains toward the start, and their gain falls with a 50 ms
        // time constant, so the crunch is densest just as the shoe lands.
        double at = 0.11 * std::pow(random.uniform(), 1.6);
        mix(b, grain, at, random.range(0.2, 1.0) * std::exp(-at / 0.05));
    }
    mix(b, thump(90, 0.03, random), 0.0, 0.35);
    return b;
}

Buffer outdoor_steps() {
    Random random(0x0D57);
    // Two crunches, 0.55 s apart in a 1.1 s ring, the second slightly quieter.
    Buffer ring(frames(1.1), 0.0);
    mix_ring(ring, crunch(random), 0.0);
    mix_ring(ring, crunch(random), 0.55, 0.9);
    return ring;
}

Buffer panting() {
    Random random(0x9A27);
    Buffer out;
    // Five breaths, 0.28 s apart. Each has a voiced exhale and, 0.15 s later, a quieter inhale
    // shaped by different formants.
    for (int n = 0; n < 5; ++n) {
        double at = n * 0.28;
        Buffer out_breath =
            formants(noise(0.13, random),
                     {{fixed(750), 3, 1.0}, {fixed(1300), 4, 0.8}, {fixed(2500), 5, 0.4}});
        Buffer hum = voice(0.13, fixed(200), 1.5);
        for (size_t i = 0; i < out_breath.size(); ++i)
            out_breath[i] += hum[i] * 0.05;
        shape(out_breath, [](double t) { return swell(t, 0.13, 0.02, 0.08); });
        mix(out, out_breath, at);
        Buffer in_breath =
            formants(noise(0.09, random), {{fixed(450), 3, 0.6}, {fixed(2100), 4, 1.0}});
        shape(in_breath, [](double t) { return swell(t, 0.09, 0.02, 0.05); });
        mix(out, in_breath, at + 0.15, 0.45);
    }
    return out;
}

Buffer sniff() {
    Random random(0x5A1FF);
    Buffer out;
    for (double at : {0.0, 0.13, 0.26, 0.6, 0.72}) {
        Buffer b = filtered(band_noise(0.08, 3000, 0.9, random), Biquad::high, 1200, 0.7);
        shape(b, [](double t) { return swell(t, 0.075, 0.03, 0.035); });
        mix(out, b, at, random.range(0.8, 1.0));
    }
    return out;
}

// One scrape: noise that catches and slips, through a body that resonates.
Buffer scrape(double seconds, double bright, double body, double catch_rate, Random& random) {
    Buffer src = noise(seconds, random);
    // Catching and slipping: a jagged amplitude that changes every few ms.
    double level = 1.0;
    // A new random level is held for this many samples. A catch rate of 400 gives 110.25, rounded
    // to 110 samples; the floor of 1 keeps the modulo from dividing by zero.
    size_t hold = std::max<size_t>(1, frames(1.0 / catch_rate));
    for (size_t i = 0; i < src.size(); ++i) {
        if (i % hold == 0) level = 0.25 + 0.75 * random.uniform();
        src[i] *= level;
    }
    // The same jagged noise feeds a wide band for the bright edge and a narrow band for the body's
    // ring.
    Buffer hi = filtered(src, Biquad::band, bright, 0.9);
    Buffer lo = filtered(src, Biquad::band, body, 4.0);
    for (size_t i = 0; i < hi.size(); ++i)
        hi[i] += lo[i] * 0.5;
    shape(hi, [=](double t) { return swell(t, seconds, seconds * 0.3, seconds * 0.3); });
    return hi;
}

Buffer scratch_door() {
    Random random(0x5C2D);
    Buffer out;
    for (int n = 0; n < 9; ++n) {
        // The nine scrapes alternate between two brightnesses, 0.145 s apart.
        double bright = n % 2 == 0 ? 2600 : 3100;
        mix(out, scrape(0.1, bright, 380, 400, random), n * 0.145, random.range(0.75, 1.0));
    }
    return out;
}

Buffer yawn() {
    Random random(0x9A3D);
    const double length = 1.3;
    Buffer src = voice(
        length,
        [](double t) {
            // The pitch runs continuously through three stages: a rise to 680 Hz by 0.5 s, a fall
            // to 280 Hz by 1.05 s, and then a fast rise again.
            if (t < 0.5) return 300 + 380 * std::sin(kPi / 2 * t / 0.5);
            if (t < 1.05) return 680 - 400 * (t - 0.5) / 0.55;
            return 280 + 700 * (t - 1.05) / 0.25;  // the little squeak at the end
        },
        1.4);
    Buffer air = noise(length, random);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] += air[i] * 0.6;
    Buffer b = formants(src, {{glide(850, 450, length), 3, 1.0},
                              {glide(1350, 800, length), 4, 0.6},
                              {fixed(2600), 5, 0.2}});
    shape(b, [=](double t) { return swell(t, length, 0.15, 0.3); });
    return b;
}

Buffer squeaky_toy() {
    Random random(0x5C3E);
    Buffer out;
    struct Squeak {
        double at, from, peak;
    };
    // Two squeaks, each arching from its start pitch to its peak and back within 0.22 s, with a 60
    // Hz wobble at 38 Hz.
    for (Squeak s : {Squeak{0.0, 1500, 2100}, Squeak{0.36, 1700, 2500}}) {
        const double length = 0.22;
        Buffer b = voice(
            length,
            [=](double t) {
                double arc = std::sin(kPi * t / length);
                return s.from + (s.peak - s.from) * arc + 60 * std::sin(kTwoPi * 38 * t);
            },
            1.3);
        Buffer air = band_noise(length, 3200, 1.0, random);
        for (size_t i = 0; i < b.size(); ++i)
            b[i] = b[i] * 0.25 + air[i] * 0.6;
        shape(b, [=](double t) { return swell(t, length, 0.015, 0.05); });
        mix(out, b, s.at);
    }
    return out;
}

Buffer door() {
    Random random(0xD002);
    // The creak: the hinge sticks and slips at a slowly changing rate, and
    // every slip rings the wood.
    const double creak_length = 1.05;
    Buffer pulses(frames(creak_length), 0.0);
    double phase = 0;
    // Each time the phase passes a whole cycle, one sample gets a random pulse. The rate is 38 Hz
    // plus an arch of up to 35 Hz plus ±6 Hz, so it ranges from 32 to 79 Hz.
    for (size_t i = 0; i < pulses.size(); ++i) {
        double t = time_of(i);
        double rate = 38 + 35 * std::sin(kPi * t / creak_length) + 6 * std::sin(kTwoPi * 3 * t);
        phase += rate / kRate;
        if (phase >= 1) {
            phase -= 1;
            pulses[i] = random.range(0.6, 1.0);
        }
    }
    // Narrow, high-Q formants turn each pulse into a short ring of the wood.
    Buffer creak =
        formants(pulses, {{fixed(540), 9, 1.0}, {fixed(1270), 11, 0.8}, {fixed(2350), 12, 0.5}});
    shape(creak, [=](double t) { return swell(t, creak_length, 0.2, 0.25); });
    Buffer out;
    // The creak is scaled to 0.6 before mixing, so its level doesn't depend on how many pulses
    // fell in it.
    mix(out, normalized(creak, 0.6), 0.0);
    // It swings shut: the latch clicks and the door thuds into its frame.
    mix(out, click(3000, 0.004, random), 1.15, 0.6);
    mix(out, thump(85, 0.06, random), 1.15, 0.45);
    Buffer knock = ring_tone(210, 0.05, 0.3);
    mix(out, knock, 1.152, 0.3);
    return out;
}

// Two metal tags on a ring striking each other.
Buffer jingle(double seconds, int strikes, Random& random) {
    Buffer out(frames(seconds), 0.0);
    for (int n = 0; n < strikes; ++n) {
        // The two tags take turns, and the second is tuned 13 % higher.
        double scale = n % 2 == 0 ? 1.0 : 1.13;
        // Strikes fall within the first `seconds` - 0.2 s, so each 0.2 s ring fits in the buffer;
        // the power skews them toward the start.
        double at = (seconds - 0.2) * std::pow(random.uniform(), 1.3);
        double amp = random.range(0.5, 1.0);
        int k = 0;
        for (double partial : {2950.0, 4210.0, 5630.0, 7340.0, 9100.0}) {
            ++k;
            Buffer tone = ring_tone(partial * scale * random.range(0.99, 1.01),
                                    random.range(0.05, 0.14), 0.2, random.range(0, kTwoPi));
            // The k-th partial gets 1/k of the strike's amplitude.
            mix(out, tone, at, amp / k);
        }
        mix(out, click(6000, 0.001, random), at, amp * 0.5);
    }
    // mix() may have grown the buffer past its length, so it is cut back to exactly `seconds`.
    out.resize(frames(seconds));
    return out;
}

Buffer tags_jingle() {
    Random random(0x7A95);
    return jingle(0.85, 8, random);
}

Buffer potty() {
    Random random(0x9077);
    const double length = 1.6;
    Buffer stream = band_noise(length, 1900, 1.3, random);
    Buffer splash = band_noise(length, 550, 1.0, random);
    // The stream wavers: a slow random level.
    Buffer waver = filtered(noise(length, random), Biquad::low, 9, 0.7);
    for (size_t i = 0; i < stream.size(); ++i) {
        stream[i] = (stream[i] + splash[i] * 0.5) * (0.55 + 6.0 * waver[i]);
    }
    for (int n = 0; n < 16; ++n) {
        double start = random.range(700, 1200);
        Buffer bubble = sweep(0.04, [=](double t) { return start + 15000 * t; });
        shape(bubble, [](double t) { return strike(t, 0.002, 0.012); });
        // Bubbles start no later than 0.3 s before the end and last 0.04 s, so the resize below
        // only trims rounding.
        mix(stream, bubble, random.range(0.1, length - 0.3), random.range(0.05, 0.15));
    }
    stream.resize(frames(length));
    shape(stream, [=](double t) { return swell(t, length, 0.12, 0.3); });
    return stream;
}

Buffer meow() {
    Random random(0x3E0);
    const double length = 0.78;
    Buffer src = voice(
        length,
        [](double t) {
            // The contour rises to 820 Hz at 0.26 s, then falls 300 Hz by the end, with vibrato
            // added on top.
            double contour =
                t < 0.26 ? 560 + 260 * std::sin(kPi / 2 * t / 0.26) : 820 - 300 * (t - 0.26) / 0.52;
            return contour + 8 * std::sin(kTwoPi * 5.5 * t);
        },
        1.2);
    Buffer air = noise(length, random);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] += air[i] * 0.04;
    // "m" (closed), "ee", "ow", "u": the mouth opens and closes again.
    auto track = [](double m, double e, double o, double u) {
        return [=](double t) {
            if (t < 0.06) return m + (e - m) * t / 0.06;
            if (t < 0.3) return e + (o - e) * (t - 0.06) / 0.24;
            return o + (u - o) * std::fmin((t - 0.3) / 0.4, 1.0);
        };
    };
    Buffer b = formants(src, {{track(350, 500, 950, 650), 4, 1.0},
                              {track(1200, 2300, 1500, 1000), 5, 0.7},
                              {fixed(3100), 6, 0.2}});
    shape(b, [=](double t) {
        // The "m" is softer: the gain starts at 0.5 and reaches 1 at 0.06 s.
        return swell(t, length, 0.05, 0.16) * (t < 0.06 ? 0.5 + t / 0.12 : 1.0);
    });
    return b;
}

Buffer purr() {
    Random random(0x9022);
    Buffer out;
    struct Breath {
        double at, length, rate, gain;
    };
    for (Breath breath : {Breath{0.0, 0.8, 24, 0.7}, Breath{0.88, 0.85, 26.5, 1.0}}) {
        Buffer pulses(frames(breath.length), 0.0);
        // One pulse every 1/rate seconds: 24 per second over 0.8 s makes about 20 pulses.
        for (double t = 0; t < breath.length; t += 1.0 / breath.rate) {
            Buffer pulse = filtered(noise(0.02, random), Biquad::low, 700, 0.7);
            Buffer body = ring_tone(random.range(180, 240), 0.008, 0.02);
            for (size_t i = 0; i < pulse.size(); ++i)
                pulse[i] = pulse[i] * 0.8 + body[i];
            shape(pulse, [](double s) { return strike(s, 0.002, 0.006); });
            mix(pulses, pulse, t, random.range(0.6, 1.0));
        }
        // Pulses that start near the end run past it, so the buffer is cut back before the swell
        // is applied over its exact length.
        pulses.resize(frames(breath.length));
        double length = breath.length;
        shape(pulses, [=](double t) { return swell(t, length, 0.15, 0.2); });
        mix(out, pulses, breath.at, breath.gain);
    }
    return out;
}

Buffer hiss() {
    Random random(0x4155);
    const double length = 0.9;
    Buffer b = filtered(band_noise(length, 4800, 0.7, random), Biquad::high, 2200, 0.7);
    shape(b, [=](double t) {
        return swell(t, length, 0.02, 0.18) * (0.75 + 0.25 * std::exp(-t / 0.2));
    });
    // It starts with a spit.
    Buffer spit = filtered(noise(0.05, random), Biquad::high, 800, 0.7);
    shape(spit, [](double t) { return strike(t, 0.001, 0.012); });
    mix(b, spit, 0.0, 0.9);
    return b;
}

Buffer growl_at(double length, double base, uint64_t seed) {
    Random random(seed);
    // Fry: the pitch wanders from cycle to cycle.
    Buffer jitter = filtered(noise(length, random), Biquad::low, 30, 0.7);
    Buffer src = voice(
        length,
        [&](double t) {
            // frames(t) rounds and can reach the jitter buffer's size, so the index is clamped to
            // the last sample.
            size_t i = std::min(frames(t), jitter.size() - 1);
            // The base pitch arches up to 25 % higher at mid-length and is pushed about by the
            // slow jitter.
            return base * (1 + 0.25 * std::sin(kPi * t / length)) * (1 + 2.5 * jitter[i]);
        },
        0.8);
    Buffer rattle = filtered(noise(length, random), Biquad::low, 40, 0.7);
    Buffer air = noise(length, random);
    for (size_t i = 0; i < src.size(); ++i) {
        // The rattle's magnitude modulates the voice, giving the growl its rough grain.
        src[i] = src[i] * (0.6 + 8.0 * std::fabs(rattle[i])) + air[i] * 0.5;
    }
    Buffer b = formants(src, {{fixed(480), 3, 1.0}, {fixed(1100), 4, 0.6}, {fixed(2400), 5, 0.25}});
    shape(b, [=](double t) { return swell(t, length, 0.12, 0.25); });
    return b;
}

Buffer growl() {
    // Its own seed keeps the growl the same even if other sounds change how they draw their random
    // numbers.
    return growl_at(1.3, 92, 0x620D1);
}

Buffer scuffle() {
    Random random(0x5CFF);
    const double length = 1.6;
    Buffer out(frames(length), 0.0);
    // Fur and paws scrabbling all through.
    Buffer fur = scrape(length, 2800, 600, 120, random);
    mix(out, fur, 0.0, 0.35);
    // Each short growl is made with its own fixed seed, separate from this sound's generator.
    mix(out, growl_at(0.3, 140, 0x11), 0.05, 0.8);
    mix(out, growl_at(0.25, 170, 0x12), 0.7, 0.7);
    for (double at : {0.35, 1.05}) {
        Buffer h = filtered(band_noise(0.18, 4500, 0.8, random), Biquad::high, 2000, 0.7);
        shape(h, [](double t) { return swell(t, 0.18, 0.01, 0.08); });
        mix(out, h, at, 0.6);
    }
    for (int n = 0; n < 7; ++n) {
        mix(out, thump(random.range(70, 120), 0.04, random), random.range(0.0, length - 0.3),
            random.range(0.5, 1.0));
    }
    // Thumps start no later than 0.3 s before the end, and whatever still runs past is cut before
    // the final swell.
    out.resize(frames(length));
    shape(out, [=](double t) { return swell(t, length, 0.02, 0.2); });
    return out;
}

Buffer hairball() {
    Random random(0x4A12);
    Buffer out;
    // Three hacks, each stronger, then the wet heave and the splat.
    const double hacks[] = {0.0, 0.36, 0.72};
    for (int n = 0; n < 3; ++n) {
        Buffer src = voice(0.16, glide(170, 130, 0.16), 0.9);
        Buffer air = noise(0.16, random);
        for (size_t i = 0; i < src.size(); ++i)
            src[i] = src[i] * 0.6 + air[i];
        Buffer b =
            formants(src, {{fixed(520), 3, 1.0}, {fixed(1050), 4, 0.7}, {fixed(2300), 4, 0.3}});
        shape(b, [](double t) { return strike(t, 0.008, 0.05); });
        // Each hack is 0.15 louder than the one before.
        mix(out, b, hacks[n], 0.6 + 0.15 * n);
    }
    const double heave_length = 0.3;
    Buffer src = voice(heave_length, glide(150, 110, heave_length), 0.9);
    Buffer air = noise(heave_length, random);
    for (size_t i = 0; i < src.size(); ++i) {
        // A 38 Hz swing in level gives the heave its gurgle.
        double gurgle = 0.6 + 0.4 * std::sin(kTwoPi * 38 * time_of(i));
        src[i] = (src[i] * 0.5 + air[i]) * gurgle;
    }
    Buffer heave = formants(src, {{fixed(450), 3, 1.0}, {fixed(900), 4, 0.7}});
    shape(heave, [=](double t) { return swell(t, heave_length, 0.03, 0.12); });
    mix(out, heave, 1.1);
    Buffer splat = band_noise(0.12, 380, 1.5, random);
    shape(splat, [](double t) { return strike(t, 0.003, 0.03); });
    mix(out, splat, 1.45, 0.9);
    Buffer blob = sweep(0.05, [](double t) { return 300 + 8000 * t; });
    shape(blob, [](double t) { return strike(t, 0.002, 0.015); });
    mix(out, blob, 1.46, 0.4);
    return out;
}

Buffer crash() {
    Random random(0xC2A5);
    Buffer out;
    mix(out, thump(70, 0.12, random), 0.0, 1.0);
    Buffer impact = noise(0.2, random);
    shape(impact, [](double t) { return strike(t, 0.0005, 0.03); });
    mix(out, impact, 0.0, 0.5);
    // The pieces: high, unrelated partials that ring and die away.
    for (int n = 0; n < 14; ++n) {
        Buffer tone = ring_tone(random.range(1500, 8000), random.range(0.08, 0.45), 0.9,
                                random.range(0, kTwoPi));
        mix(out, tone, 0.008, random.range(0.05, 0.14));
    }
    // And the bits that skitter across the floor.
    for (int n = 0; n < 16; ++n) {
        // Skitters bunch toward the start, and their amplitude falls with a 0.4 s time constant.
        double at = 0.06 + 0.9 * std::pow(random.uniform(), 1.8);
        double amp = 0.5 * std::exp(-at / 0.4) * random.range(0.4, 1.0);
        for (int k = 0; k < 2; ++k) {
            mix(out, ring_tone(random.range(3000, 9000), random.range(0.02, 0.06), 0.2), at, amp);
        }
    }
    return out;
}

Buffer chatter() {
    Random random(0xC4A7);
    Buffer out;
    for (int burst = 0; burst < 2; ++burst) {
        for (int n = 0; n < 6; ++n) {
            // Two bursts of six chatters each, 0.075 s apart within a burst; each is a click with
            // a short falling voice 4 ms after it.
            double at = burst * 0.55 + n * 0.075;
            mix(out, click(3500, 0.002, random), at, 0.7);
            Buffer src = voice(0.04, glide(1250, 950, 0.04), 1.2);
            Buffer b = formants(src, {{fixed(1400), 4, 1.0}, {fixed(2600), 5, 0.5}});
            shape(b, [](double t) { return strike(t, 0.003, 0.012); });
            mix(out, b, at + 0.004, random.range(0.6, 0.9));
        }
    }
    return out;
}

Buffer scratch_furniture() {
    Random random(0x5C2F);
    Buffer out;
    for (int n = 0; n < 5; ++n) {
        mix(out, scrape(0.24, n % 2 == 0 ? 1400 : 1700, 900, 160, random), n * 0.3,
            random.range(0.8, 1.0));
    }
    return out;
}

Buffer litter() {
    Random random(0x1177);
    Buffer out;
    for (int scoop = 0; scoop < 4; ++scoop) {
        const double length = 0.26;
        Buffer b(frames(length), 0.0);
        for (int g = 0; g < 140; ++g) {
            double at = random.range(0.0, length - 0.01);
            // Grains are densest in the middle of each scoop, following a half-sine over its
            // length.
            double density = std::sin(kPi * at / length);
            Buffer grain = ring_tone(random.range(2200, 6500), random.range(0.0008, 0.002), 0.008,
                                     random.range(0, kTwoPi));
            mix(b, grain, at, random.range(0.2, 1.0) * density);
        }
        Buffer sand = band_noise(length, 3200, 1.0, random);
        // Bounded by both sizes, because the grains may have grown b past the length of the sand.
        for (size_t i = 0; i < b.size() && i < sand.size(); ++i)
            b[i] += sand[i] * 0.15;
        b.resize(frames(length));
        shape(b, [=](double t) { return swell(t, length, 0.04, 0.08); });
        mix(out, b, scoop * 0.38);
    }
    return out;
}

// Struck metal: a wire door or a latch.
Buffer clank(double scale, double decay, Random& random) {
    Buffer b(frames(0.7), 0.0);
    int k = 0;
    // For the k-th partial, the decay is divided by 0.6 + 0.25k and the gain is 1/(0.5 + 0.4k). So
    // the first partial rings longest at about 1.11, and the sixth at about 0.34.
    for (double partial : {610.0, 1290.0, 2010.0, 2870.0, 3920.0, 5210.0}) {
        ++k;
        mix(b, ring_tone(partial * scale, decay / (0.6 + 0.25 * k), 0.7, random.range(0, kTwoPi)),
            0.0, 1.0 / (0.5 + 0.4 * k));
    }
    Buffer hit = filtered(noise(0.05, random), Biquad::high, 1500, 0.7);
    shape(hit, [](double t) { return strike(t, 0.0003, 0.004); });
    mix(b, hit, 0.0, 1.0);
    return b;
}

Buffer crate() {
    Random random(0xC2A7);
    Buffer out;
    Buffer squeak = sweep(0.16, [](double t) { return 1700 + 300 * std::sin(kTwoPi * 9 * t); });
    shape(squeak, [](double t) { return swell(t, 0.16, 0.04, 0.06); });
    mix(out, squeak, 0.0, 0.25);
    mix(out, clank(1.0, 0.4, random), 0.18, 1.0);
    mix(out, clank(1.04, 0.15, random), 0.26, 0.35);
    mix(out, clank(0.97, 0.12, random), 0.31, 0.2);
    mix(out, clank(2.2, 0.05, random), 0.62, 0.35);  // the latch drops
    // Cut to exactly 1 s, which also ends the last clank's ring.
    out.resize(frames(1.0));
    return out;
}

Buffer can_open() {
    Random random(0xCA9);
    Buffer out;
    // The tab breaks the seal...
    mix(out, click(3600, 0.003, random), 0.0, 1.0);
    mix(out, ring_tone(1850, 0.012, 0.06), 0.0, 0.4);
    // ...the pressure escapes...
    Buffer hiss_out = filtered(noise(0.4, random), Biquad::high, 3000, 0.7);
    shape(hiss_out, [](double t) { return strike(t, 0.004, 0.09); });
    mix(out, hiss_out, 0.004, 0.45);
    // ...and the lid peels back.
    mix(out, click(2800, 0.003, random), 0.3, 0.7);
    mix(out, scrape(0.36, 2400, 1200, 250, random), 0.32, 0.55);
    mix(out, ring_tone(2300, 0.05, 0.2), 0.68, 0.15);
    return out;
}

// Ties a file name to the function that makes the sound. `loops` decides whether finish() keeps
// the full length so the ring wraps, or trims and fades the sound as a one-shot.
struct Recipe {
    const char* name;
    Buffer (*make)();
    bool loops;
    // Soft limiting for sounds made of sharp clicks, whose peaks would
    // otherwise leave them much quieter than the rest; 0 for none.
    double drive = 0;
};

// Files are written in this order, each named after its recipe; a fourth value turns on soft
// limiting for that sound.
const Recipe kRecipes[] = {
    {"bark", bark, false},
    {"whine", whine, false},
    {"happy_yip", happy_yip, false},
    {"eating", eating, true, 2.0},
    {"drinking", drinking, true},
    {"pawsteps", pawsteps, true},
    {"panting", panting, false},
    {"sniff", sniff, false},
    {"scratch_door", scratch_door, false},
    {"yawn", yawn, false},
    {"squeaky_toy", squeaky_toy, false},
    {"door", door, false},
    {"birds", birds, true},
    {"outdoor_steps", outdoor_steps, true, 3.0},
    {"tags_jingle", tags_jingle, false},
    {"potty", potty, false},
    {"walking", walking, true},
    {"meow", meow, false},
    {"purr", purr, false},
    {"hiss", hiss, false},
    {"growl", growl, false},
    {"scuffle", scuffle, false},
    {"hairball", hairball, false},
    {"crash", crash, false},
    {"chatter", chatter, false},
    {"scratch_furniture", scratch_furniture, false},
    {"litter", litter, false, 1.5},
    {"crate", crate, false},
    {"can_open", can_open, false},
};

// Tonal sounds (a whine, a meow) carry far more power than clicky ones at the
// same peak; past this RMS level they are turned down instead of peaking at
// -3 dBFS, so the set sounds evenly loud.
constexpr double kLoudestRms = 0.2;

// Removes any offset, trims the silent tail, fades the ends of a one-shot and
// brings the peak to -3 dBFS (or the RMS level down to the cap).
Buffer finish(Buffer b, bool loops, double drive) {
    // Subtracting the mean removes any constant offset before the peak is measured.
    double mean = 0;
    for (double x : b)
        mean += x;
    mean /= static_cast<double>(b.size());
    for (double& x : b)
        x -= mean;
    double peak = 0;
    for (double x : b)
        peak = std::fmax(peak, std::fabs(x));
    // A silent buffer is returned as it is, which keeps the gain below from dividing by zero.
    if (peak == 0) return b;
    if (drive > 0) {
        // tanh soft limiting, scaled so a sample at the peak stays at the peak. With a drive of 2,
        // a sample at half the peak becomes tanh(1)/tanh(2), about 0.79 of the peak.
        for (double& x : b)
            x = std::tanh(drive * x / peak) / std::tanh(drive) * peak;
    }
    // Loops keep their full length and their ends unfaded, so the last sample still leads into the
    // first.
    if (!loops) {
        size_t end = b.size();
        // Drops trailing samples below 0.1 % of the peak, then keeps 20 ms (882 samples) past the
        // last one above it.
        while (end > 0 && std::fabs(b[end - 1]) < peak * 0.001)
            --end;
        b.resize(std::min(b.size(), end + frames(0.02)));
        // Linear ramps over 176 samples at both ends, starting from 0 at the very first and the
        // very last sample.
        const size_t fade = frames(0.004);
        for (size_t i = 0; i < fade && i < b.size(); ++i) {
            double g = static_cast<double>(i) / static_cast<double>(fade);
            b[i] *= g;
            b[b.size() - 1 - i] *= g;
        }
        // Trimming and fading can lower the peak, so it is measured again before the gain is
        // chosen.
        peak = 0;
        for (double x : b)
            peak = std::fmax(peak, std::fabs(x));
    }
    double power = 0;
    for (double x : b)
        power += x * x;
    double rms = std::sqrt(power / static_cast<double>(b.size()));
    // The smaller of two gains wins. For a peak of 0.5 and an RMS of 0.25, the peak gain would be
    // about 1.42 and the RMS gain 0.8, so 0.8 is used and the peak ends at 0.4.
    double gain = std::fmin(kPeak / peak, kLoudestRms / rms);
    for (double& x : b)
        x *= gain;
    return b;
}

void append_u16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void append_u32(std::string& out, uint32_t v) {
    for (int s = 0; s < 32; s += 8)
        out += static_cast<char>((v >> s) & 0xFF);
}

// A 44-byte RIFF/WAVE header, then the samples. The RIFF size counts the 36 header bytes after its
// own field plus the data, and each sample takes 2 bytes.
std::string wav_file(const Buffer& b) {
    const uint32_t data_size = static_cast<uint32_t>(b.size() * 2);
    std::string out = "RIFF";
    append_u32(out, 36 + data_size);
    out += "WAVEfmt ";
    append_u32(out, 16);
    append_u16(out, 1);  // integer PCM
    append_u16(out, 1);  // mono
    append_u32(out, 44100);
    // Byte rate, 44100 samples of 2 bytes each, followed by the block size of one mono frame.
    append_u32(out, 44100 * 2);
    append_u16(out, 2);
    append_u16(out, 16);
    out += "data";
    append_u32(out, data_size);
    for (double x : b) {
        // Scaled by 32767 and clamped to the int16 range. The cast through int16_t keeps the
        // two's-complement bits when the value is stored as an unsigned 16-bit field.
        long v = std::lround(x * 32767.0);
        v = std::clamp(v, -32768L, 32767L);
        append_u16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 for wrong usage, 1 when a file can't be written, 0 once every file is written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (const Recipe& recipe : kRecipes) {
        Buffer b = finish(recipe.make(), recipe.loops, recipe.drive);
        std::string path = tw::join_path(folder, std::string(recipe.name) + ".wav");
        // A result that converts to true carries the error text. The run stops at the first
        // failure, and the files already written stay in place.
        if (auto error = tw::write_file_safely(path, wav_file(b))) {
            std::fprintf(stderr, "make_sounds: %s: %s\n", path.c_str(), error->c_str());
            return 1;
        }
    }
    return 0;
}
