/*
 * Computes SHA-256 digests, with two interchangeable block routines of one signature: a portable
 * one and, on x86 builds, one using the CPU's SHA instructions. `compress_for` picks between them,
 * falling back to the portable routine whenever the CPU lacks the instructions. `digest_with` runs
 * the chosen routine straight over the input's whole 64-byte blocks, then over one or two padded
 * tail blocks, and turns the state into hex. `sha256` fixes its choice on its first call;
 * `sha256_using` decides again on every call.
 */
#include "sha256/sha256.h"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
// Defined only on x86 builds; it gates the intrinsics, the CPUID check and the hardware branch in
// `compress_for`, so other builds only ever use the portable routine.
#define TAILWICK_SHA_INSTRUCTIONS 1
#endif

namespace tw {
namespace {

constexpr uint32_t round_constants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// A shift of 32 - n is defined only for n between 1 and 31; every call in this file passes a fixed
// count in that range.
constexpr uint32_t rotr(uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

uint32_t load_be32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

using State = std::array<uint32_t, 8>;

// Processes one 64-byte block: the message is expanded to 64 words, 64 rounds run on copies of the
// state, and the result is added into `h`, so consecutive calls chain the blocks; the eighth
// working value is kept in `k`.
void compress(State& h, const unsigned char* block) {
    uint32_t w[64];
    for (int i = 0; i < 16; ++i)
        w[i] = load_be32(block + 4 * i);
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t s1 = rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25);
        const uint32_t ch = (e & f) ^ (~e & g);
        const uint32_t t1 = k + s1 + ch + round_constants[i] + w[i];
        const uint32_t s0 = rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22);
        const uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
        const uint32_t t2 = s0 + maj;
        // Every round shifts the eight working values along by one place, with the two new values
        // entering at `e` and `a`.
        k = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
    h[5] += f;
    h[6] += g;
    h[7] += k;
}

// Blocks are `count` consecutive 64-byte runs; a count of 0 does nothing, which happens for any
// input shorter than 64 bytes.
void compress_portable(State& h, const unsigned char* blocks, size_t count) {
    for (size_t i = 0; i < count; ++i) compress(h, blocks + 64 * i);
}

#ifdef TAILWICK_SHA_INSTRUCTIONS

// The state lives in two registers as the instructions want it: A B E F and
// C D G H. Each group of four rounds takes four message words; from the
// fifth group on they are made from the previous sixteen.
__attribute__((target("sha,sse4.1,ssse3"))) void compress_with_cpu(State& h,
                                                                   const unsigned char* blocks,
                                                                   size_t count) {
    const __m128i byte_order = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
    // These shuffles, alignr and blend rearrange `h` into the two-register layout the comment
    // above describes; the code after the loop undoes it before storing.
    __m128i cdab = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&h[0])), 0xB1);
    __m128i efgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&h[4])), 0x1B);
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
    for (size_t block = 0; block < count; ++block) {
        const unsigned char* data = blocks + 64 * block;
        // The state before the block is saved so it can be added back after the sixteen groups,
        // just as the portable routine does.
        const __m128i abef_before = abef;
        const __m128i cdgh_before = cdgh;
        __m128i w[4];
#pragma GCC unroll 16
        // `w` is a ring of four groups of four words: slot group % 4 is overwritten, so at group 4
        // slot 0 held group 0, slot 1 group 1, slot 2 group 2, and slot 3 (`last`) group 3; the
        // first four groups load and byte-swap message words instead.
        for (int group = 0; group < 16; ++group) {
            __m128i& words = w[group % 4];
            if (group < 4) {
                words = _mm_shuffle_epi8(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * group)), byte_order);
            } else {
                const __m128i& last = w[(group + 3) % 4];
                words = _mm_sha256msg1_epu32(words, w[(group + 1) % 4]);
                words = _mm_add_epi32(words, _mm_alignr_epi8(last, w[(group + 2) % 4], 4));
                words = _mm_sha256msg2_epu32(words, last);
            }
            // Four round constants are added to the four words; each `_mm_sha256rnds2_epu32` does
            // two rounds, and the shuffle brings the upper two sums down for the second pair.
            __m128i message = _mm_add_epi32(
                words, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&round_constants[4 * group])));
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, message);
            message = _mm_shuffle_epi32(message, 0x0E);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, message);
        }
        abef = _mm_add_epi32(abef, abef_before);
        cdgh = _mm_add_epi32(cdgh, cdgh_before);
    }
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&h[0]), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&h[4]), _mm_alignr_epi8(dchg, feba, 8));
}

