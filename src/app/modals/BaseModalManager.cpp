/*
 * Loads modal scenes and removes modals, including those whose scene is still on its way. A modal
 * counts as loading while its record holds a promise; removing it then puts it in the close queue,
 * and the end of the load takes it out again. OnLoaded and OnLoadFailed both clear the promise and
 * the loading entry before they decide whether the modal is still wanted.
 */
#include "app/modals/BaseModalManager.h"

#include "framework/NLog.h"
#include "framework/views/OwnerLife.h"
#include "platform/core/Scene.h"

#include <algorithm>

namespace vexa::game::modals
{
using vexa::platform::GameObject;

namespace
{
bool IsUsable(const GameObject* object) { return object != nullptr && !object->IsDestroying(); }

bool HasContent(const ModalRoots& roots)
{
    // One usable root is enough; roots that are gone or being destroyed do not count.
    return std::any_of(roots.begin(), roots.end(), [](const auto& root) { return IsUsable(root.Get()); });
}
}  // namespace

BaseModalManager::~BaseModalManager()
{
    // The record holds the promise, whose callbacks hold the record. Dropping the callbacks and
    // the promise breaks that circle, which would otherwise keep both alive if the load never
    // ended.
    for (const auto& loading : _loadingModals)
        if (auto modal = loading.lock(); modal != nullptr && modal->LoadPromise != nullptr)
        {
            modal->LoadPromise->RemoveAllListeners();
            modal->LoadPromise.reset();
        }
}

void BaseModalManager::LoadScene(const std::shared_ptr<Modal>& modal, LoadedStep loaded, FailedStep failed)
{
    if (!SceneLoader)
    {
        // This failure runs at once, so the `failed` step can be called before LoadScene returns.
        OnLoadFailed(modal, "no scene loader is bound", failed);
        return;
    }
    auto promise = SceneLoader->LoadSceneAsync(modal->SceneId, modal->ContextView.Get());
    // Kept before the callbacks are added: a loader may settle the promise at once.
    modal->LoadPromise = promise;
    // Listed before the callbacks as well, so that ForgetLoading finds the entry even when the
    // load ends at once.
    _loadingModals.push_back(modal);
    // The callbacks hold the record until the promise settles, so that a modal removed meanwhile still
    // reaches its destroy step; the manager is only reached while it lives.
    promise
        ->Then(WhileAlive(this, [this, modal, loaded, failed](
                                    const ModalRoots& roots) { OnLoaded(modal, roots, loaded, failed); }))
        .Fail(WhileAlive(
            this, [this, modal, failed](const std::string& error) { OnLoadFailed(modal, error, failed); }));
}

void BaseModalManager::OnLoaded(const std::shared_ptr<Modal>& modal, const ModalRoots& roots,
                                const LoadedStep& loaded, const FailedStep& failed)
{
    if (modal->LoadPromise) modal->LoadPromise->RemoveAllListeners();
    // Cleared before any step runs: a RemoveModal called from `loaded` or `failed` then sees a
    // finished load and does not queue the modal again.
    modal->LoadPromise.reset();
    ForgetLoading(modal);
    if (TakeFromCloseQueue(modal))
    {
        // These roots were never stored in the record, so they have to be destroyed from the list
        // the loader gave.
        for (const auto& root : roots)
            if (root) GameObject::Destroy(root.Get());
        return;
    }
    // A scene that is not built yet comes up empty: nothing would show and nothing would close it.
    if (!HasContent(roots))
    {
        NLog::LogErrorFormat("The modal scene {0} has no content: it is not shown", modal->SceneId);
        if (failed) failed(modal);
        return;
    }
    // Stored before `loaded` runs, so that the step can already work with the roots.
    modal->Roots = roots;
    if (loaded) loaded(modal);
}

void BaseModalManager::OnLoadFailed(const std::shared_ptr<Modal>& modal, const std::string& error,
                                    const FailedStep& failed)
{
    modal->LoadPromise.reset();
    ForgetLoading(modal);
    // For a modal already removed, a failed load ends silently, with neither an error line nor the
    // `failed` step.
    if (TakeFromCloseQueue(modal)) return;
    NLog::LogErrorFormat("The modal scene {0} could not be loaded: {1}", modal->SceneId, error);
    if (failed) failed(modal);
}

void BaseModalManager::ForgetLoading(const std::shared_ptr<Modal>& modal)
{
    // Entries whose record no longer exists are cleared out along with the given one.
    std::erase_if(_loadingModals, [&](const std::weak_ptr<Modal>& loading) {
        auto live = loading.lock();
        return live == nullptr || live == modal;
    });
}

bool BaseModalManager::TakeFromCloseQueue(const std::shared_ptr<Modal>& modal)
{
    // Matches the record itself, not its scene id, so two modals of the same scene are kept apart.
    auto found = std::find(_closeQueue.begin(), _closeQueue.end(), modal);
    if (found == _closeQueue.end()) return false;
    _closeQueue.erase(found);
    return true;
}

void BaseModalManager::RemoveModal(const std::shared_ptr<Modal>& modal, const ModalResult& /*returnValue*/)
{
    // Queued once at most, however often it is removed. A second entry would stay behind, because
    // TakeFromCloseQueue erases just one.
    if (IsLoading(*modal) && std::find(_closeQueue.begin(), _closeQueue.end(), modal) == _closeQueue.end())
        _closeQueue.push_back(modal);
    for (const auto& root : modal->Roots)
        if (root) GameObject::Destroy(root.Get());
}

std::vector<std::shared_ptr<Modal>> BaseModalManager::LoadingModals() const
{
    std::vector<std::shared_ptr<Modal>> loading;
    // The promise is checked too, as a record can outlive its load.
    for (const auto& weak : _loadingModals)
        if (auto modal = weak.lock(); modal != nullptr && IsLoading(*modal)) loading.push_back(modal);
    return loading;
}

GameObject* BaseModalManager::ContextViewOr(GameObject* contextView) const
{
    // A context view that is being destroyed counts as missing. The result can still be null when
    // the Main context view is gone too.
    return IsUsable(contextView) ? contextView : ContextView.Get();
}

bool BaseModalManager::ContextViewExists(const Modal& modal) { return IsUsable(modal.ContextView.Get()); }

bool BaseModalManager::LiesInScene(const Modal& modal, std::int32_t sceneId)
{
    const GameObject* contextView = modal.ContextView.Get();
    return IsUsable(contextView) && contextView->GetScene() != nullptr &&
           contextView->GetScene()->BuildIndex() == sceneId;
}

void BaseModalManager::SetRootsActive(const Modal& modal, bool active)
{
    // Roots already being destroyed are left alone.
    for (const auto& root : modal.Roots)
        if (root && !root->IsDestroying()) root->SetActive(active);
}

}  // namespace vexa::game::modals
