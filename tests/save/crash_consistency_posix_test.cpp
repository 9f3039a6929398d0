// A game saved again and again by a child process that is stopped at any
// moment must load as one of its saves, whole: never some pets from one save
// and the rest of the game from another. The child stops (a) just before
// each call that changes the disk in turn, through the file module's seam,
// and (b) when it is killed at random moments.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "base/files.h"
#include "pet/home/adoption.h"
#include "save/left_pets.h"
#include "save/load_game.h"
#include "save/past_pets.h"
#include "save/paths.h"
#include "save/pet_file.h"
#include "save/save_game.h"
#include "save/save_text.h"
#include "temp_folder.h"

namespace tw {
namespace {

// The game at step s: money 1000 + s, every pet s days old, two pets for
// good, and one more adopted at every step 3, 8, 13 ... that leaves (dies,
// and goes to the past-pets list) four steps later.
constexpr int64_t money_base = 1000;

bool extra_pet_at(uint64_t id, uint64_t step) {
    const uint64_t adopted = id - 100;
    return adopted <= step && step < adopted + 4;
}

std::vector<uint64_t> ids_at(uint64_t step) {
    std::vector<uint64_t> ids{1, 2};
    for (uint64_t t = 3; t <= step; t += 5)
        if (extra_pet_at(100 + t, step)) ids.push_back(100 + t);
    return ids;
}

Pet pet_with_id(std::string_view name, uint64_t id) {
    Pet pet = new_pet(id % 2 ? Species::dog : Species::cat, name, Sex::girl, 1, false, 0, "brown",
                      1, id * 7919);
    pet.id = id;
    pet.supplies = {};
    return pet;
}

void take_step(Household& household, uint64_t step, const std::string& folder) {
    std::vector<uint64_t> leaving;
    for (const Pet& pet : household.pets)
        if (pet.id >= 100 && !extra_pet_at(pet.id, step)) leaving.push_back(pet.id);
    for (uint64_t id : leaving) {
        if (std::optional<Pet> pet = remove_pet(household, id))
            (void)record_departed_pet(folder, household, *pet, "old age");
    }
    if (step % 5 == 3)
        adopt_pet(household, pet_with_id("Pet " + std::to_string(step), 100 + step), 0);
    household.supplies.money = money_base + static_cast<int64_t>(step);
    for (Pet& pet : household.pets)
        pet.age_days = static_cast<double>(step);
}

// The child's side: the seam's hook and where it writes.
int stop_at_call = 0;  // 0: never
int calls_made = 0;
int log_fd = -1;
int report_fd =
    -1;  // told "ready", then "C" before each file call and the number of each step saved

void write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n <= 0) return;
        text.remove_prefix(static_cast<size_t>(n));
    }
}

void on_file_call(FileCall call, const std::string& path) {
    if (++calls_made == stop_at_call) ::_exit(0);
    if (report_fd >= 0) write_all(report_fd, "C\n");
    if (log_fd >= 0)
        write_all(log_fd, "C " + std::to_string(static_cast<int>(call)) + " " + path + "\n");
}

// Loads what is there (as a start of the game would) and saves step after
// step, telling `report_fd` of each step whose save has finished; ends after
// `last_step`, or never when it is 0.
[[noreturn]] void run_saver(const std::string& folder, uint64_t last_step) {
    set_file_call_hook_for_test(on_file_call);
    Household household = new_household(pet_with_id("Ada", 1));
    add_pet(household, pet_with_id("Bea", 2));
    uint64_t step = 0;
    LoadedGame loaded = load_game(folder);
    if (Loaded* game = std::get_if<Loaded>(&loaded)) {
        household = std::move(game->household);
        step = static_cast<uint64_t>(household.supplies.money - money_base);
    }
    if (report_fd >= 0) write_all(report_fd, "ready\n");
    while (last_step == 0 || step < last_step) {
        ++step;
        take_step(household, step, folder);
        if (log_fd >= 0) write_all(log_fd, "S " + std::to_string(step) + "\n");
        (void)save_game(folder, household);
        if (log_fd >= 0) write_all(log_fd, "D " + std::to_string(step) + "\n");
        if (report_fd >= 0) write_all(report_fd, std::to_string(step) + "\n");
        if (step % 2 == 0) (void)save_backups(folder, household);
    }
    ::_exit(0);
}

