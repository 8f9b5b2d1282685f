#pragma once

#include "framework/Translator.h"
#include "framework/UiBehaviour.h"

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
    ~LocalizedUiBehaviour() override;

    virtual void UpdateLocalization() = 0;

protected:
    // Subclasses that override these call the base.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::optional<Translator::UpdateToken> _localizationToken;
};

}  // namespace vexa::game
