// Putting an update in place from real zip archives, unpacked by the real
// archive tool (libarchive's bsdtar, the tool Windows ships as tar.exe).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "base/files.h"
#include "save/temp_folder.h"
#include "update/apply.h"
#include "update/process.h"
#include "update/update_record.h"
#include "update/zip_writer.h"
#include "wait_until.h"

namespace tw {
namespace {

constexpr std::string_view wrong_contents =
    "The update didn't hold the program as expected, so it wasn't used.";

// Folders nested deeper than the longest path the system takes whole.
constexpr int deep_levels = 18;
const std::string deep_name(250, 'd');
static_assert(deep_levels * 251 > PATH_MAX);

std::string deep_member_name() {
    std::string name;
    for (int level = 0; level < deep_levels; ++level) name += deep_name + "/";
    return name + "zeros.dat";
}

class ApplyPosix : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        own_ = {join_path(root_, "game/Tailwick.exe"), join_path(root_, "game")};
        write(own_.program, "old program");
    }

    void write(const std::string& path, std::string_view data) {
        ASSERT_FALSE(write_and_flush(path, data)) << path;
    }

    // The files laid out under a folder, zipped by bsdtar.
    std::string zip_of(const std::vector<std::pair<std::string, std::string>>& files) {
        return archive_of(files, "zip");
    }

    std::string archive_of(const std::vector<std::pair<std::string, std::string>>& files,
                           const std::string& format, const std::string& linked = {}) {
        const std::string tree = join_path(root_, "tree" + std::to_string(++trees_));
        for (const auto& [name, data] : files) write(join_path(tree, name), data);
        (void)make_folders(tree);
        for (int i = 0; !linked.empty() && i < 3; ++i) {
            ::link(join_path(tree, linked).c_str(), join_path(tree, "link" + std::to_string(i)).c_str());
        }
        const std::string zip = tree + ".zip";
        const ProgramRun made = run_program("/usr/bin/bsdtar", {"--format", format, "-cf", zip, "-C", tree, "."},
                                            1 << 20, std::chrono::seconds(30));
        EXPECT_EQ(made.exit_code, 0);
        return text_at(zip);
    }

    // Made one step at a time, as only a relative walk can, with a file at each level.
    void make_deep_folders(const std::string& top) {
        ASSERT_FALSE(make_folders(top));
        int folder = ::open(top.c_str(), O_RDONLY | O_DIRECTORY);
        for (int level = 0; level < deep_levels; ++level) {
            ASSERT_GE(folder, 0);
            const int file = ::openat(folder, "file", O_CREAT | O_WRONLY, 0600);
            ASSERT_EQ(::write(file, "x", 1), 1);
            ::close(file);
            ASSERT_EQ(::mkdirat(folder, deep_name.c_str(), 0700), 0);
            const int below = ::openat(folder, deep_name.c_str(), O_RDONLY | O_DIRECTORY);
            ::close(folder);
            folder = below;
        }
        ::close(folder);
    }

    std::string game(const std::string& name) const { return text_at(join_path(own_.folder, name)); }
    bool work_folder_gone() const { return !file_exists(join_path(own_.folder, work_folder_name)); }

    OwnFiles own_;
    int trees_ = 0;
};

TEST_F(ApplyPosix, ProgramInASubFolderBringsItsDocumentsAndSounds) {
    write(join_path(own_.folder, "Sounds/purr.wav"), "old purr");
    const std::string zip = zip_of({
        {"README.txt", "not this one"},
        {"Tailwick 0.9/TailwickNew.exe", "new program"},
        {"Tailwick 0.9/README.txt", "new readme"},
        {"Tailwick 0.9/Change log.txt", "new log"},
        {"Tailwick 0.9/sounds.dat", "new sounds"},
        {"Tailwick 0.9/Sounds/bark.wav", "bark"},
        {"Tailwick 0.9/Sounds/deeper/skip.wav", "not copied"},
    });
    EXPECT_EQ(std::get<std::string>(apply_update_at(own_, zip)), own_.program);
    EXPECT_EQ(game("Tailwick.exe"), "new program");
    EXPECT_EQ(game("Tailwick.exe.old"), "old program");
    EXPECT_EQ(game("README.txt"), "new readme");
    EXPECT_EQ(game("Change log.txt"), "new log");
    EXPECT_EQ(game("sounds.dat"), "new sounds");
    EXPECT_EQ(game("Sounds/bark.wav"), "bark");
    EXPECT_EQ(game("Sounds/purr.wav"), "old purr");
    EXPECT_FALSE(file_exists(join_path(own_.folder, "Sounds/deeper")));
    EXPECT_FALSE(file_exists(join_path(own_.folder, "TailwickNew.exe")));
    EXPECT_TRUE(work_folder_gone());
}

