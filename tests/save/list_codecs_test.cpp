/*
 * Exercises the list codecs: splitting comma lists into numbers, parsing colon-separated award,
 * issue and relationship records, and formatting element lists so that their text reads back
 * unchanged. List readers skip pieces they cannot parse instead of failing, while a single-record
 * parser returns nothing when a required part is bad. Many numeric parts are trimmed and clamped.
 * The round-trip checks pass formatter output through read_element_list or read_relationship_list
 * and format the result again.
 */
#include "save/list_codecs.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {
namespace {

TEST(ListCodecs, NumberLists) {
    const std::string text = "likes=0.1, x ,-0.5,,1e39,0.25\n";
    // Only 0.1, -0.5 and 0.25 count: x, the empty piece and 1e39 are each rejected.
    EXPECT_EQ(count_valid_floats(text, "likes"), 3u);
    EXPECT_EQ(count_valid_floats(text, "absent"), 0u);

    std::array<double, 3> three{7, 7, 7};
    // read_exact_floats needs exactly as many valid pieces as there are slots. With three it fills
    // them; with 1,2,3 into two it returns false and leaves the array untouched.
    EXPECT_TRUE(read_exact_floats("0.1, x ,-0.5,,1e39,0.25", three));
    EXPECT_EQ(three, (std::array<double, 3>{0.1, -0.5, 0.25}));
    std::array<double, 2> two{7, 7};
    EXPECT_FALSE(read_exact_floats("1,2,3", two));
    EXPECT_EQ(two, (std::array<double, 2>{7, 7}));

    // Each piece keeps to its own slot; a bad one leaves its slot as it was.
    std::array<double, 4> slots{7, 7, 7, 7};
    // The return is the count of pieces seen, not slots filled: 1,x,2 gives 3 and keeps slot 1,
    // and six pieces fill only the four slots but still count 6.
    EXPECT_EQ(fill_float_slots("1,x,2", slots), 3u);
    EXPECT_EQ(slots, (std::array<double, 4>{1, 7, 2, 7}));
    EXPECT_EQ(fill_float_slots("1,2,3,4,5,6", slots), 6u);
    EXPECT_EQ(slots, (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_EQ(fill_float_slots("", slots), 0u);

    // Spaces are trimmed, a plus sign is accepted and a minus is rejected. The optional second
    // argument is a maximum, so 256 is dropped when it is 255.
    EXPECT_EQ(read_unsigned_list(" 2, x,3 ,-1,+4"), (std::vector<uint64_t>{2, 3, 4}));
    EXPECT_EQ(read_unsigned_list("1,256,3", 255), (std::vector<uint64_t>{1, 3}));
    EXPECT_TRUE(read_unsigned_list("").empty());

    // Each split happens at the first separator only. The colon split keeps spaces, while the
    // trimmed comma split trims the outer spaces of both halves but leaves inner ones, as in "2
    // ,3".
    EXPECT_EQ(split_once_colon("a: b:c"), (SplitText{"a", " b:c"}));
    EXPECT_EQ(split_once_comma("ab"), std::nullopt);
    EXPECT_EQ(split_once_comma_trimmed(" 1 , 2 ,3"), (SplitText{"1", "2 ,3"}));
}

TEST(ListCodecs, AwardElements) {
    // The record reads kind:level:place:amount:special:year-month-day, and level 7 reads back as
    // 3.
    std::optional<Award> award = parse_award_record("tricks:7:1:80:1:2026-3-14");
    ASSERT_TRUE(award);
    EXPECT_EQ(award->kind, ShowKind::trick_contest);
    EXPECT_EQ(award->level, 3);
    EXPECT_EQ(award->place, 1);
    EXPECT_EQ(award->amount, 80);
    EXPECT_EQ(award->special, 1);
    EXPECT_EQ(award->year, 2026);
    EXPECT_EQ(award->month, 3);
    EXPECT_EQ(award->day, 14);

    award = parse_award_record(" cat : 1 : 9 : -40 : 1 : 2025 - 1 - 2 :extra");
    ASSERT_TRUE(award);
    EXPECT_EQ(award->kind, ShowKind::cat_show);
    EXPECT_EQ(award->place, 9);  // not clamped
    EXPECT_EQ(award->amount, -40);
    EXPECT_EQ(award->year, 2025);
    EXPECT_EQ(award->day, 2);

    // A date that is unreadable, incomplete or empty still gives an award, dated with the fallback
    // 2026-12-5.
    for (std::string_view undated :
         {"tricks:1:1:80:0:soon", "dog:1:1:80:0:2026-3", "dog:1:1:80:0:"}) {
        award = parse_award_record(undated);
        ASSERT_TRUE(award) << undated;
        EXPECT_EQ(award->special, 0);
        EXPECT_EQ(award->year, 2026);
        EXPECT_EQ(award->month, 12);
        EXPECT_EQ(award->day, 5);
    }
    // Refused are kind names in the wrong case or unknown, a record with no date part, a level
    // that is not a number, a place above 255 and an amount that is not whole.
    for (std::string_view refused :
         {"Dog:1:1:80:0:2026-3-14", "dog:1:1:80:0", "dog:x:1:80:0:2026-3-14",
          "dog:1:256:80:0:2026-3-14", "dog:1:1:8.5:0:2026-3-14", "horse:1:1:80:0:2026-3-14"}) {
        EXPECT_FALSE(parse_award_record(refused)) << refused;
    }
}

TEST(ListCodecs, IssueElements) {
    std::optional<Issue> issue = parse_issue_record("potty:0.4:0");
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->kind, IssueKind::potty);
    EXPECT_EQ(issue->severity, 0.4);
    EXPECT_EQ(issue->revealed, 0);
    EXPECT_EQ(issue->progress, 0);

    // Severity clamps to 1.0 and progress to 2, while a missing progress part, as in the first
    // record, reads as 0.
    issue = parse_issue_record("potty:1.7:1:9");
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->severity, 1.0);
    EXPECT_EQ(issue->progress, 2);
    EXPECT_EQ(issue->revealed, 1);

    // The kind is trimmed, severity clamps up to 0, and an unreadable progress reads as 0.
    issue = parse_issue_record(" leash :-3::x");
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->kind, IssueKind::leash);
    EXPECT_EQ(issue->severity, 0.0);
    EXPECT_EQ(issue->revealed, 1);  // an empty part reads as revealed
    EXPECT_EQ(issue->progress, 0);

