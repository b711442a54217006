#include "platform/services/Vibration.h"

namespace tw {
namespace {
int& Requests() {
    static int requests = 0;
    return requests;
}
}  // namespace

void Vibration::Vibrate() {
    ++Requests();
}

int Vibration::Count() {
    return Requests();
}

void Vibration::Reset() {
    Requests() = 0;
}

}  // namespace tw
