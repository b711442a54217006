// The read load of the scale-out benchmark as a process of its own, started by the benchmark
// once for each server it drives: every server's clients then get a share of the machine of
// their own, as players' devices would, rather than all of them sharing the benchmark's.
#pragma once

namespace bench {

// tarnwick_bench --read-load PORT CONNECTIONS SECONDS BYTES: reads the user list from PORT on
// CONNECTIONS kept-alive connections for SECONDS, each answer of BYTES, and prints the answers
// per second and the processor seconds used per second: "<rps> <cpu>", or "0 0" on a failure.
constexpr const char* kReadLoadFlag = "--read-load";
int RunReadLoad(int argc, char** argv);

}  // namespace bench
