// The golden game: a scripted household of two dogs and two cats, played with
// fixed seeds and a clock of its own through every command and every chooser,
// the tray, the store, the vet, shows, odd jobs, events at their most
// frequent and a death. Everything it hears (each line's text, sound, pan and
// urgency, plus what is spoken, listed and offered) and the files it saves are
// written out as text and compared with tests/golden/golden_game.txt.
//
// The game is meant to play exactly the same before and after any change to
// how the code is laid out. When a change alters the game on purpose, write
// the transcript anew and commit it with that change, saying so:
//
//     TAILWICK_GOLDEN_WRITE=1 build/native/tests/tailwick_tests --gtest_filter='GoldenGame*'
//
// then read `git diff tests/golden/golden_game.txt` to see that only what was
// meant to change did.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "../shell/game_folder.h"
#include "../source_tree.h"

#include "base/files.h"
#include "pet/home/adoption.h"
#include "pet/home/household.h"
#include "pet/pet.h"
#include "save/paths.h"
#include "save/save_game.h"
#include "shell/commands.h"
#include "shell/game_state.h"
#include "shell/run_command.h"
#include "shell/tick.h"
#include "sound/sound_id.h"

namespace tw {
namespace {

using namespace std::chrono_literals;

constexpr double long_tick = 3;     // the longest step the tick takes
constexpr double short_tick = 0.05;  // the window's own timer

std::string golden_path() {
    return test::source_tree_path("golden/golden_game.txt");
}

std::string number(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

class GoldenGame : public GameFolderTest {
protected:
    std::string out;
    double clock = 0;  // real seconds since the game began
    // Saving on the clock writes and flushes every file, which is slow on
    // some disks: it runs only where the script allows it.
    bool saving_on_the_clock = false;
    std::optional<PendingChoice> open;  // the chooser on screen

    void start() {
        game.settings.speed = 3;     // ten times
        game.settings.events = 2;    // three times as often
        game.settings.growth = 1;    // seven times
        game.settings.pet_cap = 5;
        game.tick.last = MonotonicTime{} + 1000s;
        Pet first = new_pet(Species::dog, "Rex", Sex::boy, 3, false, 0, "black", 1, 1001);
        game.household = new_household(std::move(first));
        game.household->supplies.money = 5000;
        game.household->pets[0].skills.fill(70);  // Rex knows every trick
        record("adopt", adopt_pet(*game.household,
                                  new_pet(Species::dog, "Lady", Sex::girl, 7, false, 2, "brown",
                                          0, 2002),
                                  0));
        record("adopt", adopt_pet(*game.household,
                                  new_pet(Species::cat, "Misty", Sex::girl, 1, false, 0, "gray",
                                          1, 3003),
                                  0));
        game.household->pets[2].skills[0] = 80;  // Misty knows two tricks
        game.household->pets[2].skills[1] = 65;
        record("adopt", adopt_pet(*game.household,
                                  new_pet(Species::cat, "Tom", Sex::boy, 4, true, 0, "orange", 2,
                                          4004),
                                  0));
    }

    LocalTime local() const {
        const auto seconds = static_cast<uint64_t>(clock) + 8 * 3600;  // from 8 AM
        LocalTime now;
        now.year = 2024;
        now.month = 3;
        now.day = static_cast<uint16_t>(1 + seconds / 86400);
        now.hour = static_cast<uint32_t>(seconds / 3600 % 24);
        now.minute = static_cast<uint32_t>(seconds / 60 % 60);
        return now;
    }

    void record(const std::string& what, const Lines& lines) {
        for (const NarrationLine& line : lines) {
            out += what + " | " + line.text + " | " + std::string(sound_name(line.sound)) + " | " +
                   number(line.pan) + (line.urgent ? " | urgent" : "") + "\n";
        }
    }

    void record(const ShellStep& step) {
        if (step.close_chooser) {
            out += "  chooser closed\n";
            open.reset();
        }
        if (step.chooser) {
            out += "  chooser: " + step.chooser->title + " / " + step.chooser->prompt + " / " +
                   step.chooser->ok + " / " + step.chooser->cancel + "\n";
            for (const std::string& row : step.chooser->rows)
                out += "    row: " + row + "\n";
            open = step.chooser->pending;
        }
        if (step.refill) {
            out += "  refill: " + step.refill->prompt + " at " +
                   std::to_string(step.refill->highlight) + "\n";
            for (const std::string& row : step.refill->rows)
                out += "    row: " + row + "\n";
        }
        if (step.window != ShellWindow::none)
            out += "  window " + std::to_string(static_cast<int>(step.window)) + "\n";
        if (step.walk_pet) out += "  walk pet " + std::to_string(*step.walk_pet) + "\n";
        if (!step.spoken.empty()) out += "  spoken: " + step.spoken + "\n";
        record("  line", step.lines);
        if (!step.interrupt) out += "  without interrupting\n";
        if (step.save_game) out += "  save\n";
        if (step.refresh) out += "  refresh\n";
    }

    CommandScope scope() {
        return {game.household ? &*game.household : nullptr, game.shown_pet, game.settings,
                game.past_pet_list};
    }

    void ticks(int count, double step) {
        for (int n = 0; n < count; ++n) {
            clock += step;
            const TickFirstPart part = run_tick(
                game, MonotonicTime{} + 1000s + std::chrono::duration_cast<MonotonicTime::duration>(
                                                    std::chrono::duration<double>(clock)),
                local());
            if (!saving_on_the_clock) game.saving.autosave_in = game.saving.backup_in = 1e9;
            if (part.goodbye_over) out += "goodbye over\n";
            if (part.new_tray_tip) out += "tray tip: " + *part.new_tray_tip + "\n";
            if (part.start_update_check) out += "update check\n";
            record("tick " + std::to_string(static_cast<int64_t>(clock * 100)), part.lines);
            const Departures gone = take_departed_pets(game);
            if (gone.any) {
                out += "departed" + std::string(gone.last_pet_gone ? ", the last" : "") + "\n";
                for (const std::string& error : gone.errors)
                    out += "  error: " + error + "\n";
                if (gone.last_pet_gone) open.reset();
            }
        }
    }

    // Answers the open chooser: the row `pick` counts from (modulo the rows),
    // and for the store a look at every row and a purchase before leaving.
    void answer(size_t pick, int depth = 0) {
        if (!open || !has_pets(game) || depth > 3) return;
        const PendingChoice choice = *open;
        const size_t rows = row_count(choice);
        CommandScope s = scope();
        if (choice.kind == ChoiceKind::store_item) {
            for (size_t row = 0; row < rows; ++row) {
                out += " sniff " + std::to_string(row) + "\n";
                record(chooser_selection(s, choice, row));
            }
            if (rows > 0) {
                out += " buy " + std::to_string(pick % rows) + "\n";
                record(chooser_ok(s, choice, pick % rows));
            }
            out += " leave\n";
            record(chooser_cancel(s, choice));
            return;
        }
        if (rows == 0) {
            out += " cancel\n";
            record(chooser_cancel(s, choice));
            return;
        }
        out += " ok " + std::to_string(pick % rows) + "\n";
        const ShellStep step = chooser_ok(s, choice, pick % rows);
        record(step);
        if (step.refill) {  // the doors stay open until closed
            out += " close\n";
            record(chooser_cancel(s, choice));
        }
        if (step.window == ShellWindow::walk) go_walk(step.walk_pet, pick);
        answer(pick + 1, depth + 1);
    }

    static size_t row_count(const PendingChoice& c) {
        return std::max({c.pets.size(), c.items.size(), c.toys.size(), c.tricks.size(),
                         c.vet_kinds.size(), c.shows.size(), c.jobs.size(), c.rooms.size(),
                         c.doors.size(), c.cat_fun.size(), c.things.size(),
                         c.kind == ChoiceKind::shelter_animal ? size_t{4} : size_t{0},
                         c.kind == ChoiceKind::crate_action ? size_t{2} : size_t{0}});
    }

    void go_walk(std::optional<uint64_t> pet, size_t pick) {
        CommandScope s = scope();
        const std::optional<size_t> row =
            pick % 4 == 3 ? std::nullopt : std::optional<size_t>(pick % 4);
        out += " walk go " + (row ? std::to_string(*row) : std::string("none")) + "\n";
        record(walk_go(s, pet, row));
    }

    void run(Command code, size_t pick) {
        if (!has_pets(game)) return;
        out += "> " + command_label(code, game.household->pets) + "\n";
        CommandScope s = scope();
        const ShellStep step = run_command(s, code);
        record(step);
        if (step.window == ShellWindow::walk) go_walk(step.walk_pet, pick);
        answer(pick);
    }

    void list_things_to_do() {
        if (!has_pets(game)) return;
        const ThingsToDo things = things_to_do(*game.household, !game.past_pet_list.empty());
        out += "things to do:\n";
        for (const std::string& text : things.texts)
            out += "  " + text + "\n";
    }

    void dump_folder(const std::string& folder, const std::string& shown) {
        const ListFolderResult list = list_folder(folder);
        if (!list.names) return;
        std::vector<std::string> names = *list.names;
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            const std::string path = join_path(folder, name);
            const ReadFileResult file = read_file(path);
            if (!file.bytes) {
                dump_folder(path, shown + name + "/");
                continue;
            }
            out += "== " + shown + name + " ==\n";
            out.append(file.bytes->begin(), file.bytes->end());
            out += "\n";
        }
    }
};

TEST_F(GoldenGame, PlaysAsTheTranscriptSays) {
    start();
    for (size_t round = 0; round < 14; ++round) {
        out += "--- round " + std::to_string(round) + "\n";
        list_things_to_do();
        for (int code = 0; code < command_count; ++code)
            run(static_cast<Command>(code), round + static_cast<size_t>(code));
        ticks(40, short_tick);
        if (round == 3) {
            out += "saving on the clock\n";
            saving_on_the_clock = true;
            game.saving.autosave_in = 1;
            game.saving.backup_in = 4;
            ticks(2, long_tick);
            saving_on_the_clock = false;
        }
        if (round == 5) {
            out += "into the tray\n";
            game.tray.in_tray = true;
            ticks(400, long_tick);
            game.tray.in_tray = false;
            out += "out of the tray\n";
        }
        if (round == 9 && has_pets(game)) {
            out += "Tom falls ill beyond help\n";
            for (Pet& pet : game.household->pets)
                if (pet.name == "Tom") pet.dying = 40.0;
            ticks(200, short_tick);
        }
        ticks(300, long_tick);
    }
    // The tick's saves are written by the save writer's thread: wait for them.
    wait_for_saves(game.saving.writer);
    if (game.household) (void)save_game(game.folder, *game.household);
    dump_folder(game.folder, "");

    const std::string path = golden_path();
    if (const char* write = std::getenv("TAILWICK_GOLDEN_WRITE"); write && *write == '1') {
        ASSERT_FALSE(write_file_safely(path, out).has_value()) << path;
        GTEST_SKIP() << "wrote " << path;
    }
    const ReadFileResult golden = read_file(path);
    ASSERT_TRUE(golden.bytes) << path << ": " << golden.error;
    const std::string expected(golden.bytes->begin(), golden.bytes->end());
    if (out == expected) return;
    // The first line that differs, rather than two whole transcripts.
    size_t at = 0, line = 1;
    while (at < out.size() && at < expected.size() && out[at] == expected[at]) {
        if (out[at] == '\n') ++line;
        ++at;
    }
    const auto line_at = [](const std::string& text, size_t pos) {
        const size_t begin = text.rfind('\n', pos == 0 ? 0 : pos - 1);
        const size_t from = begin == std::string::npos ? 0 : begin + 1;
        return text.substr(from, text.find('\n', from) - from);
    };
    FAIL() << "the game played differently from line " << line << " of " << path
           << "\n  expected: " << line_at(expected, at) << "\n  played:   " << line_at(out, at)
           << "\nIf the change is meant, write the transcript anew with TAILWICK_GOLDEN_WRITE=1.";
}

}  // namespace
}  // namespace tw
