/*
 * Picks the one event told at a step of a dog's walk, drawing from pet.seed. A leash issue can
 * take the turn first: it is revealed and told with no pose. Otherwise one of seven events is
 * chosen evenly; some also raise a need, and some give a pose to hold or pan the sound.
 */
#include <algorithm>

#include "base/random.h"
#include "base/text.h"
#include "pet/issues.h"
#include "pet/pronouns.h"
#include "pet/say.h"
#include "pet/walk_narration.h"

namespace tw {

WalkLine walk_narration(Pet& pet) {
    const double leash = issue_severity(pet, IssueKind::leash);
    // The chance is half the leash severity; for example, a severity of 0.6 gives a 30% chance.
    if (leash > 0 && random_fraction(pet.seed) < leash * 0.5) {
        reveal_issue(pet, IssueKind::leash);
        // The low bit of one more generator step picks between the two pulling texts.
        const bool odd = xorshift_step(pet.seed) & 1;
        std::string text =
            odd ? fill(
                      "{} pulls hard on the leash toward a smell across the street. You hold on "
                      "tight and keep going.",
                      {pet.name})
                : fill(
                      "{} pulls hard on the leash, towing you down the sidewalk. You stop and "
                      "wait until {} comes back to your side.",
                      {pet.name, she_he(pet.sex)});
        return {say(std::move(text), SoundId::tags_jingle), std::nullopt};
    }

    // Seven evenly drawn events, with the default taking the seventh value.
    switch (random_below(pet.seed, 7)) {
        case 0:
            return {say(fill("{} stops to sniff a fire hydrant.", {pet.name}), SoundId::sniff),
                    PetPose::sniffing};
        case 1:
            // The squirrel adds 5 to fun, and the neighbor in the next case adds 15 to attention.
            add_need(pet, Need::fun, 5);
            return {say(fill("A squirrel! {} barks and pulls on the leash.", {pet.name}),
                        SoundId::bark, 0.5f),
                    std::nullopt};
        case 2:
            add_need(pet, Need::attention, 15);
            return {say(fill("A neighbor stops to say hi and pets {}. {} wags {} whole body.",
                             {pet.name, she_he_cap(pet.sex), her_his(pet.sex)}),
                        SoundId::happy_yip, -0.3f),
                    PetPose::standing};
        case 3:
            return {
                say(fill("{} trots along happily with {} tail up.", {pet.name, her_his(pet.sex)}),
                    SoundId::tags_jingle),
                std::nullopt};
        case 4:
            return {
                say(fill("{} stops to sniff every blade of grass along the sidewalk.", {pet.name}),
                    SoundId::sniff, -0.4f),
                PetPose::sniffing};
        case 5:
            return {
                say(fill("Another dog barks from behind a fence. {} stops and perks up {} ears.",
                         {pet.name, her_his(pet.sex)}),
                    SoundId::bark, -0.8f),
                PetPose::standing};
        default:
            return {say(fill("{} looks up at you like {}'s having the best day ever.",
                             {pet.name, she_he(pet.sex)}),
                        SoundId::panting),
                    std::nullopt};
    }
}

}  // namespace tw
