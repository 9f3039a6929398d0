#pragma once
// The program's website, played by a small HTTPS server on 127.0.0.1 with a
// certificate made for the test and trusted only through curl's CA bundle
// variable. POSIX only.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "base/files.h"
#include "save/temp_folder.h"
#include "source_tree.h"
#include "update/process.h"

// posix_spawnp hands the server this environment, which by then already holds CURL_CA_BUNDLE.
extern char** environ;

namespace tw {

class LocalWebsiteTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        site_ = join_path(root_, "site");
        ASSERT_FALSE(make_folders(site_));
        const std::string cert = join_path(root_, "cert.pem");
        const std::string key = join_path(root_, "key.pem");
        const ProgramRun made = run_program(
            "/usr/bin/openssl",
            {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-days", "1",
             "-keyout", key, "-out", cert},
            1 << 20, std::chrono::seconds(30));
        ASSERT_EQ(made.exit_code, 0) << "openssl couldn't make the test certificate";
        // The final 1 overwrites any value the variable already had.
        setenv("CURL_CA_BUNDLE", cert.c_str(), 1);
        start_server(cert, key);
    }

    void TearDown() override {
        // server_ stays 0 when no server was started. Waiting after the kill reaps the server so
        // that no zombie is left behind.
        if (server_ > 0) {
            ::kill(server_, SIGKILL);
            ::waitpid(server_, nullptr, 0);
        }
        unsetenv("CURL_CA_BUNDLE");
        TempFolderTest::TearDown();
    }

    void start_server(const std::string& cert, const std::string& key) {
        // The server's stdout goes into this pipe. The parent closes the write end after the
        // spawn, so that if the server ends without printing a line, the read below sees
        // end-of-file instead of waiting forever.
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string script = test::source_tree_path("update/https_server.py");
        const char* argv[] = {"python3", script.c_str(), site_.c_str(), cert.c_str(), key.c_str(),
                              nullptr};
        const int spawned = ::posix_spawnp(&server_, "python3", &actions, nullptr,
                                           const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // This check comes after the cleanup, so the spawn actions and the write end are freed
        // even when python3 is missing.
        ASSERT_EQ(spawned, 0) << "python3 is needed for the local website";
        std::string ports;
        char c = 0;
        while (::read(out[0], &c, 1) == 1 && c != '\n') ports += c;
        ::close(out[0]);
        const size_t space = ports.find(' ');
        ASSERT_NE(space, std::string::npos) << "the local website didn't start";
        base_ = "https://127.0.0.1:" + ports.substr(0, space);
        plain_base_ = "http://127.0.0.1:" + ports.substr(space + 1);
    }

public:
    void put(const std::string& name, std::string_view data) {
        ASSERT_FALSE(write_and_flush(join_path(site_, name), data));
    }

    std::string requests() const { return text_at(join_path(site_, "requests.log")); }

    std::string site_;
    std::string base_;
    std::string plain_base_;  // the same website over plain http
    pid_t server_ = 0;
};

}  // namespace tw
