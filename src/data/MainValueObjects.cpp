#include "data/MainValueObjects.h"

namespace vexa::game
{

const RowFields<CardRewardVo>& CardRewardVo::Fields()
{
    static const auto fields = [] {
        RowFields<CardRewardVo> f;
        f.Add("collection_card_id", &CardRewardVo::collection_card_id)
            .Add("amount", &CardRewardVo::amount)
            .Add("rarity", &CardRewardVo::rarity)
            .Add("unlocked", &CardRewardVo::unlocked);
        return f;
    }();
    return fields;
}

}  // namespace vexa::game
