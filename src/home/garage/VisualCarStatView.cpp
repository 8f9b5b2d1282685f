/*
 * Copies a car's three stats into the fill amounts of three images. A null row sets them all to 0,
 * so no earlier car's values remain.
 */
#include "home/garage/VisualCarStatView.h"

namespace vexa::game::home::garage
{

void VisualCarStatView::SetData(const PropertiesEntity* entity)
{
    const VisualCarStatViewParts& parts = Parts();
    parts.Health->SetFillAmount(entity != nullptr ? entity->health : 0.0f);
    parts.Performance->SetFillAmount(entity != nullptr ? entity->performance : 0.0f);
    parts.Energy->SetFillAmount(entity != nullptr ? entity->energy : 0.0f);
}

}  // namespace vexa::game::home::garage
