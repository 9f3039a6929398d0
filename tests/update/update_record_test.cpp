// The update's record reads back as it was written, and a file that isn't
// a whole record, or names a file outside the program's folder, isn't one.
#include "update/update_record.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

UpdateRecord a_record() {
    UpdateRecord record;
    record.program = "Tailwick.exe";
    record.kept_program = "Tailwick.exe.old";
    record.files = {{"README.txt", "README.txt.old2"}, {"Change log.txt", ""},
                    {"Sounds/bark.wav", "Sounds/bark.wav.old"}};
    record.leftovers = {"Tailwick.exe.failed"};
    return record;
}

TEST(UpdateRecord, ReadsBackAsWritten) {
    EXPECT_EQ(parse_record(record_text(a_record())), a_record());
    UpdateRecord leftovers_only;
    leftovers_only.leftovers = {"sounds.dat.old"};
    EXPECT_EQ(parse_record(record_text(leftovers_only)), leftovers_only);
    EXPECT_EQ(record_path("C:\\Games\\Tailwick.exe"), "C:\\Games\\Tailwick.exe.update");
}

TEST(UpdateRecord, WhatIsNotAWholeRecordIsNotOne) {
    const std::string whole = record_text(a_record());
    std::string damaged = whole;
    damaged[damaged.find("bark")] = 'p';
    const std::string texts[] = {
        "",
        "my notes on the update",
        whole.substr(0, whole.size() / 2),
        damaged,
    };
    for (const std::string& text : texts) EXPECT_FALSE(parse_record(text)) << text;
    for (const std::string name : {"../Tailwick.exe", "/etc/passwd", "C:\\x", "Sounds/../../x",
                                   "a\nleftover=b", ""}) {
        EXPECT_FALSE(fits_record(name)) << name;
        if (name.find('\n') != std::string::npos) continue;  // never written: the line would split
        UpdateRecord record;
        record.leftovers = {name};
        EXPECT_FALSE(parse_record(record_text(record))) << name;
    }
}

}  // namespace
}  // namespace tw
