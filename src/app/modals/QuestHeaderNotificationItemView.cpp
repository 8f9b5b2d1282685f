/*
 * Fills one quest progress header and animates it. Item2 holds the retained row, whose name and
 * counter are shown first, and Item holds the actual row the animation runs towards. SetData
 * stores both rows and writes the label, and StartAnimation later reads the same two rows, so they
 * must be in place before it runs. The text and bar references are resolved in Awake, and each is
 * checked before use, so a missing part is skipped.
 */
#include "app/modals/QuestHeaderNotificationItemView.h"

#include "data/rows/CardRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <string>

namespace vexa::game::modals
{
namespace
{
using vexa::platform::Tweens;

// The share of the quest done; a quest without an amount counts as done rather than dividing by zero.
float Fraction(std::int32_t counter, std::int32_t amount)
{
    if (amount <= 0) return 1.0f;
    // The casts come before the division because whole numbers would give 0 for any unfinished
    // quest. A counter of 3 out of 12 gives 0.25, and 15 out of 12 is held at 1 so the bar does
    // not outgrow its full width.
    return std::clamp(static_cast<float>(counter) / static_cast<float>(amount), 0.0f, 1.0f);
}
}  // namespace

// The references are copied as they are here and resolved against the copy's own object in Awake.
QuestHeaderNotificationItemView::QuestHeaderNotificationItemView(const QuestHeaderNotificationItemView& other)
    : NotificationHeaderItemView<EntityPtr>(other)
    , _txrQuestLabel(other._txrQuestLabel)
    , _rectProgressBarImage(other._rectProgressBarImage)
    , _txtProgressBar(other._txtProgressBar)
{
}

void QuestHeaderNotificationItemView::SetSceneFields(vexa::platform::Text* questLabel,
                                                     vexa::platform::RectTransform* progressBarImage,
                                                     vexa::platform::Text* progressText)
{
    _txrQuestLabel.Set(questLabel, GetGameObject());
    _rectProgressBarImage.Set(progressBarImage, GetGameObject());
    _txtProgressBar.Set(progressText, GetGameObject());
}

void QuestHeaderNotificationItemView::Awake()
{
    // A copy of a template finds its own texts and bar before the mediator fills them.
    _txrQuestLabel.Resolve(GetGameObject());
    _rectProgressBarImage.Resolve(GetGameObject());
    _txtProgressBar.Resolve(GetGameObject());
    NotificationHeaderItemView<EntityPtr>::Awake();
}

// Both rows come in by value, so the mediator can hand the view its own Item and Item2 without a
// row being moved onto itself.
void QuestHeaderNotificationItemView::SetData(
    EntityPtr actual, EntityPtr retained, const std::shared_ptr<CollectionCardEntity>& collectionCardEntity)
{
    Item = std::move(actual);
    Item2 = std::move(retained);
    // The rows are already stored at this point, so a retained row that is no quest slot only
    // leaves the label as it was.
    const auto shown = std::dynamic_pointer_cast<QuestSlotEntity>(Item2);
    if (shown == nullptr || shown->v_quest == nullptr) return;

    std::string label =
        Translator::GetTranslation(std::string(Translator::LabelQuestPrefix) + shown->v_quest->name);
    // The quest's translated text serves as the format here, with the power-up's translated name
    // as its argument. Without a card the text is shown unformatted.
    if (collectionCardEntity != nullptr)
        label =
            Translator::Format(label, Translator::GetTranslation(std::string(Translator::LabelPowerUpPrefix) +
                                                                 collectionCardEntity->v_power_up->name));
    if (vexa::platform::Text* text = _txrQuestLabel.Get()) text->SetText(std::move(label));
}

void QuestHeaderNotificationItemView::StartAnimation()
{
    const auto actual = std::dynamic_pointer_cast<QuestSlotEntity>(Item);
    const auto retained = std::dynamic_pointer_cast<QuestSlotEntity>(Item2);
    if (actual == nullptr || retained == nullptr || actual->v_quest == nullptr ||
        retained->v_quest == nullptr)
        return;

    const std::int32_t shownAmount = retained->v_quest->amount;
    if (vexa::platform::RectTransform* bar = _rectProgressBarImage.Get())
    {
        vexa::platform::GameObject& barObject = bar->GetGameObject();
        // The start scale is set before the tween is created so that the bar grows from the
        // retained share. With counters 2 and 5 and an amount of 10, it starts at 0.2 and ends at
        // 0.5.
        barObject.GetTransform().SetLocalScale({Fraction(retained->counter, shownAmount), 1.0f, 1.0f});
        Tweens::ScaleX(barObject, Fraction(actual->counter, actual->v_quest->amount), ProgressSeconds);
    }
    // The starting text is written at once, so it does not depend on when the tween first calls
    // back.
    SetProgressText(retained->counter, shownAmount);
    Tweens::Value(&GetGameObject(), static_cast<float>(retained->counter),
                  static_cast<float>(actual->counter), ProgressSeconds,
                  [this, shownAmount](float counter) { SetProgressText(counter, shownAmount); });
}

// The counter is a double because the tween passes values between two whole counters, and the n0
// format asks for no decimals.
void QuestHeaderNotificationItemView::SetProgressText(double counter, std::int32_t amount)
{
    vexa::platform::Text* text = _txtProgressBar.Get();
    if (text == nullptr) return;
    text->SetText(Translator::Format(Translator::GetTranslation("label_quest_progress"),
                                     Translator::Format("{0:n0}", counter),
                                     Translator::Format("{0:n0}", amount)));
}

}  // namespace vexa::game::modals
