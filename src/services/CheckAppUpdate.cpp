#include "services/CheckAppUpdate.h"

#include "platform/engine/Debug.h"

tw::Ref<CheckAppUpdate> CheckAppUpdate::Instance;

void CheckAppUpdate::Awake() {
    if (tw::KeepSingleInstance(this, Instance))
        appUpdateManager = true;
}

// The check runs once the game has started.
void CheckAppUpdate::Start() {
    AndroidAppUpdater();
}

void CheckAppUpdate::AndroidAppUpdater() {
    if (appUpdateManager)
        StartCoroutine(CheckForUpdate());
}

// The waits look at the operations through plain pointers: the locals keep them alive.
tw::Routine CheckAppUpdate::CheckForUpdate() {
    std::shared_ptr<tw::AppUpdateInfo> result = tw::StoreUpdate::GetAppUpdateInfo();
    appUpdateInfoResult = result;
    const tw::AppUpdateInfo* info = result.get();
    co_await tw::Until([info] { return info->isDone; });
    if (!info->succeeded || info->updateAvailability != tw::UpdateAvailability::UpdateAvailable)
        co_return;
    appUpdateOptions = tw::AppUpdateOptions{};
    StartCoroutine(StartImmediateUpdate(result, *appUpdateOptions));
}

tw::Routine CheckAppUpdate::StartImmediateUpdate(std::shared_ptr<tw::AppUpdateInfo> info,
                                                 tw::AppUpdateOptions options) {
    std::shared_ptr<tw::AppUpdateRequest> request = tw::StoreUpdate::StartUpdate(*info, options);
    const tw::AppUpdateRequest* started = request.get();
    co_await tw::Until([started] { return started->isDone; });
    // A successful immediate update restarts the app before this line is reached.
    tw::Debug::Log("error occured");
}
