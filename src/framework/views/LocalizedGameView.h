#pragma once

#include "framework/views/GameView.h"
#include "framework/localisation/Translator.h"

#include <optional>

namespace vexa::game
{

// A screen whose texts follow the language: UpdateLocalization runs on every language change while the
// view is enabled. A disabled view misses changes, and the base never calls it on enabling: each screen
// calls it itself when it fills its data.
class LocalizedGameView : public GameView
{
public:
    LocalizedGameView() = default;
    // A copy subscribes on its own when it is enabled.
    LocalizedGameView(const LocalizedGameView& other);

    // Sets every text of the view from the current language.
    virtual void UpdateLocalization() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Its destructor unsubscribes: the listener must not outlive the view, whatever way it went.
    LanguageSubscription _languageSubscription;
};

}  // namespace vexa::game
