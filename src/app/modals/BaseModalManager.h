#pragma once

#include "app/contexts/ISceneLoader.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ModalRecords.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::modals
{

// Shared part of the dialog, overlay and popup managers: loading a modal's scene under a context view, and
// removing a modal, also while its scene still loads.
class BaseModalManager : public vexa::platform::Injectable
{
public:
    // Loads still running end without reaching a manager that is gone.
    ~BaseModalManager() override;

    // The root object of the Main context (scene 0): modals without a usable context view go under it.
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};
    vexa::platform::Inject<contexts::ISceneLoader> SceneLoader{this};

protected:
    using LoadedStep = std::function<void(const std::shared_ptr<Modal>& modal)>;
    using FailedStep = std::function<void(const std::shared_ptr<Modal>& modal)>;

    // Loads the modal's scene under its context view. When the scene has loaded, the roots are stored and
    // `loaded` runs, unless the modal was removed meanwhile: then its roots are destroyed and nothing else
    // happens. A scene that cannot be loaded, or one that loads without any root, is not shown: one error
    // line, then `failed` runs instead, for a modal that was not removed meanwhile. A manager's `failed`
    // ends the modal as closed, so that nothing waits on it.
    void LoadScene(const std::shared_ptr<Modal>& modal, LoadedStep loaded, FailedStep failed);

    // Destroys the modal's roots, or marks it to be destroyed when its scene has loaded.
    virtual void RemoveModal(const std::shared_ptr<Modal>& modal, const ModalResult& returnValue);

    static bool IsLoading(const Modal& modal) { return modal.LoadPromise != nullptr; }
    // The given context view when it is usable, else the Main context view.
    vexa::platform::GameObject* ContextViewOr(vexa::platform::GameObject* contextView) const;
    // True when the modal's context view still exists and lies in the scene of `sceneId`.
    static bool LiesInScene(const Modal& modal, std::int32_t sceneId);
    static bool ContextViewExists(const Modal& modal);
    static void SetRootsActive(const Modal& modal, bool active);
    // The modals whose scenes still load, removed ones included, in the order their loads were asked for
    // (which is the order their scenes come up in).
    std::vector<std::shared_ptr<Modal>> LoadingModals() const;

    // Modals removed while their scene was still loading, in the order they were removed.
    std::vector<std::shared_ptr<Modal>> _closeQueue;

private:
    // A loading record and its promise's callbacks hold each other until the load ends.
    std::vector<std::weak_ptr<Modal>> _loadingModals;

    void OnLoaded(const std::shared_ptr<Modal>& modal, const ModalRoots& roots, const LoadedStep& loaded,
                  const FailedStep& failed);
    void OnLoadFailed(const std::shared_ptr<Modal>& modal, const std::string& error,
                      const FailedStep& failed);
    bool TakeFromCloseQueue(const std::shared_ptr<Modal>& modal);
    void ForgetLoading(const std::shared_ptr<Modal>& modal);
};

}  // namespace vexa::game::modals
