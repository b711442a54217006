#include "platform/services/StoreUpdate.h"

#include "platform/engine/Debug.h"
#include "platform/io/AppSettings.h"
#include "platform/services/StoreRoundTrip.h"

namespace tw {
namespace {

std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
}

void Record(const std::string& line) {
    Lines().push_back(line);
    Debug::Log("Store update: " + line);
}

}  // namespace

std::shared_ptr<AppUpdateInfo> StoreUpdate::GetAppUpdateInfo() {
    auto info = std::make_shared<AppUpdateInfo>();
    info->succeeded = true;
    const bool available = AppSettings::GetNumber("store.updateAvailable", 0) != 0;
    info->updateAvailability =
        available ? UpdateAvailability::UpdateAvailable : UpdateAvailability::UpdateNotAvailable;
    Record(available ? "info: available" : "info: not available");
    return FinishLater(info);
}

std::shared_ptr<AppUpdateRequest> StoreUpdate::StartUpdate(const AppUpdateInfo&,
                                                           const AppUpdateOptions& options) {
    auto request = std::make_shared<AppUpdateRequest>();
    request->status = AppUpdateStatus::Failed;
    Record(options.immediate ? "start immediate" : "start flexible");
    return FinishLater(request);
}

const std::vector<std::string>& StoreUpdate::Log() {
    return Lines();
}

void StoreUpdate::Reset() {
    Lines().clear();
}

}  // namespace tw
