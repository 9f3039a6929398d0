#pragma once
// SHA-256 (FIPS 180-4), used to check that a downloaded update is the one the
// website lists.
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// The digest of the whole byte string as 64 lower-case hexadecimal digits,
// computed with the CPU's SHA instructions where it has them.
std::string sha256(std::string_view bytes);

// The two ways of computing it, for the tests and the benchmark.
enum class Sha256Code : uint8_t { portable, cpu_instructions };

// Whether this CPU has the SHA instructions; asked once per run.
bool cpu_has_sha_instructions();

// The digest computed one given way; `cpu_instructions` only where the CPU has them.
std::string sha256_using(Sha256Code code, std::string_view bytes);

// Appends each byte as two lower-case hexadecimal digits, high digit first.
void hex_bytes(std::string_view bytes, std::string& out);

}  // namespace tw
