#pragma once
// A game whose files go to a fresh folder for one test.

#include "../save/temp_folder.h"
#include "save/save_writer.h"
#include "shell/game_state.h"

namespace tw {

// The game's save writer works on a thread of its own, so a test can end with
// saves still queued. The folder goes only after they are on the disk: removed
// under a file the writer is just renaming, MinGW's remove_all can keep
// retrying the vanished name forever.
class GameFolderTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        game.folder = root_;
    }
    void TearDown() override {
        wait_for_saves(game.saving.writer);
        TempFolderTest::TearDown();
    }
    GameState game;
};

}  // namespace tw
