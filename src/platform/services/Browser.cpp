#include "platform/services/Browser.h"

#include "platform/engine/Debug.h"

namespace tw {
namespace {

std::vector<std::string>& Log() {
    static std::vector<std::string> opened;
    return opened;
}

}  // namespace

void Browser::Open(const std::string& url) {
    Debug::Log("Open address: " + url);
    Log().push_back(url);
}

const std::vector<std::string>& Browser::Opened() {
    return Log();
}
void Browser::Reset() {
    Log().clear();
}

}  // namespace tw
