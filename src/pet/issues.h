#pragma once
// Behaviour issues a shelter pet may come with: rolling them, revealing one
// the shelter didn't know about, easing one as the player works on it, and
// the texts that name them and say what helps. Also how readily a pet lets
// itself be handled, which shyness lowers.

#include <cstdint>
#include <string>
#include <vector>

#include "pet/pet.h"
#include "pet/types.h"

namespace tw {

// Replaces the pet's issues with newly rolled ones, drawing from `state`
// (the shelter's random state when it makes a candidate).
void roll_issues(Pet& pet, uint64_t& state);

// The kinds a pet of its species can have, in order; cats never pull on a
// leash.
std::vector<IssueKind> issues_for_species(const Pet& pet);

// The severity of the pet's first issue of the kind, revealed or not; 0 when
// it has none. Behaviours scale by this.
double issue_severity(const Pet& pet, IssueKind kind);

// The pet's issue of that kind, or null.
const Issue* first_issue(const Pet& pet, IssueKind kind);

// Reveals the pet's hidden issue of that kind (if its severity is above 0)
// and queues the news for the pet's next tick.
void reveal_issue(Pet& pet, IssueKind kind);

// Eases the pet's revealed issue of that kind by `amount` (less for an issue
// that fades slowly) and queues a line once when it reaches its floor.
void report_issue_progress(Pet& pet, IssueKind kind, double amount);

// What helps with the issue ("walks and training help").
std::string issue_help_hint(Sex sex, Species species, IssueKind kind);

// The issue's name in texts ("shyness", "barking"), and the sentence ends
// that reveal it ("barks a lot") and say it is solved.
std::string_view issue_name_text(Species species, IssueKind kind);
std::string_view issue_reveal_text(Species species, IssueKind kind);
std::string_view issue_solved_text(Species species, IssueKind kind);

// The reveal text of every revealed issue, in list order.
std::vector<std::string> issue_texts(const Pet& pet);

// "Rex barks a lot and pulls on the leash."; empty when nothing is revealed.
std::string issues_summary(const Pet& pet);

// The chance, 0.1 to 0.97, that the pet goes along with being carried or
// put into its carrier.
double cooperation_chance(const Pet& pet);

}  // namespace tw
