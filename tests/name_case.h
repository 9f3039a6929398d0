#pragma once
// Comparing file names as the other system does, for one test: the save code
// asks `same_file_name`, so both ways are tried on any machine.
#include "base/files.h"

namespace tw::test {

struct NameCase {
    explicit NameCase(bool ignore) { set_file_names_ignore_case_for_test(ignore); }
    ~NameCase() { set_file_names_ignore_case_for_test(std::nullopt); }
    NameCase(const NameCase&) = delete;
    NameCase& operator=(const NameCase&) = delete;
};

}  // namespace tw::test
