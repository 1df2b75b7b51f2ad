// The sanitizer settings every program of a sanitizer build starts with, so `ctest`,
// a fuzz run or a hand-run bowling-sim behave alike without environment variables.
// Options given in ASAN_OPTIONS / UBSAN_OPTIONS / LSAN_OPTIONS still win.

extern "C" {

// The stack of each UBSan finding, and a non-zero exit for every finding.
const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Only leaks inside third-party libraries are suppressed; the file says why for each.
const char* __lsan_default_options() { return "suppressions=" BOWLING_SANITIZER_SUPPRESSIONS; }

// Libraries stay loaded until the process ends. SDL unloads the GL library (and with it
// Mesa's driver) before LeakSanitizer looks at the heap; a leak inside an unloaded
// library has no name left to suppress it by, and would fail every window test.
int dlclose(void*) { return 0; }
}
