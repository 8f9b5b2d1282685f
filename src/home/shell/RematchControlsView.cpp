/*
 * Turns clicks on the ready button and the two tabs into the view's own events and writes the
 * countdown and status texts. Awake wires the buttons if the parts were handed over; the other
 * methods use the parts unchecked, so callers test HasParts first. The two tabs act as a pair in
 * which the one that is not interactable is the current one.
 */
#include "home/shell/RematchControlsView.h"

#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"

namespace vexa::game::home::shell
{

std::string RematchControlsView::CountdownText(TimeSpan remainingTime)
{
    // The division drops the started second: 9.8 seconds left gives "09s", and 125 seconds gives
    // "125s".
    return Translator::Format("{0:00}s", remainingTime.Ticks / TimeSpan::TicksPerSecond);
}

void RematchControlsView::Awake()
{
    if (HasParts())
    {
        const RematchControlsViewParts& parts = Parts();
        Wire(parts.BtnReady->OnClick, [this] { OnReady.Invoke(); });
        Wire(parts.BtnCollectionScreen->OnClick, [this](SelectableButton*) {
            // The tabs swap before the event is raised, so a listener already finds the new tab
            // current, and a second click on it raises nothing.
            Parts().BtnCollectionScreen->SetInteractable(false);
            Parts().BtnGarageScreen->SetInteractable(true);
            OnCollectionScreenButtonClicked.Invoke();
        });
        Wire(parts.BtnGarageScreen->OnClick, [this](SelectableButton*) {
            Parts().BtnCollectionScreen->SetInteractable(true);
            Parts().BtnGarageScreen->SetInteractable(false);
            OnGarageScreenClicked.Invoke();
        });
    }
    View::Awake();
}

void RematchControlsView::Init()
{
    const RematchControlsViewParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    parts.TxtRemainingTimeLabel->SetText(texts.label_race_begins_in);
    parts.TxtButtonLabel->SetText(texts.label_ready);
    parts.BtnCollectionScreen->SetInteractable(false);
    parts.BtnCollectionScreen->SetLabel(texts.label_loadout);
    parts.BtnGarageScreen->SetInteractable(true);
    parts.BtnGarageScreen->SetLabel(texts.label_garage);
}

void RematchControlsView::UpdateRemainingTime(TimeSpan remainingTime)
{
    Parts().TxtRemainingTime->SetText(CountdownText(remainingTime));
}

void RematchControlsView::PrepareForRace()
{
    const RematchControlsViewParts& parts = Parts();
    // An empty time span writes "00s", whatever the last tick left in the text.
    parts.TxtRemainingTime->SetText(CountdownText({}));
    parts.TxtGetReadyLabel->SetText(Translator::GetTranslation().label_get_ready);
    parts.BtnReady->GetGameObject().SetActive(false);
}

void RematchControlsView::WaitForOpponent()
{
    const RematchControlsViewParts& parts = Parts();
    parts.TxtGetReadyLabel->SetText(Translator::GetTranslation().label_waiting_for_opponent);
    // Hidden here as well as in PrepareForRace, since a config change can arrive before the
    // countdown ends.
    parts.BtnReady->GetGameObject().SetActive(false);
}

}  // namespace vexa::game::home::shell
