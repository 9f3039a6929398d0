#pragma once
// Tables with one row for each code of an enum that ends in a `count`
// sentinel. A std::array sized by the count quietly fills a row left out
// with zeros; a table made here from its rows fails to build instead.

#include <array>
#include <cstddef>

namespace tw {

// How many codes the enum has: its `count` sentinel's number.
template <typename Code>
inline constexpr size_t code_count = static_cast<size_t>(Code::count);

// The rows, in code order, as a table indexed by the codes' numbers.
template <typename Code, typename Row, size_t n>
constexpr std::array<Row, n> one_row_per_code(const Row (&rows)[n]) {
    static_assert(n == code_count<Code>, "a table by code has one row for every code");
    return std::to_array(rows);
}

namespace code_table_detail {
// Not constexpr: a table whose build reaches it does not compile, and the
// compiler names it in the error.
inline void row_not_at_its_codes_place() {}
}  // namespace code_table_detail

// Rows that name their own code in `code`: besides one row for every code,
// row i must be the row of code i, since lookups index the table by code.
template <typename Code, typename Row, size_t n>
consteval std::array<Row, n> one_row_per_code(const Row (&rows)[n], Code Row::*code) {
    static_assert(n == code_count<Code>, "a table by code has one row for every code");
    for (size_t i = 0; i < n; ++i)
        if (rows[i].*code != static_cast<Code>(i)) code_table_detail::row_not_at_its_codes_place();
    return std::to_array(rows);
}

// Codes whose numbers files store, listed at the numbers the files know them
// by: a check of it fails to build when one of them has moved, which would
// read every saved file wrong. A code added after them takes the next number
// and needs no listing.
template <typename Code, size_t n>
consteval bool stored_at_their_numbers(const Code (&codes)[n]) {
    static_assert(n <= code_count<Code>, "no more codes are stored than there are");
    for (size_t i = 0; i < n; ++i)
        if (codes[i] != static_cast<Code>(i)) return false;
    return true;
}

}  // namespace tw
