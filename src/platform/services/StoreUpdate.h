// The store's in-app update service, standing in for the store. The setting
// "store.updateAvailable" (1 or 0) says whether the store offers a newer version. The store
// of this machine installs nothing: an update that is started ends as failed. Both operations
// finish on a later frame, and every request is recorded and logged.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tw {

enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable };
enum class AppUpdateStatus { Pending, Failed, Canceled };

struct AppUpdateInfo {
    bool isDone = false;
    bool succeeded = false;  // the request was answered
    UpdateAvailability updateAvailability = UpdateAvailability::Unknown;
};

struct AppUpdateOptions {
    bool immediate = true;  // full screen, blocking; otherwise flexible
    bool allowAssetPackDeletion = false;
};

struct AppUpdateRequest {
    bool isDone = false;
    AppUpdateStatus status = AppUpdateStatus::Pending;
};

class StoreUpdate {
public:
    static std::shared_ptr<AppUpdateInfo> GetAppUpdateInfo();
    static std::shared_ptr<AppUpdateRequest> StartUpdate(const AppUpdateInfo& info,
                                                         const AppUpdateOptions& options);

    // "info: available", "info: not available", "start immediate" lines of this run.
    static const std::vector<std::string>& Log();
    static void Reset();
};

}  // namespace tw
