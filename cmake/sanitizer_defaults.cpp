// Linked into every program of a sanitizer build, so that a test run by hand
// behaves as under ctest. Options set in the environment still come after these.

#if !defined(BYTESNIP_LSAN_SUPPRESSIONS) || !defined(BYTESNIP_ASAN_SUPPRESSIONS)
#error "BYTESNIP_LSAN_SUPPRESSIONS and BYTESNIP_ASAN_SUPPRESSIONS must name the suppressions files"
#endif

#define BYTESNIP_NO_SANITIZE __attribute__((no_sanitize("address", "undefined"), used, visibility("default")))

extern "C" {

BYTESNIP_NO_SANITIZE const char* __asan_default_options()
{
    // The suppressions let the real program start on an X server (xcb), not
    // only on the offscreen platform: see the file for why.
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:"
           "strict_string_checks=1:halt_on_error=1:suppressions=" BYTESNIP_ASAN_SUPPRESSIONS;
}

BYTESNIP_NO_SANITIZE const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

BYTESNIP_NO_SANITIZE const char* __lsan_default_options()
{
    return "suppressions=" BYTESNIP_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

}  // extern "C"
