#include "home/shop/BoosterTexts.h"

#include "framework/localisation/Translator.h"
#include "home/shop/ShopOfferRules.h"

namespace vexa::game::home::shop
{

std::string BoosterTexts::Info(const BoostEntity& boost, const GeneralConfigEntity* config)
{
    const std::string type = ShopOfferRules::BoostTextType(boost.type);
    const std::string text = Translator::GetTranslation("text_boost_info_" + type);
    if (type != "victory_credits_reward") return text;
    return Translator::Format(text, boost.value,
                              config != nullptr ? config->max_victory_money_rewards_per_day : 0);
}

}  // namespace vexa::game::home::shop
