// The sounds-file job against the local website, with archives unpacked by
// the real archive tool.
#include <gtest/gtest.h>

#include <functional>

#include "base/files.h"
#include "sound/archive.h"
#include "update/apply.h"
#include "update/local_website.h"
#include "update/sounds_job.h"
#include "update/update_text.h"
#include "update/zip_writer.h"

namespace tw {
namespace {

// Packs one entry with pack_sound_archive and returns the bytes as a string, so a test can put
// them in a zip and compare the installed sounds.dat with them byte for byte.
std::string valid_sounds() {
    const SoundArchiveEntry entries[] = {{"bark.wav", {1, 2, 3}}};
    const auto packed = pack_sound_archive(entries);
    return std::string(packed->begin(), packed->end());
}

class SoundsJobPosix : public LocalWebsiteTest {
public:
    // Each test starts with a copy at root_/game that holds only a loose Sounds/bark.wav and no
    // sounds.dat, the state the first test shows to need the sounds file.
    void SetUp() override {
        LocalWebsiteTest::SetUp();
        game_ = join_path(root_, "game");
        ASSERT_FALSE(write_and_flush(join_path(game_, "Sounds/bark.wav"), "loose bark"));
    }
    // The archive always goes up as Tailwick-0.9.zip, and update.txt is written with the size and
    // SHA-256 of that same archive, so a test can change the listed version while the download
    // still matches its listing.
    void offer(const std::string& version, const std::string& archive) {
        put("Tailwick-0.9.zip", archive);
        put("update.txt", update_text(version, "Tailwick-0.9.zip", archive));
    }
    std::string game(const std::string& name) const { return text_at(join_path(game_, name)); }
    std::string game_;
};

// A copy needs the file only while it has loose sounds and no sounds.dat; a folder that doesn't
// exist, or one that is empty, needs nothing.
TEST_F(SoundsJobPosix, OnlyACopyWithLooseSoundsAloneNeedsTheFile) {
    EXPECT_TRUE(sounds_file_needed(game_));
    ASSERT_FALSE(write_and_flush(join_path(game_, "sounds.dat"), "x"));
    EXPECT_FALSE(sounds_file_needed(game_));
    EXPECT_FALSE(sounds_file_needed(join_path(root_, "no such copy")));
    const std::string empty = join_path(root_, "empty");
    ASSERT_FALSE(make_folders(empty));
    EXPECT_FALSE(sounds_file_needed(empty));
}

TEST_F(SoundsJobPosix, FetchesTheSoundsFileOfTheListedArchive) {
    // The sounds file sits under a folder and in upper case inside the zip, and the zip holds
    // other files too, yet the job still finds it and installs it as sounds.dat.
    offer("0.8.0", make_zip({{"Tailwick 0.8/SOUNDS.DAT", valid_sounds()}, {"Tailwick.exe", "x"}}));
    const SoundsOutcome outcome = fetch_sounds_file_for(game_, base_);
    EXPECT_EQ(outcome.result, SoundsResult::installed) << outcome.message;
    EXPECT_EQ(game("sounds.dat"), valid_sounds());
    // Installing sounds.dat leaves the loose sounds as they were, and the job's work folder is
    // gone again afterwards.
    EXPECT_EQ(game("Sounds/bark.wav"), "loose bark");
    EXPECT_FALSE(file_exists(join_path(game_, work_folder_name)));
    // The request log must show the zip named in update.txt being fetched, and no request to
    // download.php.
    EXPECT_NE(requests().find("\n/Tailwick-0.9.zip\t"), std::string::npos);
    EXPECT_EQ(requests().find("download.php"), std::string::npos);
}

TEST_F(SoundsJobPosix, FailuresLeaveNoSoundsFile) {
    // Each case pairs a setup with the exact message the job must give. The cases run one after
    // another on the same fixture, and every setup writes update.txt afresh, so no case depends on
    // the one before it.
    const std::pair<std::function<void(SoundsJobPosix&)>, std::string> cases[] = {
        {[](SoundsJobPosix& t) { t.offer("0.7.9", make_zip({{"sounds.dat", valid_sounds()}})); },
         "The website doesn't have this version's sounds."},
        {[](SoundsJobPosix& t) { t.offer("0.9", make_zip({{"README.txt", "no sounds"}})); },
         "The update didn't have the sounds file."},
        {[](SoundsJobPosix& t) { t.offer("0.9", make_zip({{"sounds.dat", "TWKSND99 wrong"}})); },
         "The sounds file in the update couldn't be read."},
        {[](SoundsJobPosix& t) {
             // The zip is offered whole, then update.txt is rewritten with the size and digest of
             // other bytes, so the fetched zip can't match its listing.
             t.offer("0.9", make_zip({{"sounds.dat", valid_sounds()}}));
             t.put("update.txt", update_text("0.9", "Tailwick-0.9.zip", "other bytes"));
         },
         "The download didn't arrive whole, so it wasn't used."},
        {[](SoundsJobPosix& t) {
             // Only update.txt is put here, naming a zip outside the site's folder; no zip is put
             // at that name.
             const std::string zip = make_zip({{"sounds.dat", valid_sounds()}});
             t.put("update.txt", update_text("0.9", "../Tailwick-0.9.zip", zip));
         },
         "The website listed an update file with an unusual name."},
        {[](SoundsJobPosix& t) {
             t.offer("0.9", make_zip({{"sounds.dat", valid_sounds()}}));
             fail_file_step_for_test(FileStep::write, 1);  // the zip is written, the sounds file half
         },
         "The sounds couldn't be saved."},
    };
    // After every failure, neither sounds.dat nor the work folder may remain, which also leaves
    // the next case with the same starting state as this one.
    for (const auto& [arrange, message] : cases) {
        arrange(*this);
        const SoundsOutcome outcome = fetch_sounds_file_for(game_, base_);
        EXPECT_EQ(outcome.result, SoundsResult::message) << message;
        EXPECT_EQ(outcome.message, message);
        EXPECT_FALSE(file_exists(join_path(game_, "sounds.dat"))) << message;
        EXPECT_FALSE(file_exists(join_path(game_, work_folder_name))) << message;
    }
}

TEST_F(SoundsJobPosix, NothingToDoForABuildFolderOrACompleteCopy) {
    offer("0.8.0", make_zip({{"sounds.dat", valid_sounds()}}));
    // A folder under build/target with loose sounds is left alone, even though it looks like a
    // copy that needs the file.
    const std::string build = join_path(root_, "build/target");
    ASSERT_FALSE(write_and_flush(join_path(build, "Sounds/bark.wav"), "x"));
    EXPECT_EQ(fetch_sounds_file_for(build, base_).result, SoundsResult::nothing_to_do);
    // A copy that already has its own sounds.dat keeps that file unchanged.
    ASSERT_FALSE(write_and_flush(join_path(game_, "sounds.dat"), "mine"));
    EXPECT_EQ(fetch_sounds_file_for(game_, base_).result, SoundsResult::nothing_to_do);
    EXPECT_EQ(game("sounds.dat"), "mine");
    // Neither call made any request, so the website is asked only once the job has decided there
    // is work to do.
    EXPECT_EQ(requests(), "(none)");
}

}  // namespace
}  // namespace tw
