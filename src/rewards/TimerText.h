// How a reward countdown writes the time left: "1d 4h ", "3h 59m ", "1m 0s ", "59s".
#pragma once

#include <string>

#include "platform/time/TimeSpan.h"

std::string CountdownText(tw::TimeSpan remaining);
