/*
 * Builds translation keys by appending the booster's text type to a fixed prefix, so a type needs
 * an entry under both "text_boost_info_" and "label_boost_info_".
 */
#include "home/shop/BoosterTexts.h"

#include "framework/localisation/Translator.h"
#include "home/shop/ShopOfferRules.h"

namespace vexa::game::home::shop
{

std::string BoosterTexts::Info(const BoostEntity& boost, const GeneralConfigEntity* config)
{
    const std::string type = ShopOfferRules::BoostTextType(boost.type);
    const std::string text = Translator::GetTranslation("text_boost_info_" + type);
    // Other types return their text unformatted, so a placeholder in it would show literally.
    if (type != "victory_credits_reward") return text;
    // With a value of 2 and a daily limit of 10 the text receives 2 and 10; without a config the
    // limit is given as 0.
    return Translator::Format(text, boost.value,
                              config != nullptr ? config->max_victory_money_rewards_per_day : 0);
}

void BoosterTexts::Show(const BoostEntity& boost, const GeneralConfigEntity* config,
                        vexa::platform::Text& valueText, vexa::platform::Text& kindText,
                        vexa::platform::Text& infoText, vexa::platform::Text& durationLabel)
{
    valueText.SetText(boost.v_value_label);
    kindText.SetText(
        Translator::GetTranslation("label_boost_info_" + ShopOfferRules::BoostTextType(boost.type)));
    infoText.SetText(Info(boost, config));
    durationLabel.SetText(Translator::GetTranslation("label_stat_duration"));
}

}  // namespace vexa::game::home::shop