TEST_F(ApplyPosix, OnlyTheProgramUpdatesItAlone) {
    EXPECT_EQ(std::get<std::string>(apply_update_at(own_, zip_of({{"Tailwick.exe", "new"}}))),
              own_.program);
    EXPECT_EQ(game("Tailwick.exe"), "new");
    const auto entries = read_folder_entries(own_.folder);
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->size(), 3u);  // the program, its ".old" and the update's record
}

TEST_F(ApplyPosix, ArchivesWithoutExactlyOneProgramAreRefused) {
    const std::string archives[] = {
        zip_of({{"a.exe", "a"}, {"sub/B.EXE", "b"}}),
        zip_of({{"README.txt", "no program"}, {".exe", "a hidden name, not a program"}}),
        "not a zip archive",
    };
    for (const std::string& archive : archives) {
        const auto result = apply_update_at(own_, archive);
        ASSERT_TRUE(std::holds_alternative<UpdateMessage>(result));
        EXPECT_EQ(game("Tailwick.exe"), "old program");
        EXPECT_FALSE(file_exists(own_.program + ".old"));
        EXPECT_FALSE(file_exists(own_.program + ".update"));
        EXPECT_TRUE(work_folder_gone());
    }
    EXPECT_EQ(std::get<UpdateMessage>(apply_update_at(own_, archives[0])).text, wrong_contents);
    EXPECT_EQ(std::get<UpdateMessage>(apply_update_at(own_, archives[1])).text, wrong_contents);
    EXPECT_EQ(std::get<UpdateMessage>(apply_update_at(own_, archives[2])).text,
              "The update couldn't be unpacked.");
}

TEST_F(ApplyPosix, ArchivesPastTheUnpackLimitsAreRefused) {
    const UnpackLimits limits{1 << 20, 20};
    std::vector<std::pair<std::string, std::string>> many{{"Tailwick.exe", "new"}};
    for (int i = 0; i < 30; ++i) many.push_back({"Sounds/" + std::to_string(i) + ".wav", "x"});
    const std::pair<std::string, std::string> cases[] = {
        {"zeros past the size", zip_of({{"Tailwick.exe", "new"}, {"zeros.dat", std::string(4 << 20, '\0')}})},
        {"too many members", zip_of(many)},
        // Listed at their size once, unpacked as four full files: only the
        // watch on what tar writes sees them past the limit.
        {"hard links", archive_of({{"Tailwick.exe", "new"}, {"big.dat", std::string(600 << 10, 'b')}},
                                  "pax", "big.dat")},
        // Whatever lies past a path's reach could be of any size.
        {"nested past a path's reach", make_zip({{"Tailwick.exe", "new"}, {deep_member_name(), "0"}})},
    };
    for (const auto& [what, archive] : cases) {
        const InstallOutcome result = apply_update_at(own_, archive, limits);
        ASSERT_TRUE(std::holds_alternative<UpdateMessage>(result)) << what;
        EXPECT_EQ(std::get<UpdateMessage>(result).text, "The update couldn't be unpacked.") << what;
        EXPECT_EQ(game("Tailwick.exe"), "old program") << what;
        EXPECT_TRUE(work_folder_gone()) << what;
    }
    // The limits alone refused it: with the ordinary ones it is put in.
    EXPECT_EQ(std::get<std::string>(apply_update_at(own_, cases[2].second)), own_.program);
}

