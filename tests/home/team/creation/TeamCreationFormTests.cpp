/*
 * Checks the rule that enables the team form's submit button, as a plain function of the two
 * texts, their minimum lengths and three flags for filled lists.
 */
#include "home/team/creation/TeamCreationForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using team::TeamCreationForm;

TEST(TeamCreationFormTest, TheButtonNeedsLongEnoughTextsAndSomethingToChooseInEveryList)
{
    struct Case
    {
        std::string name;
        std::string teamName;
        std::string description;
        bool locations;
        bool types;
        bool requirements;
        bool submits;
    };
    // The minimums passed below are 3 for the name and 0 for the description, so an empty
    // description passes while "Ho" fails. The last three cases clear one flag each, so a failure
    // points at a single list.
    const std::vector<Case> cases{
        {"all there", "Hogs", "", true, true, true, true},
        {"a name too short", "Ho", "", true, true, true, false},
        {"three characters, not bytes", "\xc3\xa9\xc3\xa9\xc3\xa9", "", true, true, true, true},
        {"no locations", "Hogs", "", false, true, true, false},
        {"no types", "Hogs", "", true, false, true, false},
        {"no requirements", "Hogs", "", true, true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TeamCreationForm::CanSubmit(c.teamName, c.description, 3, 0, c.locations, c.types,
                                              c.requirements),
                  c.submits);
    }
}

}  // namespace
}  // namespace vexa::game::home::testing
