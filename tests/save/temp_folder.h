/*
 * Gives each test fixture its own empty folder under the system temp directory in root_, and
 * deletes it with all its contents when the test ends.
 */
#pragma once
// A fresh folder for one test, removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "base/files.h"

namespace tw {

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        root_ = (std::filesystem::temp_directory_path() /
                 ("tailwick-save-" + std::to_string(random()) + std::to_string(random())))
                    .string();
        // A failed ASSERT in SetUp stops the test before its body runs.
        ASSERT_FALSE(make_folders(root_).has_value());
    }
    void TearDown() override {
        let_go_of_files_for_test();
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing in TearDown.
        std::filesystem::remove_all(root_, ignored);
    }
    std::string text_at(const std::string& path) const {
        const ReadFileResult file = read_file(path);
        // A file that can't be read gives "(none)" rather than an empty string, so a missing file
        // isn't taken for an empty one.
        return file.bytes ? std::string(file.bytes->begin(), file.bytes->end())
                          : std::string("(none)");
    }
    std::string root_;
};

}  // namespace tw
