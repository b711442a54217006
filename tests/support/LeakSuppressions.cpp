// Leaks the leak checker reports in system libraries the window opens, not in our code: the
// desktop bus connection SDL keeps for the run.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
