/*
 * Shared helpers for the app tests: fakes and probes that note what happens to them, and guards
 * that change process-wide state and put it back. The scene probe and the three modal managers
 * write plain text lines to one static journal, so a test can check the order of events across
 * them. The log capture, the time zone and the temporary folder work by scope: the constructor
 * makes the change and the destructor undoes it. The remaining helpers supply configuration and
 * bundle files for code that reads its data from a folder or a service locator.
 */
#pragma once

#include "data/services/IServiceLocator.h"
#include "framework/views/ModalManagers.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game::testing
{

// What happened, in order, across fakes, probes and signal listeners of one test.
struct Journal
{
    // Static, so fakes need no reference to it, but the lines outlive a test: one that runs later
    // in the same process sees them until they are cleared.
    static inline std::vector<std::string> Lines;
    static void Add(std::string line) { Lines.push_back(std::move(line)); }
    // Compares whole lines, unlike ErrorLines::Contains, which looks for a part of a line.
    static bool Contains(std::string_view line)
    {
        return std::find(Lines.begin(), Lines.end(), line) != Lines.end();
    }
    static long Count(std::string_view line) { return std::count(Lines.begin(), Lines.end(), line); }
    // Position of the first equal line, or -1. With "loaded Main" then "dialogs CloseAll", the
    // second gives 1. A missing line sorts before any found one, so check that it is present
    // before comparing positions.
    static std::ptrdiff_t IndexOf(std::string_view line)
    {
        auto found = std::find(Lines.begin(), Lines.end(), line);
        return found == Lines.end() ? -1 : found - Lines.begin();
    }
};

// Error lines written while it lives.
class ErrorLines
{
public:
    // Takes the place of the current sink, so until the destructor runs, lines below or above the
    // error level are dropped here and do not reach the earlier sink.
    ErrorLines()
        : _previous(
              vexa::platform::Log::SetSink([this](vexa::platform::LogLevel level, std::string_view line) {
                  if (level == vexa::platform::LogLevel::Error) Lines.emplace_back(line);
              }))
    {
    }
    // Puts back the sink found at construction, so nested instances must end in reverse order.
    ~ErrorLines() { vexa::platform::Log::SetSink(std::move(_previous)); }
    // The installed sink points at this object, so a copy would not receive lines and would
    // restore the sink a second time.
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    bool Contains(std::string_view text) const
    {
        return std::any_of(Lines.begin(), Lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    // Declared before _previous so that it exists by the time that member's initialiser installs
    // the sink that writes here.
    std::vector<std::string> Lines;

private:
    vexa::platform::Log::Sink _previous;
};

// Records when its scene comes and goes, with the time of the engine's unscaled clock.
class SceneProbe : public vexa::platform::Component
{
public:
    // Static because the probe itself is already destroyed when a test reads the times.
    static inline std::vector<double> UnloadTimes;

protected:
    void Awake() override { Journal::Add("loaded " + SceneName()); }
    void OnDestroy() override
    {
        UnloadTimes.push_back(vexa::platform::EngineTime::UnscaledTime());
        Journal::Add("unloaded " + SceneName());
    }

private:
    // Gives "?" for an object without a scene, so the journal still gets a line.
    std::string SceneName() const
    {
        vexa::platform::Scene* scene = GetGameObject().GetScene();
        return scene != nullptr ? scene->Name() : std::string("?");
    }
};

// Ignores requests to show a dialog and reports a count of 0, so its callers never see one open.
// Closing and context switches are journalled with the prefix "dialogs", as in "dialogs
// OnSwitchContext 2".
class RecordingDialogManager final : public IDialogManager
{
public:
    int Count() const override { return 0; }
    void Show(DialogRequest) override {}
    std::any RetrieveDataForId(std::int32_t) const override { return {}; }
    void Close(const ModalResult&, bool) override { Journal::Add("dialogs Close"); }
    void CloseAll() override { Journal::Add("dialogs CloseAll"); }
    void HideAll() override {}
    void ShowAll() override {}
    void OnSwitchContext(std::int32_t sceneId) override
    {
        Journal::Add("dialogs OnSwitchContext " + std::to_string(sceneId));
    }
};

// The callback given to Show is dropped without being called, so code that waits for it does not
// continue under this fake.
class RecordingOverlayManager final : public IOverlayManager
{
public:
    void Show(std::int32_t, vexa::platform::GameObject*, bool, std::any, std::function<void()>) override {}
    std::any RetrieveDataForId(std::int32_t) const override { return {}; }
    void CloseAll() override { Journal::Add("overlays CloseAll"); }
    void Close(const ModalResult&) override { Journal::Add("overlays Close"); }
    void OnSwitchContext(std::int32_t sceneId) override
    {
        Journal::Add("overlays OnSwitchContext " + std::to_string(sceneId));
    }
};

// As with the overlays, Show drops its close callback; Close writes a line but notifies nobody.
class RecordingPopupManager final : public IPopupManager
{
public:
    void Show(std::int32_t, vexa::platform::GameObject*, vexa::platform::GameObject*, std::any,
              ModalCloseCallback) override
    {
    }
    void Close(const ModalResult&) override { Journal::Add("popups Close"); }
    vexa::platform::Vector3 GetContextPosition() const override { return {}; }
    std::any RetrieveData() const override { return {}; }
    void Hide() override {}
    void Show() override {}
    void OnSwitchContext(std::int32_t sceneId) override
    {
        Journal::Add("popups OnSwitchContext " + std::to_string(sceneId));
    }
};

// A folder of its own for one test, removed afterwards.
// A configuration bundle holding the given assets, {"<ClassName>": {...}}; a test may change them.
class ConfigurationAssets final : public IServiceLocator
{
public:
    explicit ConfigurationAssets(nlohmann::json assets = nlohmann::json::object())
        : Assets(std::move(assets))
    {
    }
    // The pointer refers into Assets itself, so it can dangle once a test replaces or removes that
    // entry. An unknown name gives null.
    const nlohmann::json* FindAsset(std::string_view name) const override
    {
        const auto found = Assets.find(name);
        return found == Assets.end() ? nullptr : &*found;
    }

    nlohmann::json Assets;

protected:
    // Does nothing, so a test may supply an unreadable asset on purpose without a report.
    void ReportUnreadable(std::string_view, std::string_view) const override {}
};

// A hashing asset whose hashes the tests know: salt "salt", 2 iterations.
inline nlohmann::json TestCryptoAsset() { return {{"_hashSalt", "c2FsdA=="}, {"_iterations", 2}}; }

class TemporaryFolder
{
public:
    // Must be constructed while a test is running, because GoogleTest has no current test info
    // outside one.
    explicit TemporaryFolder(std::string_view purpose)
    {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterised tests have a slash in their name; "Loads/0" becomes "Loads_0" and stays a
        // single folder level.
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id keeps tests running in parallel apart, and the purpose separates two
        // folders within one test.
        _path = std::filesystem::temp_directory_path() /
                ("vexa-app-" + std::string(purpose) + "-" + std::to_string(::getpid()) + "-" + name);
        std::error_code ignored;
        // Clears what an earlier run may have left under the same name. Failure is ignored here,
        // whereas create_directories throws if the folder cannot be made.
        std::filesystem::remove_all(_path, ignored);
        std::filesystem::create_directories(_path);
    }
    ~TemporaryFolder()
    {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The source tree, for the language bundle the client ships.
inline std::filesystem::path SourceFolder()
{
    const char* folder = std::getenv("VEXA_SOURCE_DIR");
    return folder != nullptr ? std::filesystem::path(folder) : std::filesystem::current_path();
}

// A read-only data folder: the shipped language and configuration bundles, and an empty manifest for every
// content bundle the asset manager opens (the start-up needs them open, not filled).
inline void WriteReadOnlyData(const std::filesystem::path& folder)
{
    static const char* const ContentBundles[] = {
        "AssetBundles/sprites/caricons",  "AssetBundles/sprites/componenticons",
        "AssetBundles/sprites/perks",     "AssetBundles/sprites/powerups",
        "AssetBundles/sprites/shop",      "AssetBundles/ui/leagueicons",
        "AssetBundles/sprites/teamlogos", "AssetBundles/sprites/toolboxes",
        "AssetBundles/sprites/tracks",    "AssetBundles/ui/teamchat",
        "AssetBundles/ui/notifications",  "AssetBundles/sprites/questrewardicons",
        "AssetBundles/ui/challenges",     "AssetBundles/ui/carditems",
        "AssetBundles/garage/cars",       "AssetBundles/garage/patterns",
        "AssetBundles/garage/trails",     "AssetBundles/garage/horns",
        "AssetBundles/sprites/booster",   "AssetBundles/fonts",
        "AssetBundles/ui/toolboxes",      "AssetBundles/race",
    };
    for (const char* bundle : ContentBundles)
    {
        // A bundle is a file, so only its parent is created: "AssetBundles/sprites/shop" needs
        // "AssetBundles/sprites".
        std::filesystem::create_directories((folder / bundle).parent_path());
        std::ofstream(folder / bundle, std::ios::trunc) << "{}";
    }
    // Comes after the loop because copy_file does not create folders and relies on "AssetBundles"
    // being there. Overwriting lets a test fill the same folder twice.
    for (const char* bundle : {"AssetBundles/language", "AssetBundles/config"})
        std::filesystem::copy_file(SourceFolder() / "assets" / bundle, folder / bundle,
                                   std::filesystem::copy_options::overwrite_existing);
}

// Sets the process's time zone (a POSIX TZ value) while it lives.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone)
    {
        // Copied into a string at once, since setenv may invalidate the pointer that getenv
        // returned.
        if (const char* previous = std::getenv("TZ")) _previous = previous;
        _had = std::getenv("TZ") != nullptr;
        setenv("TZ", zone, 1);
        // Makes the C library read the changed variable; the destructor does the same after
        // restoring it.
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (_had)
            setenv("TZ", _previous.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::string _previous;
    // Tells a variable that was unset from one set to an empty text, so the destructor can remove
    // it or restore it.
    bool _had = false;
};

}  // namespace vexa::game::testing
