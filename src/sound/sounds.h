#pragma once
#include <map>
#include <memory>
#include <string>

#include "sound/sound_id.h"
#include "sound/wav.h"

namespace tw {

// Every sound that loaded, by id; an absent id plays as silence. The samples
// are shared so that a playing voice keeps them alive if the table is rebuilt.
using SoundTable = std::map<SoundId, std::shared_ptr<const DecodedSound>>;

// Loads the sounds from "sounds.dat" in the folder, and those the archive
// lacks from the folder's "Sounds" folder. Reports nothing.
SoundTable load_sounds(const std::string& folder);

// The sound a one-shot plays for the id: a missing potty sound falls back to
// the sniff. Null when there is nothing to play.
std::shared_ptr<const DecodedSound> one_shot_sound(const SoundTable& table, SoundId id);

}  // namespace tw
