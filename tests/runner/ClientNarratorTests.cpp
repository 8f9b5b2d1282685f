/*
 * Opens a confirmation dialog while a ClientNarrator watches the engine, and checks the lines that
 * reach the log. A replacement log sink gathers every line in a local vector, which the checks
 * then search by substring. The order matters as much as the counts: opened, tapped, and unloaded
 * last.
 */
#include "app/modals/SharedDialogFixture.h"
#include "runner/ClientNarrator.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game
{
namespace
{
using vexa::platform::Engine;
using vexa::platform::GameObject;
using vexa::platform::RenderMode;
using vexa::runner::ClientNarrator;

// The shared dialogs' fixture under a suite name of this binary's own: CTest names a run by its suite.
class NarratedDialogTest : public testing::SharedDialogTest
{
};

TEST_F(NarratedDialogTest, TheRunLogNamesTheDialogAndTheButtonAndTheSceneOnlyOnceItsContentIsGone)
{
    std::vector<std::string> lines;
    // Each line is copied into a string, because a string_view does not own its characters.
    auto previous = vexa::platform::Log::SetSink(
        [&lines](vexa::platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    const auto linesWith = [&lines](std::string_view text) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    {
        // The inner block ends the narrator's life before the earlier sink is put back, so what it
        // logs until then still lands in `lines`.
        runner::ClientNarrator narrator(_engine);
        GameObject* root = Open(Scenes::ConfirmationDialog, Texts("NO"));
        ASSERT_NE(root, nullptr);
        _engine.StepFrames(5);
        EXPECT_EQ(linesWith("dialog   opened ConfirmationDialog"), 1);
        // The scene that brought the dialog is gone, but the dialog is still open.
        EXPECT_EQ(linesWith("scene    unloaded ConfirmationDialog"), 0);

        Tap(root, "Content/BtnConfirm");
        _engine.StepFrames(2);
        EXPECT_EQ(linesWith("button   tapped Main/ConfirmationDialog/Content/BtnConfirm"), 1);
        EXPECT_EQ(linesWith("scene    unloaded ConfirmationDialog (26)"), 1);
        const auto tapped = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("tapped") != line.npos;
        });
        const auto unloaded = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("unloaded ConfirmationDialog") != line.npos;
        });
        // Iterators of one vector compare by position, so this means that the tap was logged
        // first. Without a tap line, `tapped` would be end() and the check would fail.
        EXPECT_LT(tapped, unloaded);
    }
    vexa::platform::Log::SetSink(std::move(previous));
}

}  // namespace
}  // namespace vexa::game
