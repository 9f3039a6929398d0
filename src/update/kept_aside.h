#pragma once
// The files an update puts in beside the program (its documents, the sounds
// archive and the loose sounds) replace the running version's only once the
// new version is up. Until then each file the update replaces is kept aside
// under a name nothing in the folder had ("README.txt.old", or
// "README.txt.old2" when the player has a file of that name), as the
// running program is, and the update's record lists every one of them; an
// added file is known from the record alone. Putting the old version back
// restores the whole set; the new version, once up, takes the set over
// and deletes what was kept.
//
// Whether a set found at a start is to go back follows from the record and
// its kept program: the update puts the documents in before the program,
// and putting back takes the program back before the documents, so a set
// whose kept program is gone belongs to the program under the game's name.
// Everything here but dropping the leftovers is done by whoever holds the
// update set's lock.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "update/fetch.h"
#include "update/update_record.h"

namespace tw {

// The documents and the sounds archive an update brings, in the order they
// are put in, and the folder of loose sounds.
inline constexpr std::string_view update_documents[] = {
    "README.txt", "Change log.txt", "Credits and licenses.txt",
    "NVDA controller client license.txt", "sounds.dat"};
inline constexpr std::string_view sounds_folder_name = "Sounds";

// Said when a document or sound of the new version couldn't take its place.
inline constexpr std::string_view files_not_replaced =
    "The game's documents and sounds couldn't be replaced.";

// Said when the update couldn't be written beside the program: unpacked,
// or copied in before anything of the game moves.
inline constexpr std::string_view update_not_saved =
    "The update couldn't be saved in this program's folder.";

// Said whenever the running program couldn't take its file's name back,
// so a start by that name would find no game, or the one that failed.
std::string program_not_back_text(std::string_view kept_program, std::string_view program_name);

// A file of the player's at the update record's name: nothing of an update
// is fetched or put in while it is there, and it is left alone.
std::optional<UpdateMessage> record_in_the_way(const std::string& record_file);

// Copies a plain file (never what a link points to) through a safe write,
// so a file left half written by a crash is never the one under the name.
bool copy_plain_file(const std::string& from, const std::string& to);

// The first of `name` with `suffix` added, then with 2, 3... after it, that
// nothing in the folder has and `taken` doesn't hold; empty when none is.
std::string free_name(const std::string& folder, const std::string& name, std::string_view suffix,
                      const std::vector<std::string>& taken);

// Puts the new version in: its documents and sounds (found beside the new
// program file) are copied into the work folder first, the record is
// written, then each file of the game's moves aside and the new one takes
// its place, the program last. Any failure puts the whole set back and is
// the message for the player. `kept_program` is where the running program
// went aside, once it did.
std::optional<UpdateMessage> put_set_in(const std::string& folder, const std::string& program_name,
                                        const std::string& new_program, const std::string& work,
                                        std::string& kept_program);

enum class SetBack : uint8_t {
    whole,              // the old version's set is back, and the record says nothing more of it
    program_stays_new,  // the new program file couldn't give up the name: nothing else moved
    unfinished,         // some file couldn't move back; the record keeps the rest for a later start
};

// Puts the recorded set back, the program first; `new_program_may_run`
// when a stray start may still run the new program file, which is then
// moved aside. The record follows.
SetBack put_set_back(const std::string& folder, const std::string& record_file,
                     UpdateRecord& record, bool new_program_may_run);

// At a start, before the sounds are read: a set whose kept program is gone
// was left by an update or a putting back cut short while this program had
// the name, and goes back.
void restore_cut_set(const std::string& folder, const std::string& record_file);

enum class TakeOver : uint8_t {
    taken,    // the set was the update's and is now this version's
    nothing,  // no update's set is recorded
    refused,  // the set went back to the old version
    // The record couldn't be read or written just now (another program
    // holds it): the version is up and keeps the set, and a later start
    // writes what the record still has to say. Nothing is deleted meanwhile.
    unrecorded,
};

// The new version's window is up: the set becomes its own, and what was
// kept aside becomes leftovers to delete. Whether the set is this
// version's is settled by its window, never by a record it couldn't
// write: only a set already put back is refused.
TakeOver take_over_set(const std::string& folder, const std::string& record_file);

// Deletes the recorded leftovers (each tried again for a while when held),
// then the record once they are all gone; whatever is still held stays
// recorded for a later start. Takes the update set's lock itself, and only
// to read and write the record.
void drop_leftovers(const std::string& folder, const std::string& record_file,
                    std::chrono::milliseconds retry_pause);

// Deletes the file, trying again up to 20 times, `pause` apart, while it is
// still held (by an old copy still ending, a virus scanner, a sync tool).
inline constexpr std::chrono::milliseconds removal_retry_pause{500};
void remove_file_retrying(const std::string& path,
                          std::chrono::milliseconds pause = removal_retry_pause);

}  // namespace tw
