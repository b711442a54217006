// The first interpretation of the content document in a process, measured in a process of its
// own: the benchmark program run with this flag interprets once and prints the microseconds.
#pragma once

#define BENCH_FIRST_INTERPRETATION_FLAG "--first-content-interpretation"

namespace bench {

double FirstInterpretationMicros();

}  // namespace bench