// Many folders, then a file of zeros that tar's listing shows as empty: its
// owner's name has a space in it, so the group stands where the size
// belongs, and only the watch on what tar writes can stop it. Each look
// walks every folder; tar must not write on meanwhile.
TEST_F(ApplyPosix, UnpackingStopsNearTheLimitHoweverManyFoldersTheWatchWalks) {
    const UnpackLimits limits;
    const std::string tree = join_path(root_, "tree");
    // 9,991 folders over two levels, with the file after them.
    for (int i = 0; i < 90; ++i) {
        for (int j = 0; j < 110; ++j) {
            ASSERT_FALSE(make_folders(join_path(tree, "many/" + std::to_string(i) + "/" + std::to_string(j))));
        }
    }
    const std::string zeros = join_path(tree, "zeros.dat");
    write(zeros, "");
    ASSERT_EQ(::truncate(zeros.c_str(), off_t(3 * limits.bytes)), 0);  // sparse: packing takes no room
    const std::string archive = join_path(root_, "many.tar.gz");
    const ProgramRun made = run_program(
        "/usr/bin/bsdtar", {"--format", "ustar", "--uname", "a b", "--gname", "0", "--options",
                            "gzip:compression-level=1", "-czf", archive, "-C", tree, "many", "zeros.dat"},
        1 << 20, std::chrono::minutes(5));
    ASSERT_EQ(made.exit_code, 0);

    // The largest the unpacked file is seen at while tar writes it.
    const std::string unpacked = join_path(own_.folder, std::string(work_folder_name) + "/unpacked/zeros.dat");
    std::atomic<bool> done = false;
    uint64_t peak = 0;
    std::thread measure([&] {
        while (!done) {
            struct stat seen {};
            if (::stat(unpacked.c_str(), &seen) == 0) peak = std::max(peak, uint64_t(seen.st_size));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    const InstallOutcome result = apply_update_at(own_, text_at(archive), limits);
    done = true;
    measure.join();
    ASSERT_TRUE(std::holds_alternative<UpdateMessage>(result));
    EXPECT_EQ(std::get<UpdateMessage>(result).text, "The update couldn't be unpacked.");
    EXPECT_GT(peak, limits.bytes);  // only the watch on the writing stopped it
    EXPECT_LT(peak, 2 * limits.bytes);
    EXPECT_EQ(game("Tailwick.exe"), "old program");
    EXPECT_TRUE(work_folder_gone());
}

TEST_F(ApplyPosix, BuildFolderIsNeverUpdated) {
    const std::string folders[] = {"TARGET/release", "x/Target", "target"};
    for (const std::string& folder : folders) {
        const OwnFiles own{join_path(root_, folder + "/Tailwick.exe"), join_path(root_, folder)};
        write(own.program, "build");
        write(join_path(join_path(own.folder, work_folder_name), "left"), "untouched");
        EXPECT_EQ(std::get<UpdateMessage>(apply_update_at(own, zip_of({{"Tailwick.exe", "new"}}))).text,
                  "This copy runs from the program's build folder, so it can't be updated. To test "
                  "updating, copy it into a folder of its own.");
        EXPECT_EQ(text_at(own.program), "build");
        EXPECT_EQ(text_at(join_path(join_path(own.folder, work_folder_name), "left")), "untouched");
    }
    EXPECT_FALSE(is_build_folder("/home/targets/game"));
    EXPECT_TRUE(is_build_folder("C:\\src\\Tailwick\\build\\windows\\target"));
}

// Whatever has the ".old" name, a file or a folder, isn't the updater's:
// the running program is kept aside under a name nothing has.
TEST_F(ApplyPosix, WhatHasTheOldNameIsLeftAlone) {
    write(join_path(own_.program + ".old", "held"), "x");
    write(own_.program + ".old2", "the player's copy");
    EXPECT_EQ(std::get<std::string>(apply_update_at(own_, zip_of({{"Tailwick.exe", "new"}}))),
              own_.program);
    EXPECT_EQ(game("Tailwick.exe"), "new");
    EXPECT_EQ(game("Tailwick.exe.old3"), "old program");
    EXPECT_EQ(game("Tailwick.exe.old/held"), "x");
    EXPECT_EQ(game("Tailwick.exe.old2"), "the player's copy");
    EXPECT_TRUE(work_folder_gone());
}

TEST_F(ApplyPosix, ProgramNeverGoesMissingWhenNeitherMoveWorks) {
    const std::string zip = zip_of({{"Tailwick.exe", "new"}});
    const std::pair<int, std::string> cases[] = {
        {1, "only the new file's move fails: the old one moves back"},
        {2, "the move back fails too: the old one is copied back"},
    };
    for (const auto& [failures, what] : cases) {
        // After the record's and the running program's moves.
        fail_file_step_for_test(FileStep::replace, 2, failures);
        EXPECT_EQ(std::get<UpdateMessage>(apply_update_at(own_, zip)).text,
                  "The new program file couldn't be put in place.")
            << what;
        EXPECT_EQ(game("Tailwick.exe"), "old program") << what;
    }
}

TEST_F(ApplyPosix, CraftedArchiveWritesNothingOutsideTheWorkFolder) {
    const std::string outside = join_path(root_, "outside");
    write(join_path(outside, "keep.txt"), "keep");
    const std::string absolute = join_path(outside, "absolute.txt");
    const std::string archive = make_zip({
        {"../escape.txt", "up one"},
        {"../../escape.txt", "up two"},
        {absolute, "absolute"},
        {"link", outside, ZipKind::link},
        {"link/planted.txt", "through the link"},
        {"Tailwick.exe", "new"},
    });
    (void)apply_update_at(own_, archive);
    EXPECT_FALSE(file_exists(join_path(root_, "game/escape.txt")));
    EXPECT_FALSE(file_exists(join_path(root_, "escape.txt")));
    EXPECT_FALSE(file_exists(absolute));
    EXPECT_FALSE(file_exists(join_path(outside, "planted.txt")));
    EXPECT_EQ(text_at(join_path(outside, "keep.txt")), "keep");
    EXPECT_TRUE(work_folder_gone());
}

TEST_F(ApplyPosix, LinksInTheArchiveAreNeitherProgramsNorDocuments) {
    const std::string secret = join_path(root_, "secret.txt");
    write(secret, "secret");
    const std::string archive = make_zip({
        {"Tailwick.exe", "new"},
        {"Other.exe", "/bin/true", ZipKind::link},
        {"README.txt", secret, ZipKind::link},
        {"Sounds", join_path(root_, "outside"), ZipKind::link},
    });
    EXPECT_EQ(std::get<std::string>(apply_update_at(own_, archive)), own_.program);
    EXPECT_EQ(game("Tailwick.exe"), "new");
    EXPECT_FALSE(file_exists(join_path(own_.folder, "README.txt")));
    EXPECT_FALSE(file_exists(join_path(own_.folder, "Sounds")));
    EXPECT_EQ(text_at(secret), "secret");  // removing the work folder left the link's target alone
}

// The state Linux shows for a thread of this process: 'S' while it sleeps,
// as in a wait for a lock.
char thread_state(pid_t thread) {
    const ReadFileResult read = read_file("/proc/self/task/" + std::to_string(thread) + "/stat");
    const std::string stat = read.bytes ? std::string(as_text(*read.bytes)) : std::string();
    const size_t name_end = stat.rfind(')');
    return name_end == std::string::npos || name_end + 2 >= stat.size() ? '?' : stat[name_end + 2];
}

TEST_F(ApplyPosix, UpdateWaitsWhileTheSoundsJobHasTheWorkFolder) {
    const std::string zip = zip_of({{"Tailwick.exe", "new"}});
    const std::string marker = join_path(join_path(own_.folder, work_folder_name), "sounds job");
    write(marker, "busy");
    std::unique_lock<std::mutex> held = lock_work_folder();
    std::atomic<pid_t> updater{0};
    std::atomic<bool> finished{false};
    std::thread update([&] {
        updater = static_cast<pid_t>(::syscall(SYS_gettid));
        (void)apply_update_at(own_, zip);
        finished = true;
    });
    // The update's first sleep is its wait for the work folder; one that
    // didn't wait would empty the folder before it slept on the archive tool.
    ASSERT_TRUE(test::wait_until(
        [&] { return finished || (updater != 0 && thread_state(updater) == 'S'); }));
    EXPECT_FALSE(finished);
    EXPECT_EQ(text_at(marker), "busy");
    held.unlock();
    update.join();
    EXPECT_EQ(game("Tailwick.exe"), "new");
    EXPECT_TRUE(work_folder_gone());
}

// A file of the player's at the update record's name: the player hears of
// it before anything is fetched, and nothing in the folder changes.
TEST_F(ApplyPosix, APlayersFileAtTheRecordsNameIsToldOfBeforeTheDownload) {
    write(own_.program + ".update", "my notes");
    const UpdateInfo info{"0.9.0", "Tailwick-0.9.0.zip", std::string(64, '0'), "", 10};
    // Nothing listens there: a download tried would fail with its own message.
    const InstallOutcome result = download_and_apply_update_at(own_, info, "https://127.0.0.1:9/");
    ASSERT_TRUE(std::holds_alternative<UpdateMessage>(result));
    const UpdateMessage& told = std::get<UpdateMessage>(result);
    EXPECT_TRUE(told.pressing);
    EXPECT_NE(told.text.find("\"Tailwick.exe.update\" in this program's folder is in the way"),
              std::string::npos)
        << told.text;
    EXPECT_EQ(text_at(own_.program + ".update"), "my notes");
    EXPECT_EQ(game("Tailwick.exe"), "old program");
    EXPECT_TRUE(work_folder_gone());
}

TEST_F(ApplyPosix, NextStartRemovesTheWorkFolderAndTheOldProgram) {
    write(own_.program + ".old", "old");
    UpdateRecord record;
    record.leftovers = {"Tailwick.exe.old"};
    ASSERT_TRUE(store_record(own_.program + ".update", record));
    write(join_path(join_path(own_.folder, work_folder_name), "unpacked/x"), "left over");
    make_deep_folders(join_path(join_path(own_.folder, work_folder_name), "unpacked/deep"));
    clean_up_after_update_at(own_);
    EXPECT_TRUE(test::wait_until([&] { return work_folder_gone(); }));
    EXPECT_TRUE(test::wait_until([&] {
        return !file_exists(own_.program + ".old") && !file_exists(own_.program + ".update");
    }));
    EXPECT_EQ(game("Tailwick.exe"), "old program");
}

TEST(Apply, OwnFiles) {
    const auto own = own_exe_and_folder();
    ASSERT_TRUE(std::holds_alternative<OwnFiles>(own));
    EXPECT_TRUE(std::get<OwnFiles>(own).program.ends_with("/tailwick_tests"));
    EXPECT_EQ(own_files_of("C:\\Games\\Tailwick.exe").folder, "C:\\Games");
}

}  // namespace
}  // namespace tw