pid_t start_saver(const std::string& folder, uint64_t last_step, int stop_at, int report, int log) {
    const pid_t child = ::fork();
    if (child == 0) {
        stop_at_call = stop_at;
        log_fd = log;
        report_fd = report;
        run_saver(folder, last_step);
    }
    return child;
}

class CrashConsistencyTest : public TempFolderTest {
protected:
    // In memory where there is such a place: the test is about the order of
    // the calls, and thousands of flushes to a real disk would only slow it.
    void SetUp() override {
        TempFolderTest::SetUp();
        if (folder_exists("/dev/shm")) {
            game_ = "/dev/shm/" + std::filesystem::path(root_).filename().string();
        } else {
            game_ = join_path(root_, "game");
        }
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(game_, ignored);
        std::filesystem::remove_all(kept_folder(), ignored);
        TempFolderTest::TearDown();
    }
    const std::string& folder() const { return game_; }
    // A second game folder beside it, to start from again and again.
    std::string kept_folder() const { return game_ + "-kept"; }
    std::string game_;

    // Loads the game as the next start would and checks that it is the
    // save of one step, whole; gives that step (0 for no game). A pet of
    // another game whose file lies beside it joins, named in the one notice.
    uint64_t load_whole_save(const Pet* stranger = nullptr) const {
        return whole_save_of(load_game(folder()), stranger);
    }

    uint64_t whole_save_of(const LoadedGame& game, const Pet* stranger = nullptr) const {
        if (std::holds_alternative<NoGame>(game)) return 0;
        const Loaded* loaded = std::get_if<Loaded>(&game);
        if (!loaded) {
            ADD_FAILURE() << std::get<LoadError>(game).text;
            return 0;
        }
        std::vector<std::string> notices;
        if (stranger) {
            notices.push_back(stranger->name +
                              "'s file is from a later save than the rest of the game, and the "
                              "game loaded it as it is.");
        }
        EXPECT_EQ(loaded->notices, notices);
        const Household& household = loaded->household;
        if (household.supplies.money < money_base) {
            ADD_FAILURE() << "money " << household.supplies.money << " is no step's";
            return 0;
        }
        const auto step = static_cast<uint64_t>(household.supplies.money - money_base);
        std::vector<uint64_t> past;
        for (const PastPet& pet : load_past_pets(folder()))
            past.push_back(pet.number);
        std::vector<uint64_t> expected;
        for (uint64_t id : ids_at(step))
            if (std::find(past.begin(), past.end(), id) == past.end()) expected.push_back(id);
        if (stranger) expected.push_back(stranger->id);
        std::vector<uint64_t> ids;
        for (const Pet& pet : household.pets) {
            ids.push_back(pet.id);
            if (stranger && pet.id == stranger->id) continue;
            EXPECT_EQ(pet.age_days, static_cast<double>(step)) << pet.name << " in step " << step;
        }
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, expected) << "step " << step;
        return step;
    }
};

// One call the saver made, as its log tells: the step under way, and
// whether that step's save is already in place (its first file moved in, or
// the whole save done).
struct LoggedCall {
    uint64_t step = 0;
    bool step_in_place = false;
    bool step_done = false;  // every file of the step's save is in place
};

std::vector<LoggedCall> read_log(const std::string& text, const std::string& pets_folder) {
    std::vector<LoggedCall> calls;
    uint64_t step = 0;
    bool in_place = false;
    bool done = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.starts_with("S ")) {
            step = std::stoull(line.substr(2));
            in_place = false;
            done = false;
        } else if (line.starts_with("D ")) {
            in_place = true;
            done = true;
        } else if (line.starts_with("C ")) {
            calls.push_back({step, in_place, done});
            const int call = std::stoi(line.substr(2));
            const std::string path = line.substr(line.find(' ', 2) + 1);
            // A file moved into "My pets" itself, not its backups.
            if (call == static_cast<int>(FileCall::replace) && parent_folder(path) == pets_folder)
                in_place = true;
        }
    }
    return calls;
}

