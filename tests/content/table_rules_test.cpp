/*
 * Feeds small rule texts to expand and compares the tables, the art recipes and the error messages
 * that come out. The first test joins a file that lists data with one that turns it into rows; the
 * others try single formulas, and mistakes whose message must carry the file and the line.
 */
#include "table_rules/table_rules.h"

#include <gmock/gmock.h>

namespace qz::table_rules {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(TableRules, ListsOfOneFileGiveRowsAndRecipesInAnother) {
    const Expansion result = expand({{"a.rules", R"(
for pet at n in pets
  row Pet
    Id = pet.id; Name = pet.name
    for step in 1..pet.steps
      if step != 2
        Cost[step] = cost(step) * n
  art pets/{pet}.png
    icon name={pet}
)"},
                                     {"b.rules", R"(
let cost(step) = step * 1.5
list pets
  key | name    | steps
  # Skipped.
  cat | 猫, "小" | 1
  owl |         | 3
  with id = 120000000 + index
)"}});

    // Step 2 is skipped in every row, so there is no column Cost2. The owl is the second entry, so
    // n is 2 and its costs are 1 * 1.5 * 2 = 3 and 3 * 1.5 * 2 = 9. The cat has a single step,
    // which leaves its Cost3 empty.
    EXPECT_EQ(result.tables.at("Pet.csv"), "Id,Name,Cost1,Cost3\n"
                                           "120000001,\"猫, \"\"小\"\"\",1.5,\n"
                                           "120000002,,3,9\n");
    ASSERT_EQ(result.recipes.size(), 2u);
    EXPECT_EQ(result.recipes[1].text, "pets/owl.png icon name=owl");
    EXPECT_EQ(result.recipes[1].place, "a.rules:8");
}

TEST(TableRules, Expressions) {
    // The first case pins down the precedence: 10 - 2 - 3 is 5 from the left, 2 * 3 ^ 2 is 18, 18
    // % 5 is 3, and the sum is 8. In the join, the range binds last and runs from 1 to 4.
    const std::pair<std::string, std::string> cases[] = {
        {"10 - 2 - 3 + 2 * 3 ^ 2 % 5", "8"},
        {"2 / 3", "0.667"},
        {"-0", "0"},
        {"false and [][1]", "FALSE"},
        {"none or 4", "4"},
        {"1 > 2 ? 1 : 2 <= 2 ? 2 : 3", "2"},
        {"join([x * x for x in 1..2 + 2 if x != 2] + [0], \"/\")", "1/9/16/0"},
        {"cycle([5, 6, 7], 6)", "7"},
        {"position(unique(letters(\"星a星月\")), \"月\")", "3"},
        {"\"n {pad(7, 2)} {words(\"x y\")[2]}\"", "n 07 y"},
    };
    for (const auto& [formula, expected] : cases) {
        const Expansion result = expand({{"t.rules", "row T\n  A = " + formula}});
        EXPECT_EQ(result.tables.at("T.csv"), "A\n" + expected + "\n") << formula;
    }
}

TEST(TableRules, AMistakeNamesItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"row T\n  A = missing", "t.rules:2: unknown name 'missing'"},
        {"row T\n  A = 1 2", "t.rules:2: expected the end"},
        {"row T\n  A = \"open", "t.rules:2: expected '\"'"},
        {"row T\n  A = 1 / 0", "t.rules:2: the formula has no finite result"},
        {"row T\n  A = [1][2]", "t.rules:2: the list has no entry '2'"},
        {"row T\n  A = 1\n  A = 2", "t.rules:3: the column 'A' is set twice"},
        {"A = 1", "t.rules:1: the cell 'A' stands outside a row"},
        {"list l\n  a | b\n  1", "t.rules:3: expected 2 cells"},
        {"let a = 1\nlet a = 2", "t.rules:2: 'a' is defined twice"},
        {"let a = a\nart {a}", "t.rules:1: 'a' depends on itself"},
        {"let f(x) = f(x)\nart {f(1)}", "t.rules:1: 'f' depends on itself"},
    };
    for (const auto& mistake : cases) {
        const auto run = [&] { expand({{"t.rules", mistake.first}}); };
        EXPECT_THAT(run, ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
    }
}

} // namespace
} // namespace qz::table_rules
