// The in-app update check: asks the store whether a newer version is out and, when one is,
// starts the store's immediate (full-screen) update. One for the run.
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/World.h"
#include "platform/services/StoreUpdate.h"

class CheckAppUpdate : public tw::Component {
public:
    static tw::Ref<CheckAppUpdate> Instance;

    bool appUpdateManager = false;  // the store's update client has been created
    std::shared_ptr<tw::AppUpdateInfo> appUpdateInfoResult;
    std::optional<tw::AppUpdateOptions> appUpdateOptions;

    // Starts the check when the store's update client exists.
    void AndroidAppUpdater();

protected:
    void Awake() override;
    void Start() override;

private:
    tw::Routine CheckForUpdate();
    tw::Routine StartImmediateUpdate(std::shared_ptr<tw::AppUpdateInfo> info,
                                     tw::AppUpdateOptions options);
};
