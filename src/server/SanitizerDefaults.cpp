// Under ThreadSanitizer: the HTTP library comes prebuilt, without the sanitizer's
// instrumentation, so the copies and comparisons it makes on its own threads cannot be
// judged; only the server's own code is.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}
#endif
