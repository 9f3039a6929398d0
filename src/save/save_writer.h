#pragma once
// The one thread that writes saves. The window thread makes each save's
// bytes (`prepare_save`, `prepare_backups`) and hands them over; the writer
// puts them on the disk in the order given, so a tick never waits for the
// disk. Everything else that touches "My pets" from the window thread waits
// for the writer first, so that only one of them is ever at work there.

#include <memory>
#include <optional>
#include <vector>

#include "save/save_game.h"

namespace tw {

struct SaveResult {
    SaveKind kind = SaveKind::game;
    std::optional<SaveFailure> failure;  // none when the save was written
    // The files its pets gave up that are gone now, for them to forget.
    std::vector<GivenUpFile> given_up_gone;
    // The pets whose waiting past-pets lines the list holds now.
    std::vector<uint64_t> past_lines_written;
};

struct SaveWriterState;

// The writer's thread starts with the first save handed to it and ends, after
// the last one, with the writer.
struct SaveWriter {
    std::unique_ptr<SaveWriterState> state;

    SaveWriter();
    SaveWriter(SaveWriter&&) noexcept;
    SaveWriter& operator=(SaveWriter&&) noexcept;
    ~SaveWriter();  // after the saves still queued are written
};

// Queues a save for the writer's thread.
void submit_save(SaveWriter& writer, SaveBatch batch);

// Returns once every save handed over so far is on the disk.
void wait_for_saves(SaveWriter& writer);

// The results of the saves written since the last call, oldest first.
std::vector<SaveResult> take_save_results(SaveWriter& writer);

// Waits for the writer, then writes this save at once on the calling thread
// (quitting, signing out, the first save of a new game).
std::optional<SaveFailure> save_and_wait(SaveWriter& writer, const SaveBatch& batch);

}  // namespace tw
