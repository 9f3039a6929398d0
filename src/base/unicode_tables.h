#pragma once
// The tables behind pet/unicode.h, generated into unicode_tables.cpp by
// tools/gen_unicode.py. Every table is sorted by code point.
#include <cstddef>
#include <cstdint>

namespace tw::unicode_tables {

// `count` code points starting at `first`, spaced `stride` apart, each of
// which maps to itself plus `delta`.
struct CaseRun {
    uint32_t first;
    uint16_t count;
    uint8_t stride;
    int32_t delta;
};

// A mapping of one code point to one, two or three (unused slots are 0).
struct SpecialCase {
    uint32_t c;
    uint32_t to[3];
};

struct CodeRange {
    uint32_t first;
    uint32_t last;
};

extern const CaseRun upper_runs[];
extern const size_t upper_runs_size;
extern const CaseRun lower_runs[];
extern const size_t lower_runs_size;
extern const CaseRun title_runs[];
extern const size_t title_runs_size;
extern const SpecialCase special_upper[];
extern const size_t special_upper_size;
extern const SpecialCase special_lower[];
extern const size_t special_lower_size;
extern const SpecialCase special_title[];
extern const size_t special_title_size;
extern const CodeRange white_space[];
extern const size_t white_space_size;

}  // namespace tw::unicode_tables
