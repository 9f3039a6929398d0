/*
 * Turns an UpdateRecord into text and back, and reads and stores that text at a path beside the
 * program. record_text writes a fixed header, then a "program" pair and "file" pairs only while a
 * set is present, then "leftover" lines, and seals everything with a check line. parse_record
 * accepts text only if the check line verifies, the first line is the header and every later line
 * is a known key in an allowed order; it refuses any name that fits_record rejects. read_record
 * sorts whatever sits at the path into none, ours, not_ours or unreadable. store_record writes a
 * record that still holds something, or removes one that holds nothing, and clears any temporary
 * file that a cut-short write left.
 */
#include "update/update_record.h"

#include "base/check_line.h"
#include "base/files.h"
#include "update/folders.h"

namespace tw {

namespace {

// parse_record needs this exact first line. remove_cut_record uses it to tell a cut-short record
// from any other file at the temporary name.
constexpr std::string_view header = "Tailwick update record, version 1";

// Both files of a pair on one line, split at a tab: no name holds one.
void add_pair(std::string& text, std::string_view key, std::string_view name,
              std::string_view kept) {
    // For example, key "file", name "Sounds/bark.wav" and an empty kept give
    // "file=Sounds/bark.wav\t\n": the tab stays even when kept is empty.
    text.append(key).append("=").append(name).append("\t").append(kept).append("\n");
}

// The second may be empty: a file the update added, or a program that is
// back under its name while the rest of the set still goes back.
std::optional<SetFile> pair_of(std::string_view value) {
    // A value with no tab is not a pair, and that refuses the whole record. Only the first tab
    // splits; a further tab lands in kept, where fits_record's control-character rule refuses it.
    const size_t tab = value.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    SetFile pair{std::string(value.substr(0, tab)), std::string(value.substr(tab + 1))};
    // The name must always fit, so an empty name is refused; only kept may be empty.
    if (!fits_record(pair.name)) return std::nullopt;
    if (!pair.kept.empty() && !fits_record(pair.kept)) return std::nullopt;
    return pair;
}

// Applies one line to the record; false for anything else, which makes parse_record refuse the
// whole text. "program" is taken only while no set exists yet, so a second program line fails.
// "file" is taken only after it, so a file line before the program line fails. "leftover" lines
// may come anywhere, repeated or not.
bool read_line(std::string_view line, UpdateRecord& record) {
    const size_t equals = line.find('=');
    // The key ends at the first "=", so the value itself may hold further "=" signs.
    if (equals == std::string_view::npos) return false;
    const std::string_view key = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    if (key == "program" && !has_set(record)) {
        auto pair = pair_of(value);
        if (!pair) return false;
        record.program = std::move(pair->name);
        record.kept_program = std::move(pair->kept);
        return true;
    }
    if (key == "file" && has_set(record)) {
        auto pair = pair_of(value);
        if (!pair) return false;
        record.files.push_back(std::move(*pair));
        return true;
    }
    if (key == "leftover" && fits_record(value)) {
        record.leftovers.emplace_back(value);
        return true;
    }
    return false;
}

}  // namespace

std::string record_path(std::string_view program) {
    return std::string(program) + ".update";
}

// A name passes when it is not empty, does not start at a root, has no byte below 0x20 and no ':',
// and every part between '/' or '\\' is neither empty, "." nor "..". Control bytes would break the
// one-line format. For example, "Sounds/bark.wav" passes, while "Sounds//bark.wav", "../x" and
// "C:x" fail.
bool fits_record(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == ':') return false;
    size_t start = 0;
    // The "<=" lets a trailing separator produce one last empty part. For "a/": part "a", then
    // start is 2, which equals the size, so the empty part is checked and refused.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Splits only at '/', joining each part with join_path so the platform's separator goes in.
// "Sounds/bark.wav" in folder F becomes join_path(join_path(F, "Sounds"), "bark.wav"); a backslash
// stays inside its part.
std::string in_folder(const std::string& folder, std::string_view name) {
    std::string path = folder;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        path = join_path(path, name.substr(start, end - start));
        start = end + 1;
    }
    return path;
}

// Without a set, program and files are not written even if files holds entries; leftovers always
// are. The check line is appended last, over all the text above it.
std::string record_text(const UpdateRecord& record) {
    std::string text(header);
    text += '\n';
    if (has_set(record)) {
        add_pair(text, "program", record.program, record.kept_program);
        for (const SetFile& file : record.files)
            add_pair(text, "file", file.name, file.kept);
    }
    for (const std::string& leftover : record.leftovers)
        text.append("leftover=").append(leftover).append("\n");
    append_check_line(text);
    return text;
}

std::optional<UpdateRecord> parse_record(std::string_view text) {
    // The check line must verify before any line is read; the value handed back is the text with
    // normalised line ends.
    const ReadResult<std::string> checked = verify_check_line(text);
    if (!checked.ok()) return std::nullopt;
    std::string_view rest = *checked.value;
    // Verification found a check line, so only the lines before it are record lines.
    rest = rest.substr(0, *find_check_line(rest));
    UpdateRecord record;
    bool first = true;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        // A line without its newline ends the text too early for a record.
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        if (first) {
            if (line != header) return std::nullopt;
            first = false;
        } else if (!read_line(line, record)) {
            return std::nullopt;
        }
    }
    // Text whose only line was the check line has no header and is not a record.
    if (first) return std::nullopt;
    return record;
}

// A missing path gives the default FoundRecord, found none. A text that doesn't parse counts as
// the player's file, not_ours, rather than unreadable.
FoundRecord read_record(const std::string& path) {
    const EntryKind kind = entry_kind(path);
    if (kind == EntryKind::missing) return {};
    // A folder or a link at its name is never the updater's.
    if (kind != EntryKind::file) return {RecordFound::not_ours, {}};
    const ReadFileResult file = read_file(path);
    if (!file.bytes) {
        // Gone between the two looks: an update's own end removed it.
        if (entry_kind(path) == EntryKind::missing) return {};
        return {RecordFound::unreadable, {}};
    }
    // Only a whole record, one that verifies and parses, counts as ours.
    if (auto record = parse_record(as_text(*file.bytes))) {
        return {RecordFound::ours, std::move(*record)};
    }
    return {RecordFound::not_ours, {}};
}

// write_file_safely and remove_file return an error only on failure. An empty record counts as
// stored when the removal succeeded or nothing is left at the path.
bool store_record(const std::string& path, const UpdateRecord& record) {
    if (has_set(record) || !record.leftovers.empty()) {
        if (!write_file_safely(path, record_text(record))) return true;
        // A failed write may leave its temporary file holding part of the record; it goes before
        // the failure is reported.
        remove_cut_record(path);
        return false;
    }
    remove_cut_record(path);
    return !remove_file(path) || entry_kind(path) == EntryKind::missing;
}

// The temporary at saving_path(path) is deleted only when it is a plain file that reads and holds
// a start of a record.
void remove_cut_record(const std::string& path) {
    const std::string cut = saving_path(path);
    if (entry_kind(cut) != EntryKind::file) return;
    const ReadFileResult file = read_file(cut);
    if (!file.bytes) return;
    const std::string_view text = as_text(*file.bytes);
    // A text up to the header's length must be a prefix of the header, so an empty file or
    // "Tailwick upd" goes. A longer text must start with the whole header followed by '\n'.
    // Anything else is left alone.
    const bool ours = text.size() <= header.size() ? header.starts_with(text)
                                                   : text.starts_with(header) && text[header.size()] == '\n';
    if (ours) (void)remove_file(cut);
}

}  // namespace tw