    for (std::string_view refused :
         {"potty:0.4", "potty", "Potty:0.4:1", "potty:x:1", "potty:nan:1"}) {
        EXPECT_FALSE(parse_issue_record(refused)) << refused;
    }
}

TEST(ListCodecs, RelationshipElements) {
    struct Case {
        std::string_view piece;
        uint64_t a, b;
        double score;
    };
    // Ids are trimmed and may take a plus sign and the full uint64 range, and the score clamps
    // into 0 to 100 and accepts exponents.
    const Case read[] = {
        {"1:2:63.25", 1, 2, 63.25},
        {" 18446744073709551615 : 2 : 150 ", 18446744073709551615u, 2, 100},
        {"1:2:-5", 1, 2, 0},
        {"+4:5:1e1", 4, 5, 10},
    };
    for (const Case& c : read) {
        const std::optional<Relationship> rel = parse_relationship(c.piece);
        ASSERT_TRUE(rel) << c.piece;
        EXPECT_EQ(rel->pet_a, c.a) << c.piece;
        EXPECT_EQ(rel->pet_b, c.b) << c.piece;
        EXPECT_EQ(rel->score, c.score) << c.piece;
        EXPECT_EQ(rel->next_moment, 120) << c.piece;
    }
    for (std::string_view refused :
         {"1:2", "1:2:3:4", "", "x:2:3", "1:-2:3", "1:2:nan", "1:2:inf", "1;2;3", "1:2:"}) {
        EXPECT_FALSE(parse_relationship(refused)) << refused;
    }

    // Formatting drops next_moment and rounds the score to two decimals, so 63.254 becomes 63.25.
    // Reading skips junk, empty pieces and the two-part 3:4, so two relationships come back.
    const std::vector<Relationship> rels{{22, 11, 63.254, 5}, {1, 2, 100, 120}};
    const std::string text = format_relationship_entries(rels);
    EXPECT_EQ(text, "22:11:63.25;1:2:100.00");
    const std::vector<Relationship> back = read_relationship_list(text + ";junk;;3:4");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(format_relationship_entries(back), text);
    EXPECT_EQ(format_relationship_entries({}), "");
}

