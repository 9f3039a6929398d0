#pragma once
// The files an update puts in beside the program (its documents, the sounds
// archive and the loose sounds) replace the running version's only once the
// new version is up. Until then each one the update replaces is kept aside
// under its name with ".old" added, as the program file is, and each one it
// adds where there was none is marked by an empty file with ".added"
// added; putting the old version back restores the whole set.
//
// Whether a set found at a start is the new version's to drop or the old
// one's to restore follows from the program's ".old" file: the update puts
// the documents in before the program, and putting back takes the program
// back before the documents, so a set without a ".old" program beside it
// belongs to the program under the game's name.
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The documents and the sounds archive an update brings, in the order they
// are put in, and the folder of loose sounds.
inline constexpr std::string_view update_documents[] = {
    "README.txt", "Change log.txt", "Credits and licenses.txt",
    "NVDA controller client license.txt", "sounds.dat"};
inline constexpr std::string_view sounds_folder_name = "Sounds";

inline constexpr std::string_view kept_suffix = ".old";
inline constexpr std::string_view added_suffix = ".added";

// Copies a plain file (never what a link points to) through a safe write,
// so a file left half written by a crash is never the one under the name.
bool copy_plain_file(const std::string& from, const std::string& to);

// Puts the plain file `from` in at `to`, keeping what was there aside first.
// When it can't be kept aside (or something other than a plain file is in
// the way), `to` is left as it is.
void put_in_keeping_aside(const std::string& from, const std::string& to);

// Every file of the program's folder with something kept aside for it: the
// documents and the loose sounds.
std::vector<std::string> kept_aside_in(const std::string& folder);

// Each file takes back what was kept aside for it: the old file returns, an
// added one goes.
void put_back_kept(const std::string& folder);

// The new version keeps its files: what was kept aside goes.
void forget_kept(const std::string& folder);

}  // namespace tw
