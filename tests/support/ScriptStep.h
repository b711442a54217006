// One line of a test's script, which must succeed.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/automation/Script.h"

// Runs `line` with `script` and fails the test (naming the line and why) when it does not
// succeed.
inline void RunStep(tw::ScriptRunner& script, const std::string& line) {
    tw::ScriptResult r = script.Execute(line);
    ASSERT_TRUE(r.ok) << line << ": " << r.message;
}