TEST(ListCodecs, ElementFormattersReadBack) {
    // Food meals are written to three decimals, toys to two (99.999 becomes 100.00), can times are
    // rounded to whole numbers (259199.6 gives 259200), and treat counts as written.
    const std::vector<FoodBag> food{{ItemKind::chicken_dog_food, 14},
                                    {ItemKind::salmon_cat_food, 2.3456}};
    EXPECT_EQ(format_food_entries(food), "0:14.000;17:2.346");
    const std::vector<TreatStock> treats{{ItemKind::chicken_bites, 20},
                                         {ItemKind::tuna_cat_treats, 4294967295u}};
    EXPECT_EQ(format_treat_entries(treats), "4:20;20:4294967295");
    EXPECT_EQ(format_toy_entries(std::vector<Toy>{{ToyKind::crinkle_ball, 99.999}}), "9:100.00");
    EXPECT_EQ(format_can_entries(
                  std::vector<Can>{{ItemKind::tuna_can, 259199.6}, {ItemKind::chicken_can, -1}}),
              "21:259200;22:-1");
    EXPECT_EQ(format_food_entries({}), "");

    // An Award is built as amount, year, month, day, level, place, kind, special, while its text
    // runs kind, level, place, amount, special, date.
    const std::vector<Award> awards{{-12, 2026, 3, 14, 2, 1, ShowKind::cat_show, 1},
                                    {80, 1999, 12, 31, 0, 3, ShowKind::trick_contest, 0}};
    const std::string award_text = format_award_entries(awards);
    EXPECT_EQ(award_text, "cat:2:1:-12:1:2026-3-14;tricks:0:3:80:0:1999-12-31");
    const std::vector<Award> awards_back = read_element_list<Award>(award_text, parse_award_record);
    ASSERT_EQ(awards_back.size(), 2u);
    EXPECT_EQ(format_award_entries(awards_back), award_text);

    // An Issue is built as severity, progress, kind, revealed, while its text runs kind, severity
    // to three decimals, revealed, progress.
    const std::vector<Issue> issues{{0.25, 1, IssueKind::others, 1}, {1, 2, IssueKind::leash, 0}};
    const std::string issue_text = format_issue_entries(issues);
    EXPECT_EQ(issue_text, "others:0.250:1:1;leash:1.000:0:2");
    EXPECT_EQ(format_issue_entries(read_element_list<Issue>(issue_text, parse_issue_record)),
              issue_text);

    const std::array<double, 4> values{1, -0.5, 2.25, 3};
    EXPECT_EQ(format_floats3(values), "1.000,-0.500,2.250,3.000");
    // The arguments are a count and a number of decimals. Count 3 writes three values, and -0.5 at
    // no decimals shows as -0. Count 9 writes all four values, and 2.25 at one decimal gives 2.2.
    EXPECT_EQ(format_float_list(values, 3, 0), "1,-0,2");
    EXPECT_EQ(format_float_list(values, 9, 1), "1.0,-0.5,2.2,3.0");
    EXPECT_EQ(format_unsigned_list(std::vector<uint64_t>{0, 2, 3}), "0,2,3");
    std::vector<Pet> pets(3);
    pets[0].id = 7;
    pets[1].id = 18446744073709551615u;
    pets[2].id = 3;
    // Ids are written in vector order across the full uint64 range, and an empty vector gives
    // empty text.
    EXPECT_EQ(format_pet_ids(pets), "7,18446744073709551615,3");
    EXPECT_EQ(format_pet_ids({}), "");
}

}  // namespace
}  // namespace tw
