#pragma once
// The updater's side of the game: when a check or a download starts, and what
// the game says and does with each job's result. The window side carries out
// the returned step.
#include <optional>
#include <string>
#include <string_view>

#include "update/apply.h"
#include "update/fetch.h"
#include "update/jobs.h"
#include "update/program_swap.h"
#include "update/sounds_job.h"
#include "update/update_info.h"

namespace tw {

struct GameState;

inline constexpr double update_check_period = 43200;  // counted 0.05 per tick

// Real seconds a new version's program has to open its window after an
// update: far more than a start takes, even on a busy machine.
inline constexpr double new_version_patience = 60;

// The updater's share of the game state.
struct UpdaterState {
    std::optional<UpdateInfo> pending_update;  // a newer version waiting for the player
    // Set while the updater's job of that kind runs.
    std::optional<JobReceiver<CheckOutcome>> check_receiver;
    std::optional<JobReceiver<InstallOutcome>> download_receiver;  // downloads and puts in
    std::optional<JobReceiver<SoundsOutcome>> sounds_receiver;
    double countdown = update_check_period;  // to the next check on the clock
    bool announced = false;  // the player asked for the job that runs: its outcome is spoken
    // The player asked for the check that runs; "Update now" may have set
    // `announced` for a download since.
    bool check_announced = false;
    bool offer_shown = false;  // the new-version window shows the offer, not what is new
    std::string installing;    // the version the download that runs (or ran last) puts in
    std::string said_unasked;  // the pressing message already said unasked in this run
};

struct UpdateStep {
    std::string speak;                   // spoken, interrupting; empty for nothing
    std::string list;                    // listed under the time of day; empty for nothing
    std::optional<UpdateInfo> download;  // start downloading this version
    bool start_check = false;            // start a check job
    bool show_offer = false;             // open the new-version window on `pending_update`
};

// A check starts only while neither a check nor a download runs; the
// countdown starts over with it.
UpdateStep begin_update_check(GameState& game, bool announce);

// While a download or its putting-in runs, a check's result changes nothing
// but the version waiting; a check the player asked for is answered as
// "Update now" would be. A version that couldn't be started here is never
// offered or put in by itself; the player's own check says so.
UpdateStep after_update_check(GameState& game, CheckOutcome outcome);

// A download or its putting-in that failed with this message. A pressing
// one is said even when nobody asked, once a run: every check finds it again.
UpdateStep after_failed_update(GameState& game, const UpdateMessage& message);

// Coming back from the tray reopens the new-version window on a version
// waiting, unless a download or its putting-in runs: "Update now" would only
// be refused then.
bool offer_on_restore(const GameState& game);

// "Update now" in the new-version window.
UpdateStep update_now(GameState& game);

// The new-version window's label for an offered version: "&Alpha 9 of
// Tailwick is ready. What's new:".
std::string offer_label(std::string_view version);

// What the offered version brings, as the window's change-log box shows it.
std::string offer_change_log(const UpdateInfo& offer);

// Said when the new program file was put in place but couldn't be started,
// after the running one was put back (or not) under the program's file name.
std::string restart_failed_text(std::string_view error, const PutBackOutcome& put_back,
                                std::string_view program_name);

// After an update the running copy starts the new program and stays, out
// of sight and with its game standing still, until the new one gives its
// sign that its window is up; only then does it leave, and the new one
// deletes the old program file. A new program that ends first, or isn't up
// in time, must not leave the player with no game.
enum class NewVersionStart : uint8_t {
    waiting,      // neither up nor ended, within the patience
    up,           // its window is up: this copy leaves unsaved, the files are the new one's
    ended_early,  // it ended before its window was up
    too_slow,     // its window wasn't up in time
    // This copy is ending (a quit, Windows ending the session), or the new
    // program ended or outwaited the patience while Windows ends the session.
    given_up,
    count,  // not an outcome: how many there are
};

struct NewVersionSeen {
    bool up = false;       // it has given its sign
    bool ended = false;    // its process has ended
    bool leaving = false;  // this copy must end now
    // Windows has asked whether the session may end: it closes every
    // program's windows and may end the new one before this copy is told to
    // leave.
    bool session_ending = false;
    double waited = 0;  // real seconds since it was started
};

// A sign counts whatever else is seen: once up, the new version has the
// files. An end seen while this copy leaves, or while the session ends, was
// brought about from outside, not by the version.
NewVersionStart judge_new_version(const NewVersionSeen& seen);

// What the running copy does about each outcome. Every one but waiting and
// up puts this program back under its file's name, and it goes on.
struct NewVersionRow {
    NewVersionStart code;
    bool end_it = false;  // the new program is ended first
    // The version is at fault: it isn't put in or offered by itself again.
    bool remember = false;
    std::string_view reason = {};  // why it couldn't be started, told to the player
};
const NewVersionRow& new_version_row(NewVersionStart start);

// After the new program couldn't be started, or couldn't take over, and the
// running one was put back (or not): the text, said and listed. A version at
// fault is remembered in the settings, saved at once; a failing save is told
// as any settings save is, and the version is still passed over in this run.
UpdateStep after_failed_start(GameState& game, std::string_view reason,
                              const PutBackOutcome& put_back,
                              std::string_view program_name, bool remember);

}  // namespace tw
