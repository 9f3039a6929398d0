#pragma once
// How a child comes into the job that ends it with the game.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

enum class JobEntry : uint8_t {
    at_creation,     // the system puts the child in as it makes it, where it offers that
    after_creation,  // put in while it is still suspended, as older systems need
};

// Makes the child suspended, with empty standard input, standard error
// thrown away and standard output to `output`; with `at_creation` it is in
// the job from its first moment wherever the system can do that.
bool create_suspended_child(const std::string& program, const std::vector<std::string>& arguments,
                            HANDLE output, HANDLE job, JobEntry entry, PROCESS_INFORMATION& started);

}  // namespace tw
