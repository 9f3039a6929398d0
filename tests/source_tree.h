#pragma once
// Files of the source tree that tests compare the game with.
#include <string>
#include <string_view>

#ifndef TAILWICK_TESTS_DIR
#error "TAILWICK_TESTS_DIR names the tests folder of the source tree"
#endif

namespace tw::test {

// A path relative to the tests folder ("golden/golden_game.txt",
// "../README.md"), as the running test program can open it.
inline std::string source_tree_path(std::string_view relative) {
    std::string path = TAILWICK_TESTS_DIR "/";
    path += relative;
#ifdef _WIN32
    path = "Z:" + path;  // the Linux source tree as Wine shows it
#endif
    return path;
}

}  // namespace tw::test
