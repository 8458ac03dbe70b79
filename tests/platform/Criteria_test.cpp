// The criteria texts: what the program builds is read into terms, anything else is refused.
#include "platform/Criteria.h"

#include "platform/Database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvern {
namespace {

// Parses each text and compares the terms one by one, in the order written, by column, operator
// and value. A quoted value must come back as text and an unquoted one as a number, so both the
// kind and the content of the value count.
TEST(ParseCriteria, ReadsTheTextsTheProgramBuilds) {
    struct Case {
        const char* criteria;
        std::vector<CriteriaTerm> terms;
    };
    // The rows fix the finer rules: AND and LIKE are accepted in either letter case, with the
    // operator stored as "Like"; a doubled quote inside a text becomes one; brackets allow names
    // such as 3TEFC-Hi; .75, 1e3 and +2 are valid numbers; and an AND between quotes belongs to
    // the value.
    const Case cases[] = {
        {"Model = 'DF-10' AND CFM = 5000", {{"Model", "=", "DF-10"}, {"CFM", "=", 5000}}},
        {"Selected = 'Y'", {{"Selected", "=", "Y"}}},
        {"Model = 'Lumo-20' and HeatType = 'Gas'", {{"Model", "=", "Lumo-20"}, {"HeatType", "=", "Gas"}}},
        {"CustomerName = 'O''Brien''s'", {{"CustomerName", "=", "O'Brien's"}}},
        {"Note = ''", {{"Note", "=", ""}}},
        {"[3TEFC-Hi] >= 7.5", {{"3TEFC-Hi", ">=", 7.5}}},
        {"HP = .75 AND CFM<>5000", {{"HP", "=", 0.75}, {"CFM", "<>", 5000}}},
        {"PRICE <= -9 AND A < 1e3 AND B > +2", {{"PRICE", "<=", -9}, {"A", "<", 1000}, {"B", ">", 2}}},
        {"Model LIKE 'DF*'", {{"Model", "Like", "DF*"}}},
        {"  OPTION = 'BR'  ", {{"OPTION", "=", "BR"}}},
        {"Model = 'a AND b = 1'", {{"Model", "=", "a AND b = 1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.criteria);
        const auto terms = ParseCriteria(c.criteria);
        // Stops here on a wrong count, since the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(terms.size(), c.terms.size());
        for (std::size_t i = 0; i < terms.size(); ++i) {
            EXPECT_EQ(terms[i].column, c.terms[i].column);
            EXPECT_EQ(terms[i].op, c.terms[i].op);
            EXPECT_EQ(terms[i].value, c.terms[i].value) << terms[i].value.toText();
        }
    }
}

// Each text must throw as a whole, even where a valid term comes first, as in the OR and DROP
// TABLE rows. Blank criteria are refused too, not read as a search without conditions. Some rows
// differ little from accepted ones: 3HP lacks the brackets, and 'a'AND lacks the space.
TEST(ParseCriteria, RefusesAnythingElse) {
    for (const char* criteria : {"",
                                 "   ",
                                 "Model",
                                 "Model =",
                                 "Model = 'DF-10",
                                 "Model = DF-10",
                                 "Model == 'a'",
                                 "Model = 'a' OR Model = 'b'",
                                 "Model = 'x' OR '1'='1'",
                                 "Model = 'a' AND",
                                 "Model = 'a' AND AND CFM = 1",
                                 "(Model = 'a')",
                                 "Model = 'a'; DROP TABLE Units",
                                 "Model = 'a'--",
                                 "3HP = 5",
                                 "[Model = 'a'",
                                 "[] = 1",
                                 "CFM = 50x",
                                 "CFM = 1.2.3",
                                 "Model = \"DF\"",
                                 "Model = 'a'AND CFM = 1",
                                 "Model IN ('a')",
                                 "NOT Model = 'a'"}) {
        SCOPED_TRACE(criteria);
        EXPECT_THROW(ParseCriteria(criteria), DatabaseError);
    }
}

} // namespace
} // namespace tolvern
