// The phone's vibration motor. This machine has none: each request is counted, for tests and
// the state dump.
#pragma once

namespace tw {

class Vibration {
public:
    static void Vibrate();
    static int Count();
    static void Reset();
};

}  // namespace tw