// Gives false unless both CPUID leaves answer; it wants SSSE3 and SSE4.1 from leaf 1 and a bit
// from leaf 7, the feature set that `compress_with_cpu`'s target attribute names.
bool cpu_reports_sha() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
    const bool ssse3_and_sse41 = (c & bit_SSSE3) && (c & bit_SSE4_1);
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
    return ssse3_and_sse41 && (b & (1u << 29));
}

#endif

using Compress = void (*)(State&, const unsigned char*, size_t);

std::string digest_with(Compress compress_blocks, std::string_view bytes) {
    State h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
               0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // Whole blocks are hashed straight from the caller's bytes with no copy; only the remainder
    // goes through `tail`.
    const size_t whole_blocks = bytes.size() / 64;
    compress_blocks(h, data, whole_blocks);

    // The tail, the 0x80 marker and the 64-bit bit length fill one block, or
    // two when fewer than 9 bytes are left after the tail.
    unsigned char tail[128] = {};
    const size_t rest = bytes.size() % 64;
    if (rest != 0) std::memcpy(tail, data + 64 * whole_blocks, rest);
    tail[rest] = 0x80;
    // With 55 bytes left, the marker goes at 55 and the length at 56..63, one block; with 56 left,
    // the marker goes at 56 and the length at 120..127, two blocks; empty input gives one block
    // that starts with the marker.
    const size_t tail_size = rest < 56 ? 64 : 128;
    const uint64_t bit_length = static_cast<uint64_t>(bytes.size()) * 8;
    // Writes the bit length big-endian into the last eight bytes of the padded tail: the byte i
    // places from the end takes bits 8i to 8i+7.
    for (int i = 0; i < 8; ++i) {
        tail[tail_size - 1 - i] = static_cast<unsigned char>(bit_length >> (8 * i));
    }
    compress_blocks(h, tail, tail_size / 64);

    char digest[32];
    // Each state word is written out high byte first, giving the 32-byte digest that `hex_bytes`
    // turns into 64 digits.
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 4; ++j)
            digest[4 * i + j] = static_cast<char>(h[i] >> (24 - 8 * j));
    }
    std::string out;
    out.reserve(64);
    hex_bytes(std::string_view(digest, sizeof digest), out);
    return out;
}

// Uses the hardware routine only when it is asked for and the CPU reports support; on other builds
// the request is ignored and the portable routine is given.
Compress compress_for(Sha256Code code) {
#ifdef TAILWICK_SHA_INSTRUCTIONS
    if (code == Sha256Code::cpu_instructions && cpu_has_sha_instructions()) return compress_with_cpu;
#else
    (void)code;
#endif
    return compress_portable;
}

}  // namespace

bool cpu_has_sha_instructions() {
#ifdef TAILWICK_SHA_INSTRUCTIONS
    // A function-local static is initialised once, even with callers on several threads, so CPUID
    // is queried a single time per run.
    static const bool has = cpu_reports_sha();
    return has;
#else
    return false;
#endif
}

std::string sha256_using(Sha256Code code, std::string_view bytes) {
    return digest_with(compress_for(code), bytes);
}

std::string sha256(std::string_view bytes) {
    // The choice is made on the first call and kept for the rest of the run.
    static const Compress best = compress_for(Sha256Code::cpu_instructions);
    return digest_with(best, bytes);
}

// Appends to `out` without clearing it; `digest_with` reserves the 64 characters first.
void hex_bytes(std::string_view bytes, std::string& out) {
    static constexpr char digits[] = "0123456789abcdef";
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0F]);
    }
}

}  // namespace tw
