/*
 * Checks the dialog for composing a team logo and the palette popup it uses to pick colours. The
 * chooser receives a logo as dialog data, previews design and colours, and returns the chosen logo
 * as the result when it closes. The palette is tested from both sides: first the request the
 * chooser makes and how it takes the closing result, then the popup on its own with a recording
 * callback. Colours are compared by palette index, and Journal::Lines records the order of closing
 * steps.
 */
#include "home/team/TeamTestContext.h"

#include "framework/Scenes.h"
#include "framework/views/ColorConstants.h"
#include "home/shell/HomeValueObjects.h"
#include "home/team/TeamScenes.h"
#include "home/team/logo/ColorChooserPopup.h"
#include "home/team/logo/TeamLogoChooserDialog.h"

#include <gmock/gmock.h>

namespace vexa::game::home::testing
{
namespace
{
using team::ColorChooserPopup;
using team::TeamLogoChooserDialog;

class TeamLogoChooserTest : public TeamFixture
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartTeam()); }

    TeamLogoChooserDialog& Open(shell::TeamLogoVo logo)
    {
        // The logo travels with Show and BuildModal is given none, so the request has to be made
        // before the dialog is built.
        teamDialogs->Show({.SceneId = Scenes::TeamLogoChooserDialog, .Data = logo});
        return BuildModal<TeamLogoChooserDialog>(Scenes::TeamLogoChooserDialog,
                                                 &team::TeamScenes::BuildTeamLogoChooserDialog);
    }

    std::vector<bool> Selected(const TeamLogoChooserDialog& dialog) const
    {
        std::vector<bool> selected;
        for (const auto* option : dialog.Options()) selected.push_back(option->IsSelected());
        return selected;
    }
};

TEST_F(TeamLogoChooserTest, ANewLogoPreselectsTheFirstDesignOnDarkGreyWithAWhiteEmblemAndComesBackAsChosen)
{
    // An empty logo object already carries the defaults: design 0, background 40 and foreground
    // 36. The same two colour indexes must come back on submit after only the design was changed.
    TeamLogoChooserDialog& dialog = Open({});
    EXPECT_EQ(Selected(dialog), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(ColorConstants::GetIndexForColor(dialog.BackgroundColor()), 40);
    EXPECT_EQ(ColorConstants::GetIndexForColor(dialog.ForegroundColor()), 36);
    EXPECT_EQ(dialog.Parts().FinalLogo->IconL1()->GetSprite()->Name, "teamlogol1_0");

    dialog.Options()[2]->OnClick.Dispatch();
    EXPECT_EQ(Selected(dialog), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(dialog.Parts().FinalLogo->IconL2()->GetSprite()->Name, "teamlogol2_2");
    // Cleared so that the journal holds just what the submit tap causes.
    Journal::Lines.clear();
    Tap(dialog.Parts().BtnSubmit.Get());
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"dialogs close one"}));
    // The pointer form of any_cast yields null on a wrong type, so a different result fails the
    // assertion below instead of throwing.
    const auto* chosen = std::any_cast<shell::TeamLogoVo>(&teamDialogs->LastResult);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(std::tuple(chosen->LogoIndex, chosen->BackgroundColorIndex, chosen->ForegroundColorIndex),
              std::tuple(2, 40, 36));
}

TEST_F(TeamLogoChooserTest, ASwatchOpensThePaletteAtItsColourAndTheChosenColourTintsIt)
{
    // Design 1, background 5, foreground 6. The icon swatch must therefore hand colour 6 to the
    // palette, and the background must still be 5 at the end.
    TeamLogoChooserDialog& dialog = Open({1, 5, 6});
    dialog.Parts().ImgIconColor->OnClick.Dispatch();
    ASSERT_EQ(popups->Requests.size(), 1u);
    EXPECT_EQ(popups->Requests[0].SceneId, Scenes::ColorChooserPopup);
    EXPECT_EQ(popups->Requests[0].ContextElement, &dialog.Parts().ImgIconColor->GetGameObject());
    EXPECT_EQ(std::any_cast<vexa::platform::Color>(popups->Requests[0].Data),
              ColorConstants::GetTeamLogoColorForIndex(6));
    popups->Requests[0].OnClosed(ColorConstants::GetTeamLogoColorForIndex(12));
    EXPECT_EQ(ColorConstants::GetIndexForColor(dialog.ForegroundColor()), 12);
    EXPECT_EQ(dialog.Parts().FinalLogo->IconL2()->GetColor(), ColorConstants::GetTeamLogoColorForIndex(12));

    dialog.Parts().ImgBgColor->OnClick.Dispatch();
    // An empty result means the popup was dismissed without a choice; it must not be read as a
    // colour.
    popups->Requests.back().OnClosed(ModalResult{});
    EXPECT_EQ(ColorConstants::GetIndexForColor(dialog.BackgroundColor()), 5)
        << "dismissed, the swatch keeps its colour";
}

TEST_F(TeamLogoChooserTest, ThePalettePreselectsItsSwatchOfTheGivenColourOrNoneAndHandsOnTheChoice)
{
    // The second colour is not in the palette. Its expected swatch of -1 equals no loop index, so
    // the check below demands that no swatch is selected.
    const std::vector<std::pair<vexa::platform::Color, int>> cases{
        {ColorConstants::GetTeamLogoColorForIndex(40), 40}, {{0.123f, 0.5f, 0.5f, 1.0f}, -1}};
    for (const auto& [given, swatch] : cases)
    {
        SCOPED_TRACE(swatch);
        popups->Requests.clear();
        // The callback notes whether the result holds a colour, so the journal can tell a
        // submitted choice from a mere dismissal.
        popups->Show(Scenes::ColorChooserPopup, nullptr, nullptr, given, [](const ModalResult& result) {
            Journal::Add(std::any_cast<vexa::platform::Color>(&result) != nullptr ? "closed with a colour"
                                                                                  : "closed");
        });
        ColorChooserPopup& popup = BuildModal<ColorChooserPopup>(Scenes::ColorChooserPopup,
                                                                 &team::TeamScenes::BuildColorChooserPopup);
        const auto swatches = popup.Swatches();
        ASSERT_EQ(swatches.size(), ColorConstants::TeamLogoColorStrings.size());
        for (std::size_t i = 0; i < swatches.size(); ++i)
            EXPECT_EQ(swatches[i]->IsSelected(), static_cast<int>(i) == swatch) << i;
        Journal::Lines.clear();
        popup.Submit();
        // Submitting without a pick returns the given colour itself, even the one that has no
        // swatch. The popup closes first and the callback runs after that.
        EXPECT_EQ(popup.ChosenColor(), given) << "unchanged when nothing else was picked";
        EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"popup close", "closed with a colour"}));
        // Removes this round's popup before the next case builds its own.
        vexa::platform::GameObject::DestroyImmediate(&popup.GetGameObject());
    }
}

}  // namespace
}  // namespace vexa::game::home::testing