int wait_for(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// The calls that a run of the saver through `steps` steps makes, uncut.
std::vector<LoggedCall> calls_of_a_whole_run(const std::string& root, const std::string& game,
                                             uint64_t steps) {
    const std::string log_path = join_path(root, "calls.log");
    const int log = ::open(log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    EXPECT_GE(log, 0) << "the saver's log can't be written";
    if (log < 0) return {};
    wait_for(start_saver(game, steps, 0, -1, log));
    ::close(log);
    const ReadFileResult text = read_file(log_path);
    EXPECT_TRUE(text.bytes) << "the saver left no log";
    if (!text.bytes) return {};
    return read_log(std::string(text.bytes->begin(), text.bytes->end()), pets_folder(game));
}

TEST_F(CrashConsistencyTest, StoppedBeforeAnyFileCallLoadsTheLatestOrTheSaveBefore) {
    constexpr uint64_t steps = 9;  // two pets come, and one of them goes
    const std::vector<LoggedCall> calls = calls_of_a_whole_run(root_, folder(), steps);
    ASSERT_GT(calls.size(), 100u);
    EXPECT_EQ(load_whole_save(), steps);

    for (size_t k = 0; k < calls.size(); ++k) {
        std::error_code ignored;
        std::filesystem::remove_all(folder(), ignored);
        wait_for(start_saver(folder(), steps, static_cast<int>(k + 1), -1, -1));
        const uint64_t expected = calls[k].step_in_place ? calls[k].step : calls[k].step - 1;
        EXPECT_EQ(load_whole_save(), expected) << "stopped before call " << k + 1;
        if (HasFailure()) break;
    }
}

// A copy of a pet's file numbered above every save of the game (brought in
// from another game folder while the game was closed) is no part of it:
// stopped anywhere, the game loads as one of its saves all the same.
TEST_F(CrashConsistencyTest, StoppedAnywhereBesideACopyNumberedAboveLoadsTheLatestOrTheSaveBefore) {
    constexpr uint64_t steps = 4;
    const std::vector<LoggedCall> calls = calls_of_a_whole_run(root_, folder(), steps);
    Pet copy = pet_with_id("Ada", 1);
    copy.age_days = 999;
    const std::string copy_text = write_pet_file(copy, 1000000);

    for (size_t k = 0; k < calls.size(); ++k) {
        std::error_code ignored;
        std::filesystem::remove_all(folder(), ignored);
        wait_for(start_saver(folder(), steps, static_cast<int>(k + 1), -1, -1));
        const uint64_t expected = calls[k].step_in_place ? calls[k].step : calls[k].step - 1;
        // Beside no game at all, the copy is a game of its own.
        if (expected == 0) continue;
        const std::string copy_path = join_path(pets_folder(folder()), "Ada - Copy.pet");
        ASSERT_FALSE(write_file_safely(copy_path, copy_text));
        EXPECT_EQ(load_whole_save(), expected) << "stopped before call " << k + 1;
        const ReadFileResult left = read_file(copy_path);
        EXPECT_TRUE(left.bytes && std::string(left.bytes->begin(), left.bytes->end()) == copy_text)
            << "stopped before call " << k + 1;
        if (HasFailure()) break;
    }
}

// A save stopped while its files move in, and the next start stopped in
// turn before each call of its own (finishing that save): the start after
// still finishes it, whole, and never goes back to the save before.
TEST_F(CrashConsistencyTest, AStartStoppedWhileFinishingACutSaveLeavesItToTheNext) {
    constexpr uint64_t steps = 3;  // the third adopts a third pet
    constexpr int start_calls = 12;  // more than a start makes finishing a save of three pets
    const std::vector<LoggedCall> calls = calls_of_a_whole_run(root_, folder(), steps);
    int cut_saves = 0;
    for (size_t k = 0; k < calls.size(); ++k) {
        // Its first file is in place, the household file not yet.
        if (!calls[k].step_in_place || calls[k].step_done) continue;
        ++cut_saves;
        for (int stop = 1; stop <= start_calls; ++stop) {
            std::error_code ignored;
            std::filesystem::remove_all(folder(), ignored);
            wait_for(start_saver(folder(), steps, static_cast<int>(k + 1), -1, -1));
            // A start that only loads: its last step is the cut save's.
            wait_for(start_saver(folder(), calls[k].step, stop, -1, -1));
            EXPECT_EQ(load_whole_save(), calls[k].step)
                << "stopped before call " << k + 1 << ", then the start before call " << stop;
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(cut_saves, 0);
}

// A start that only loads, stopped before call `stop_at` of its own; it
// ends with `ran_to_end` when it never got there.
constexpr int ran_to_end = 3;

pid_t start_loading(const std::string& folder, int stop_at) {
    const pid_t child = ::fork();
    if (child == 0) {
        stop_at_call = stop_at;
        calls_made = 0;
        set_file_call_hook_for_test(on_file_call);
        (void)load_game(folder);
        ::_exit(ran_to_end);
    }
    return child;
}

int removes_made = 0;

void count_removes(FileCall call, const std::string&) {
    if (call == FileCall::remove) ++removes_made;
}

// The deletes a start makes in the folder as it is.
int removes_of_a_start(const std::string& folder) {
    removes_made = 0;
    set_file_call_hook_for_test(count_removes);
    (void)load_game(folder);
    set_file_call_hook_for_test(nullptr);
    return removes_made;
}

void delete_pet_files(const std::string& folder) {
    for (const std::string& name : pet_files_in_folder(pets_folder(folder)).value_or(std::vector<std::string>{}))
        ASSERT_FALSE(remove_file(join_path(pets_folder(folder), name)));
}

// A save stopped before each of its file calls; then the next start stopped
// before each call of its own, or with each of its deletes failing in turn
// (another program holds the file), so that it throws the cut save's
// temporary files away only in part; then one more start. Whatever is left
// of a save that never began to move in, no start takes it for begun: each
// loads the latest save or the one before, whole, never the household file
// of one save beside the pets of another. The same beside a pet file of
// another game numbered above every save; and once the player has deleted
// every pet file to start over, there is no game to load.
TEST_F(CrashConsistencyTest, AStartThatThrowsACutSaveAwayInPartLeavesNothingBegun) {
    constexpr uint64_t steps = 3;  // the third adopts a third pet
    const std::vector<LoggedCall> calls = calls_of_a_whole_run(root_, folder(), steps);
    Pet stranger = pet_with_id("Max", 7777);
    stranger.age_days = 999;
    const std::string stranger_text = write_pet_file(stranger, 1000000);
    enum class Between : uint8_t { nothing, stranger_put_in, pet_files_deleted };
    const struct {
        const char* what;
        Between between;
    } cases[] = {
        {"nothing done between", Between::nothing},
        {"another game's pet file put in", Between::stranger_put_in},
        {"every pet file deleted", Between::pet_files_deleted},
    };
    for (size_t k = 0; k < calls.size(); ++k) {
        std::error_code ignored;
        std::filesystem::remove_all(kept_folder(), ignored);
        wait_for(start_saver(kept_folder(), steps, static_cast<int>(k + 1), -1, -1));
        const uint64_t saved = calls[k].step_in_place ? calls[k].step : calls[k].step - 1;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            const Pet* joins = c.between == Between::stranger_put_in ? &stranger : nullptr;
            const uint64_t expected = c.between == Between::pet_files_deleted ? 0 : saved;
            // Beside no game at all, the file is a game of its own.
            if (joins && expected == 0) continue;
            const auto start_from_cut = [&] {
                std::filesystem::remove_all(folder(), ignored);
                // Stopped before its first call, the saver made no folder.
                std::filesystem::copy(kept_folder(), folder(),
                                      std::filesystem::copy_options::recursive, ignored);
                if (joins) {
                    ASSERT_FALSE(write_file_safely(join_path(pets_folder(folder()), "Max.pet"),
                                                   stranger_text));
                }
                if (c.between == Between::pet_files_deleted) delete_pet_files(folder());
            };
            for (int stop = 1;; ++stop) {
                start_from_cut();
                const int status = wait_for(start_loading(folder(), stop));
                EXPECT_EQ(load_whole_save(joins), expected)
                    << "stopped before call " << k + 1 << ", then the start before call " << stop;
                if (HasFailure()) return;
                if (WIFEXITED(status) && WEXITSTATUS(status) == ran_to_end) break;
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                    << "the start failed before call " << stop;
            }
            start_from_cut();
            const int removes = removes_of_a_start(folder());
            for (int failing = 0; failing < removes; ++failing) {
                start_from_cut();
                fail_file_step_for_test(FileStep::remove, failing);
                EXPECT_EQ(load_whole_save(joins), expected)
                    << "stopped before call " << k + 1 << ", then delete " << failing + 1
                    << " of the start failing";
                clear_file_failure_for_test();
                EXPECT_EQ(load_whole_save(joins), expected)
                    << "stopped before call " << k + 1 << ", after delete " << failing + 1
                    << " of the start before failed";
                if (HasFailure()) return;
            }
        }
    }
}

// A file numbered above every save that is no file of the game's saves: a
// copy of a pet that died this session (its own file and backups are gone;
// the copy goes only at the next start), or a pet file of another game.
// Stopped anywhere, the game loads as one of its saves all the same: the
// cut save is the one its temporary files belong to, whatever the number of
// another file.
TEST_F(CrashConsistencyTest, StoppedAnywhereBesideAStrayFileNumberedAboveLoadsTheLatestOrTheSaveBefore) {
    // Pet 103 comes at step 3 and goes to the past-pets list at step 7,
    // before that step's save.
    constexpr uint64_t steps = 9;
    constexpr uint64_t dead_from = 7;
    const std::vector<LoggedCall> calls = calls_of_a_whole_run(root_, folder(), steps);
    Pet dead = pet_with_id("Pet 3", 103);
    dead.age_days = 999;
    Pet stranger = pet_with_id("Max", 7777);
    stranger.age_days = 999;
    const struct {
        const char* what;
        std::string file;
        const Pet* pet;
        bool joins;
    } strays[] = {
        {"a dead pet's copy", "Pet 3 - Copy.pet", &dead, false},
        {"another game's pet file", "Max.pet", &stranger, true},
    };
    for (const auto& stray : strays) {
        SCOPED_TRACE(stray.what);
        const std::string text = write_pet_file(*stray.pet, 1000000);
        int tried = 0;
        for (size_t k = 0; k < calls.size(); ++k) {
            if (!stray.joins && calls[k].step < dead_from) continue;
            std::error_code ignored;
            std::filesystem::remove_all(folder(), ignored);
            wait_for(start_saver(folder(), steps, static_cast<int>(k + 1), -1, -1));
            const uint64_t expected = calls[k].step_in_place ? calls[k].step : calls[k].step - 1;
            // Beside no game at all, the file is a game of its own.
            if (expected == 0) continue;
            if (!stray.joins) {
                const std::vector<PastPet> past = load_past_pets(folder());
                if (std::none_of(past.begin(), past.end(),
                                 [&](const PastPet& pet) { return pet.number == stray.pet->id; }))
                    continue;
            }
            ++tried;
            ASSERT_FALSE(write_file_safely(join_path(pets_folder(folder()), stray.file), text));
            EXPECT_EQ(load_whole_save(stray.joins ? stray.pet : nullptr), expected)
                << "stopped before call " << k + 1;
            if (HasFailure()) break;
        }
        EXPECT_GT(tried, 20);
        if (HasFailure()) break;
    }
}

// A game whose second pet was loaded from a file named like the household's
// gives that file up at its first save, for "Zoe.pet", which sorts after
// it: stopped anywhere in that save or the next ones, the game loads as one
// of its saves, and never goes back to the old file's.
TEST_F(CrashConsistencyTest, StoppedWhileAPetGivesUpItsFileLoadsTheLatestOrTheSaveBefore) {
    constexpr uint64_t steps = 3;
    const std::string seed = join_path(root_, "seed");
    {
        Household household = new_household(pet_with_id("Ada", 1));
        add_pet(household, pet_with_id("Zoe", 2));
        take_step(household, 1, seed);
        ASSERT_EQ(save_game(seed, household), std::nullopt);
        ASSERT_FALSE(rename_file(join_path(pets_folder(seed), "Zoe.pet"),
                                 join_path(pets_folder(seed), "Household.pet")));
        household.pets[1].file_name = "Household.pet";
        ASSERT_EQ(save_backups(seed, household), std::nullopt);
    }
    const auto start_from_seed = [&] {
        std::error_code ignored;
        std::filesystem::remove_all(folder(), ignored);
        std::filesystem::copy(seed, folder(), std::filesystem::copy_options::recursive);
    };
    start_from_seed();
    const std::vector<LoggedCall> calls = calls_of_a_whole_run(root_, folder(), steps);
    EXPECT_EQ(load_whole_save(), steps);
    EXPECT_FALSE(file_exists(join_path(pets_folder(folder()), "Household.pet")));

    for (size_t k = 0; k < calls.size(); ++k) {
        start_from_seed();
        wait_for(start_saver(folder(), steps, static_cast<int>(k + 1), -1, -1));
        const uint64_t expected = calls[k].step_in_place ? calls[k].step : calls[k].step - 1;
        EXPECT_EQ(load_whole_save(), expected) << "stopped before call " << k + 1;
        // The next start goes on from there, and its whole save tidies up.
        wait_for(start_saver(folder(), expected + 1, 0, -1, -1));
        EXPECT_EQ(load_whole_save(), expected + 1) << "after stopping before call " << k + 1;
        EXPECT_FALSE(file_exists(join_path(pets_folder(folder()), "Household.pet")))
            << "after stopping before call " << k + 1;
        if (HasFailure()) break;
    }
}

// A new game, started as the adoption window starts one where the loader
// finds none: Cleo alone, with her first save and backups, and the door
// shut.
constexpr uint64_t new_pet_id = 50;
constexpr int64_t new_game_money = 7;

[[noreturn]] void run_new_game(const std::string& folder) {
    set_file_call_hook_for_test(on_file_call);
    if (std::holds_alternative<NoGame>(load_game(folder))) {
        Household household = new_household(pet_with_id("Cleo", new_pet_id));
        household.supplies.money = new_game_money;
        household.door_open = 0;  // kept in the household file alone
        household.save_number = newest_save_number(folder);
        if (log_fd >= 0) write_all(log_fd, "S 1\n");
        (void)save_game(folder, household);
        if (log_fd >= 0) write_all(log_fd, "D 1\n");
        (void)save_backups(folder, household);
    }
    ::_exit(0);
}

pid_t start_new_game(const std::string& folder, int stop_at, int log) {
    const pid_t child = ::fork();
    if (child == 0) {
        stop_at_call = stop_at;
        log_fd = log;
        run_new_game(folder);
    }
    return child;
}

// The player deletes the pet files to start again, as the README says,
// with the old household file kept or deleted, and adopts Cleo: her first
// save stopped before any file call loads as no game until her file is in
// place, and as her game from then on, never as the old one.
TEST_F(CrashConsistencyTest, AFirstSaveAfterStartingOverStoppedAnywhereLoadsTheNewGame) {
    const std::string seed = join_path(root_, "seed");
    wait_for(start_saver(seed, 6, 0, -1, -1));
    const std::vector<std::string> old_pets = pet_files_in_folder(pets_folder(seed)).value();
    ASSERT_GE(old_pets.size(), 2u);
    for (const std::string& name : old_pets)
        ASSERT_FALSE(remove_file(join_path(pets_folder(seed), name)));
    for (const bool keep_household : {true, false}) {
        SCOPED_TRACE(keep_household ? "household file kept" : "household file deleted");
        const auto start_from_seed = [&] {
            std::error_code ignored;
            std::filesystem::remove_all(folder(), ignored);
            std::filesystem::copy(seed, folder(), std::filesystem::copy_options::recursive);
            if (!keep_household) std::filesystem::remove(household_path(folder()), ignored);
        };
        start_from_seed();
        const std::string log_path = join_path(root_, "calls.log");
        const int log = ::open(log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(log, 0);
        wait_for(start_new_game(folder(), 0, log));
        ::close(log);
        const ReadFileResult text = read_file(log_path);
        ASSERT_TRUE(text.bytes);
        const std::vector<LoggedCall> calls =
            read_log(std::string(text.bytes->begin(), text.bytes->end()), pets_folder(folder()));
        ASSERT_GT(calls.size(), 5u);

        for (size_t k = 0; k <= calls.size(); ++k) {
            start_from_seed();
            wait_for(start_new_game(folder(), static_cast<int>(k + 1), -1));
            const bool in_place = k == calls.size() || calls[k].step_in_place;
            // Twice: the first start finishes the cut save, the second
            // loads what it left.
            for (int start = 0; start < 2; ++start) {
                LoadedGame game = load_game(folder());
                if (!in_place) {
                    EXPECT_TRUE(std::holds_alternative<NoGame>(game))
                        << "stopped before call " << k + 1;
                    continue;
                }
                const Loaded* loaded = std::get_if<Loaded>(&game);
                ASSERT_TRUE(loaded) << "stopped before call " << k + 1;
                EXPECT_TRUE(loaded->notices.empty())
                    << loaded->notices.front() << ", stopped before call " << k + 1;
                ASSERT_EQ(loaded->household.pets.size(), 1u) << "stopped before call " << k + 1;
                EXPECT_EQ(loaded->household.pets[0].id, new_pet_id);
                EXPECT_EQ(loaded->household.supplies.money, new_game_money)
                    << "stopped before call " << k + 1;
                EXPECT_EQ(loaded->household.door_open, 0) << "stopped before call " << k + 1;
            }
            if (HasFailure()) break;
        }
    }
}

// Another program holds the past-pets list: a folder in the place of its
// temporary file, which can be neither made nor replaced.
void hold_past_pets_list(const std::string& folder) {
    ASSERT_FALSE(make_folders(join_path(saving_path(past_pets_path(folder)), "held")));
}

// The pets that had died by the step: one adopted at every step 3, 8, 13
// ... that leaves four steps later.
std::vector<uint64_t> left_by(uint64_t step) {
    std::vector<uint64_t> ids;
    for (uint64_t t = 3; t + 4 <= step; t += 5)
        ids.push_back(100 + t);
    return ids;
}

// Every pet dies while the list can't be written. Stopped anywhere, the
// game loads as one of its saves, without the pets that had died by then,
// at this start and the next; once the list can be written, a start lists
// each of them, once.
TEST_F(CrashConsistencyTest, StoppedAnywhereWhileTheListIsHeldNoPetThatDiedComesBack) {
    constexpr uint64_t steps = 9;  // two pets come, and one of them goes
    const auto start_held = [&] {
        std::error_code ignored;
        std::filesystem::remove_all(folder(), ignored);
        hold_past_pets_list(folder());
    };
    start_held();
    const std::vector<LoggedCall> calls = calls_of_a_whole_run(root_, folder(), steps);
    ASSERT_GT(calls.size(), 100u);
    EXPECT_EQ(load_whole_save(), steps);
    EXPECT_TRUE(load_past_pets(folder()).empty());

    for (size_t k = 0; k < calls.size(); ++k) {
        start_held();
        wait_for(start_saver(folder(), steps, static_cast<int>(k + 1), -1, -1));
        // The first calls are the start's own, before any save.
        const uint64_t expected =
            calls[k].step_in_place || calls[k].step == 0 ? calls[k].step : calls[k].step - 1;
        EXPECT_EQ(load_whole_save(), expected) << "stopped before call " << k + 1;
        EXPECT_EQ(load_whole_save(), expected) << "the next start, stopped before call " << k + 1;
        std::error_code ignored;
        std::filesystem::remove_all(saving_path(past_pets_path(folder())), ignored);
        EXPECT_EQ(load_whole_save(), expected) << "with the list free, stopped before call " << k + 1;
        std::vector<uint64_t> listed;
        for (const PastPet& pet : load_past_pets(folder()))
            listed.push_back(pet.number);
        EXPECT_EQ(listed, left_by(expected)) << "stopped before call " << k + 1;
        if (HasFailure()) break;
    }
}

// One line the child reported, or nothing once it has gone.
std::optional<std::string> read_report_line(int fd) {
    std::string line;
    char c = 0;
    while (::read(fd, &c, 1) == 1) {
        if (c == '\n') return line;
        line += c;
    }
    return std::nullopt;
}

TEST_F(CrashConsistencyTest, KilledAtRandomMomentsLoadsTheLatestOrTheSaveBefore) {
    // Each kill is aimed by the saver's own progress, a random number of
    // file calls into its run (a few steps' worth), never by the clock: a
    // busy machine moves the kill no earlier in the game.
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> calls_before_kill(0, 60);
    uint64_t highest = 0;
    for (int kill = 0; kill < 150; ++kill) {
        // Each start goes on from what the last one left.
        const uint64_t before = load_whole_save();
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = start_saver(folder(), 0, 0, report[1], -1);
        ::close(report[1]);
        // The count starts once the child is saving, not while it loads.
        uint64_t finished = before;
        bool ready = false;
        int calls = 0;
        const int aim = calls_before_kill(random);
        while (!ready || calls < aim) {
            const std::optional<std::string> line = read_report_line(report[0]);
            if (!line) break;
            if (*line == "ready") {
                ready = true;
            } else if (*line == "C") {
                calls += ready ? 1 : 0;
            } else {
                finished = std::stoull(*line);
            }
        }
        ::kill(child, SIGKILL);
        wait_for(child);
        while (const std::optional<std::string> line = read_report_line(report[0]))
            if (*line != "C" && *line != "ready") finished = std::stoull(*line);
        ::close(report[0]);
        const uint64_t step = load_whole_save();
        EXPECT_TRUE(step == finished || step == finished + 1)
            << "loaded step " << step << ", last finished " << finished;
        highest = std::max(highest, step);
        if (HasFailure()) break;
    }
    // The kills landed in every part of the game's life, pets coming and going.
    EXPECT_GT(highest, 8u);
}

}  // namespace
}  // namespace tw
