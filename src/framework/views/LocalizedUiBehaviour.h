#pragma once

#include "framework/localisation/Translator.h"
#include "framework/views/UiBehaviour.h"

#include <optional>

namespace vexa::game
{

// A light UI part whose texts follow the language while it is enabled.
class LocalizedUiBehaviour : public UiBehaviour
{
public:
    LocalizedUiBehaviour() = default;
    // A copy subscribes on its own when it is enabled.
    LocalizedUiBehaviour(const LocalizedUiBehaviour& other);

    virtual void UpdateLocalization() = 0;

protected:
    // Subclasses that override these call the base.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Its destructor unsubscribes: the listener must not outlive the component, whatever way it went.
    LanguageSubscription _languageSubscription;
};

}  // namespace vexa::game
