/*
 * Plays a level-up from the card row as it was before: ChangesOf picks the stats worth showing,
 * and Play writes the old texts at once and queues everything that follows in one tween sequence.
 * The last callback of that sequence sets _isComplete, which turns a tap from speeding up into
 * closing. The time scale belongs to the whole game, so _spedUp records whether this overlay still
 * has to restore it. Callbacks run after Play has returned and so hold handles and copies, not
 * references to its arguments.
 */
#include "home/garage/CardUpgradeOverlay.h"

#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "home/garage/CardAssets.h"
#include "home/garage/CardStatText.h"
#include "platform/core/EngineTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace vexa::game::home::garage
{
namespace
{
using vexa::platform::Tweens;

constexpr vexa::platform::Color BadStatColor{1.0f, 0.0f, 0.0f, 1.0f};

// Needs v_card to be set. A type other than the four keeps the name passed in, which Play reads
// from the text itself.
std::string NameOf(const CollectionCardEntity& card, const std::string& current)
{
    const std::string& type = card.v_card->type;
    if (type == CollectionCardTypes::Car || type == CollectionCardTypes::Component ||
        type == CollectionCardTypes::Perk || type == CollectionCardTypes::PowerUp)
        return Translator::GetTranslation(std::string(Translator::LabelPrefix) + type + "_" + card.GetName());
    return current;
}
}  // namespace

// Only the bases are copied. The sequence, both flags and OnClose start fresh, so a copy has no
// running animation, is not complete and has no listeners taken over.
CardUpgradeOverlay::CardUpgradeOverlay(const CardUpgradeOverlay& other)
    : ViewWithParts(other)
    , vexa::platform::IPointerClickHandler(other)
{
}

void CardUpgradeOverlay::Awake()
{
    if (HasParts()) Parts().TxtUpgradingLabel->SetText(Translator::GetTranslation().label_upgrading_colon);
    ViewWithParts::Awake();
}

void CardUpgradeOverlay::OnDestroy()
{
    _sequence.Reset();
    // The count of the copies is started on this object outside _sequence, so resetting the
    // sequence alone would not cover it.
    Tweens::Cancel(GetGameObject());
    // The sequence gives the normal speed back only at its end.
    if (_spedUp) vexa::platform::EngineTime::SetTimeScale(1.0f);
    _spedUp = false;
    ViewWithParts::OnDestroy();
}

void CardUpgradeOverlay::OnPointerClick(vexa::platform::PointerEventData&)
{
    // Further taps set the same factor again, so the speed does not build up beyond FastTimeScale.
    if (!_isComplete)
    {
        vexa::platform::EngineTime::SetTimeScale(FastTimeScale);
        _spedUp = true;
        return;
    }
    OnClose.Invoke();
}

std::vector<CardUpgradeOverlay::StatChange> CardUpgradeOverlay::ChangesOf(const CollectionCardEntity& card)
{
    const std::vector<std::string> labels = card.GetStatLabels();
    const std::vector<float> values = card.GetStatValues();
    const std::vector<float> next = card.GetStatValuesNext();
    const std::vector<std::string> prefixes = card.GetStatPrefix();
    const std::vector<std::string> units = card.GetStatUnits();
    const std::vector<std::string> bad = card.GetBadStats();
    std::vector<StatChange> changes;
    for (std::size_t j = 0; j < values.size() && j < labels.size(); ++j)
    {
        // A stat without a next value counts as unchanged and is left out. With values 10 and 5
        // but a single next value of 12, only the first stat is returned, going from 10 to 12.
        // Missing prefixes and units become empty texts instead.
        const float after = j < next.size() ? next[j] : values[j];
        if (!CardStatText::Change(after - values[j])) continue;
        changes.push_back({.Label = labels[j],
                           .OldValue = values[j],
                           .NewValue = after,
                           .Prefix = j < prefixes.size() ? prefixes[j] : std::string(),
                           .Unit = j < units.size() ? units[j] : std::string(),
                           .IsBad = std::find(bad.begin(), bad.end(), labels[j]) != bad.end()});
    }
    return changes;
}

void CardUpgradeOverlay::Play(const CollectionCardEntity& card, std::optional<vexa::platform::Sprite> icon,
                              const std::vector<StatChange>& changes)
{
    const CardUpgradeOverlayParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    parts.TxtName->SetText(NameOf(card, parts.TxtName->GetText()));
    parts.ImgIcon->SetSprite(std::move(icon));
    parts.ImgIcon->SetNativeSize();
    parts.TxtLevel->SetText(Translator::Format(texts.label_level, card.GetSubLevel()));
    const std::int32_t needed = card.v_card_upgrade_amount;
    parts.TxtCardAmount->SetText(Translator::Format("{0}/{1}", card.amount, needed));

    vexa::platform::GameObject* owner = &GetGameObject();
    _sequence.Reset();
    _sequence = vexa::platform::TweenSequence(owner);
    _sequence.AppendInterval(0.35f);
    _sequence.Append(Tweens::ScaleX(parts.ImgCardAmount->GetGameObject(), 0.0f, 0.8f));
    vexa::platform::Handle<vexa::platform::Text> amount(parts.TxtCardAmount.Get());
    // Runs beside the sequence, not in it: its delay equals the opening interval and its length
    // that of the bar's shrinking, so both move together; change these times in pairs. With 12
    // copies and 10 needed the text goes from "12/10" to "2/10"; with fewer copies than needed it
    // stops at 0.
    Tweens::Value(
        owner, static_cast<float>(card.amount), static_cast<float>(std::max(card.amount - needed, 0)), 0.8f,
        [amount, needed](float copies) {
            if (auto* text = amount.Get())
                text->SetText(Translator::Format("{0}/{1}", static_cast<std::int32_t>(copies), needed));
        })
        .SetDelay(0.35f);
    vexa::platform::Handle<vexa::platform::Text> level(parts.TxtLevel.Get());
    // Worked out now because the callback below runs later and must not refer to card.
    const std::int32_t nextLevel = card.GetSubLevelNext();
    _sequence.AppendCallback([level, nextLevel] {
        if (auto* text = level.Get())
            text->SetText(Translator::Format(Translator::GetTranslation().label_level, nextLevel));
    });
    if (vexa::platform::GameObject* punching = parts.TxtLevel->GetGameObject().Parent())
        _sequence.Append(Tweens::PunchScale(*punching, {1.3f, 1.3f, 0.0f}, 0.5f));

    CardStatRows& rows = *parts.StatRows;
    std::size_t used = 0;
    for (const StatChange& change : changes)
    {
        if (used >= rows.Count()) break;
        const std::size_t index = used++;
        const CardStatRows::Row row = rows.At(index);
        if (row.Label == nullptr || row.Value == nullptr || row.Upgrade == nullptr) continue;
        // Hidden until the sequence reaches this row; the callbacks below enable the label and
        // value first and the change last.
        rows.ShowRow(index, false);
        row.Label->SetText(
            Translator::GetTranslation(std::string(Translator::LabelStatPrefix) + change.Label));
        row.Value->SetText(CardStatText::Value(change.Prefix, change.OldValue, change.Unit));
        if (change.IsBad)
        {
            row.Value->SetColor(BadStatColor);
            row.Upgrade->SetColor(BadStatColor);
        }
        vexa::platform::Handle<vexa::platform::Text> label(row.Label);
        vexa::platform::Handle<vexa::platform::Text> value(row.Value);
        vexa::platform::Handle<vexa::platform::Text> upgrade(row.Upgrade);
        auto* valueRect = row.Value->GetGameObject().GetComponent<vexa::platform::RectTransform>();
        // The resting position is read before anything moves. The callback puts the value 160 to
        // the left and the tween brings it back: a value resting at 200 starts at 40 and ends at
        // 200. Without a rect there is no slide.
        const float valueX = valueRect != nullptr ? valueRect->AnchoredPosition().x : 0.0f;
        _sequence.AppendCallback([label, value, valueX] {
            if (auto* text = value.Get())
            {
                text->SetEnabled(true);
                if (auto* rect = text->GetGameObject().GetComponent<vexa::platform::RectTransform>())
                    rect->SetAnchoredPositionX(valueX - 160.0f);
            }
            if (auto* text = label.Get()) text->SetEnabled(true);
        });
        if (valueRect != nullptr)
            _sequence.Append(
                Tweens::MoveAnchoredX(*valueRect, valueX, 0.25f).SetEase(vexa::platform::Ease::OutQuart));
        // The callbacks keep their own copy, since the caller's list may be gone when they run.
        const StatChange shown = change;
        // While counting, only prefix and number are shown; the completion then writes the exact
        // new value together with its unit.
        _sequence.Append(
            Tweens::Value(owner, change.OldValue, change.NewValue, 0.5f, [value, shown](float current) {
                if (auto* text = value.Get()) text->SetText(CardStatText::Counting(shown.Prefix, current));
            }).SetOnComplete([value, shown] {
                if (auto* text = value.Get())
                    text->SetText(CardStatText::Value(shown.Prefix, shown.NewValue, shown.Unit));
            }));
        const std::string changeText =
            CardStatText::Change(change.NewValue - change.OldValue).value_or(std::string());
        // The nudge starts its own tween when this callback runs, so the sequence does not wait
        // for its 0.3 seconds, only for the 0.25 interval after it.
        _sequence.AppendCallback([upgrade, changeText] {
            auto* text = upgrade.Get();
            if (text == nullptr) return;
            text->SetEnabled(true);
            text->SetText(changeText);
            if (auto* rect = text->GetGameObject().GetComponent<vexa::platform::RectTransform>())
                Tweens::MoveAnchoredX(*rect, rect->AnchoredPosition().x + 40.0f, 0.3f)
                    .SetEase(vexa::platform::Ease::Punch);
        });
        _sequence.AppendInterval(0.25f);
    }
    // Queued after the last row, and also when there are no changes at all, so the overlay can be
    // closed in either case. With a punching parent and two full rows it comes after 0.35 + 0.8 +
    // 0.5 + 2 * 1.0 = 3.65 seconds of game time. Clearing _spedUp keeps OnDestroy from setting the
    // speed again.
    _sequence.AppendCallback(WhileAlive(this, [this] {
        _isComplete = true;
        vexa::platform::EngineTime::SetTimeScale(1.0f);
        _spedUp = false;
    }));
    // Done at once, not queued: with five rows and three changes, rows 3 and 4 are hidden from the
    // start.
    for (std::size_t index = used; index < rows.Count(); ++index) rows.ShowRow(index, false);
}

}  // namespace vexa::game::home::garage
