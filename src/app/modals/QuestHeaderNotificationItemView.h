#pragma once

#include "app/modals/NotificationHeaderItemView.h"
#include "data/rows/EntityList.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/SubtreeReference.h"
#include "platform/ui/Text.h"

#include <memory>

namespace vexa::game
{
class CollectionCardEntity;
}  // namespace vexa::game

namespace vexa::game::modals
{

// The header item of a quest's progress: the quest's name and a bar that fills from the last shown counter
// to the new one. Both rows are the quest slot's rows.
class QuestHeaderNotificationItemView final : public NotificationHeaderItemView<EntityPtr>
{
public:
    static constexpr float ProgressSeconds = 1.0f;

    QuestHeaderNotificationItemView() = default;
    QuestHeaderNotificationItemView(const QuestHeaderNotificationItemView& other);

    // The scene fields, set where the item's template is built.
    void SetSceneFields(vexa::platform::Text* questLabel, vexa::platform::RectTransform* progressBarImage,
                        vexa::platform::Text* progressText);

    // `collectionCardEntity` is the player's card the quest is about, or none; a found card names its
    // power-up in the label.
    void SetData(EntityPtr actual, EntityPtr retained,
                 const std::shared_ptr<CollectionCardEntity>& collectionCardEntity);
    void StartAnimation() override;

    vexa::platform::Text* QuestLabel() const { return _txrQuestLabel.Get(); }
    vexa::platform::RectTransform* ProgressBarImage() const { return _rectProgressBarImage.Get(); }
    vexa::platform::Text* ProgressText() const { return _txtProgressBar.Get(); }

protected:
    void Awake() override;

private:
    void SetProgressText(double counter, std::int32_t amount);

    vexa::platform::SubtreeReference<vexa::platform::Text> _txrQuestLabel;
    vexa::platform::SubtreeReference<vexa::platform::RectTransform> _rectProgressBarImage;
    vexa::platform::SubtreeReference<vexa::platform::Text> _txtProgressBar;
};

}  // namespace vexa::game::modals
