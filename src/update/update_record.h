#pragma once
// The updater's own record of an update: what it put in and what it kept
// aside, under which names. A later start, the old copy putting its version
// back and the new version cleaning up act on the files it names alone,
// never on a file of the player's that only looks like one of them. It is
// written before the first file moves and removed last, once nothing of the
// update is left to take back or delete. A file at its name that doesn't
// read as a whole record isn't the updater's: it is left alone. One that
// can't be read at all at this moment is neither the player's nor gone:
// whoever meets it waits, or leaves the set as it is for a later start.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Names in the record are paths in the program's folder, with "/" between
// folders ("Sounds/bark.wav").
struct SetFile {
    std::string name;  // a file the update put in
    std::string kept;  // where the file it replaced waits; empty when there was none

    bool operator==(const SetFile&) const = default;
};

struct UpdateRecord {
    // While the update's set may still go back (it is being put in, or waits
    // for the new version to come up): the program file's name and where
    // the running one is kept, and the documents and sounds. All empty once
    // one version has the set.
    std::string program;
    std::string kept_program;
    std::vector<SetFile> files;
    // Files of the updater's own left to delete, whichever version runs:
    // what the version that lost had kept aside, a new program set aside.
    std::vector<std::string> leftovers;

    bool operator==(const UpdateRecord&) const = default;
};

inline bool has_set(const UpdateRecord& record) {
    return !record.program.empty();
}

// Once one version has the set: the record keeps only its leftovers.
inline void clear_set(UpdateRecord& record) {
    record.program.clear();
    record.kept_program.clear();
    record.files.clear();
}

// Beside the program and named after it: "Tailwick.exe.update".
std::string record_path(std::string_view program);

// A name the record can hold: a plain path inside the folder, on one line.
bool fits_record(std::string_view name);

// The path in the program's folder of a name in the record.
std::string in_folder(const std::string& folder, std::string_view name);

std::string record_text(const UpdateRecord& record);
std::optional<UpdateRecord> parse_record(std::string_view text);

enum class RecordFound : uint8_t {
    none,
    ours,
    not_ours,    // it reads, and isn't a whole record: a file of the player's
    unreadable,  // it is there but can't be read now (another program holds it)
};
struct FoundRecord {
    RecordFound found = RecordFound::none;
    UpdateRecord record;
};
FoundRecord read_record(const std::string& path);

// Writes the record safely; false when it couldn't be written. A record
// with nothing left in it is removed instead.
bool store_record(const std::string& path, const UpdateRecord& record);

// A write of the record cut short leaves its temporary file, holding the
// start of a record or nothing: it goes.
void remove_cut_record(const std::string& path);

}  // namespace tw
