// Sanitizer settings of every program of the sanitizer build (tests, demo, examples, gallery).
//
// They live in the binaries rather than in environment variables so that every way of running a
// test (ctest, test discovery, a binary started by hand or under a debugger) reports the same.

extern "C" {

// The first report of any kind ends the test with a failure.
const char* __asan_default_options()
{
    return "detect_leaks=1:check_initialization_order=1:strict_init_order=1";
}

// Reports from inside the toolkit's system libraries, each for the reason given; like the leak
// suppressions below, nothing of this widget set's own code may appear here.
const char* __asan_default_suppressions()
{
    return
        // wx 3.2's reader of XPM files (a bitmap file that an XRC resource names) calls strncpy
        // with overlapping parts of the buffer it read the file into: the toolkit's own fault,
        // met whenever an XPM file is loaded, and outside anything a caller passes in.
        "interceptor_via_fun:wxXPMDecoder::ReadFile\n";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Only allocations that the toolkit's system libraries make for themselves and keep until the
// process ends are suppressed, each for the reason given. Nothing of this widget set's own code
// may appear here: a leak of ours must fail the run.
const char* __lsan_default_suppressions()
{
    return
        // fontconfig builds its font sets and pattern caches once per process and never frees
        // them; pango and GTK reach it whenever a font is measured or a label is laid out.
        "leak:libfontconfig.so\n";
}

}  // extern "C"
