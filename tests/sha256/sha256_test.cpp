/*
 * Holds the SHA-256 functions to known digests: short and long messages, prefixes of a generated
 * byte stream at the lengths listed in sum_vectors.inc, single bytes, and the hex writer. Each
 * digest is checked through sha256 and through sha256_using with every code path codes() finds on
 * this CPU, so the portable and instruction paths must agree with each other and with the expected
 * hex.
 */
#include "sha256/sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tw {
namespace {

// Every way this CPU can compute a digest, each held to the same vectors.
std::vector<Sha256Code> codes() {
    std::vector<Sha256Code> all{Sha256Code::portable};
    // The instruction path is only tested where the CPU reports it; the portable one always is.
    if (cpu_has_sha_instructions()) all.push_back(Sha256Code::cpu_instructions);
    return all;
}

std::string name_of(Sha256Code code) {
    return code == Sha256Code::portable ? "portable" : "CPU instructions";
}

TEST(Sha256, NistVectors) {
    struct Vector {
        std::string message;
        std::string_view digest;
    };
    const Vector vectors[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqr"
         "lmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Vector& v : vectors) {
        // sha256 itself, whichever path it takes, is checked first, then each path directly.
        EXPECT_EQ(sha256(v.message), v.digest) << "length " << v.message.size();
        for (const Sha256Code code : codes()) {
            EXPECT_EQ(sha256_using(code, v.message), v.digest)
                << name_of(code) << ", length " << v.message.size();
        }
    }
}

// The same byte stream that make_sum_vectors.py fed to sha256sum.
std::string stream(size_t n) {
    uint64_t state = 0x9E3779B97F4A7C15u;
    std::string out(n, '\0');
    // Each byte is the top eight bits of the 64-bit state after three shift-and-xor steps, so the
    // stream is the same on every run.
    for (char& c : out) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        c = static_cast<char>(state >> 56);
    }
    return out;
}

TEST(Sha256, AgreesWithSha256sumAtEveryBlockEdge) {
    struct Sum {
        size_t length;
        std::string_view digest;
    };
    const Sum sums[] = {
#include "sha256/sum_vectors.inc"
    };
    // One stream as long as the table's last length serves every entry as a prefix, so that entry
    // must be the longest.
    const std::string data = stream(sums[std::size(sums) - 1].length);
    for (const Sum& s : sums) {
        EXPECT_EQ(sha256(std::string_view(data).substr(0, s.length)), s.digest)
            << "length " << s.length;
        for (const Sha256Code code : codes()) {
            EXPECT_EQ(sha256_using(code, std::string_view(data).substr(0, s.length)), s.digest)
                << name_of(code) << ", length " << s.length;
        }
    }
}

TEST(Sha256, DigestsBytesNotText) {
    // Embedded zero bytes and bytes above 0x7F count like any other.
    for (const Sha256Code code : codes()) {
        // The length is given so the zero byte is hashed rather than read as the string's end.
        EXPECT_EQ(sha256_using(code, std::string_view("\0", 1)),
                  "6e340b9cffb37a989ca544e6bb780a2c78901d3fb33738768511a30617afa01d")
            << name_of(code);
        EXPECT_EQ(sha256_using(code, "\xFF"),
                  "a8100ae6aa1940d0b663bb31cd466142ebbdbd5187131b92d93818987832eb89")
            << name_of(code);
    }
}

TEST(Sha256, HexBytesAppendsHighDigitFirst) {
    std::string out = "x";
    // Each of the four bytes gives two lower-case hex digits, added after the "x" already in out.
    hex_bytes(std::string_view("\x00\x0F\xA5\xFF", 4), out);
    EXPECT_EQ(out, "x000fa5ff");
}

}  // namespace
}  // namespace tw
