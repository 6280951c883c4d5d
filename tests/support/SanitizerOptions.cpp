// The sanitizers' options and suppressions of every test executable. The
// runtimes ask these hooks as the process starts, so a test executable behaves
// alike however it is started: by ctest, by hand, under a debugger, or as the
// child a test starts of its own executable. An option set in the environment
// (ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS, TSAN_OPTIONS) is read after these
// and wins. This file is an object library of its own (tests/CMakeLists.txt):
// an archive member nobody asks for by name would be left out of the link.

#define SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used)) const char*

// intercept_tls_get_addr=0: GCC 12's leak checker records a bogus dynamic TLS
// range through its __tls_get_addr hook now and then (Qt's plugins) and its
// tracer then dies at exit ("Tracer caught signal 11"); the dynamic TLS blocks
// stay reachable through the thread's own TLS, so leaks are still found.
SANITIZER_HOOK __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0:intercept_tls_get_addr=0";
}

SANITIZER_HOOK __lsan_default_options() { return "print_suppressions=0"; }

SANITIZER_HOOK __lsan_default_suppressions()
{
    return
        // Allocations that system libraries keep for the life of the process.
        "leak:libfontconfig.so\n"
        "leak:libdbus-1.so\n"
        "leak:libglib-2.0.so\n"
        "leak:libgobject-2.0.so\n"
        "leak:libgstreamer-1.0.so\n"
        // The guard (QPointer) of a widget in Qt's event delivery is never
        // destroyed when an exception out of a click handler crosses it (Qt is
        // built without exception support; testing_support::clickThrowing), so
        // the widget's guard count outlives it.
        "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n";
}

SANITIZER_HOOK __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Every report fails the test executable (the sanitizer's exit code).
// ignore_noninstrumented_modules: Qt is built without the sanitizer, so of its
// code the sanitizer sees only the allocator calls, not the locks and atomics
// that order them; the pool threads Qt draws a large window with then look like
// races on Qt's own memory. Our code stays instrumented.
SANITIZER_HOOK __tsan_default_options() { return "second_deadlock_stack=1:ignore_noninstrumented_modules=1"; }

// Only for threads Qt starts and runs in its own, uninstrumented code, whose
// locks the sanitizer cannot see; never for our own code. One line each, with
// its reason above it. None is needed now: ignore_noninstrumented_modules
// leaves what Qt's uninstrumented code does unseen.
SANITIZER_HOOK __tsan_default_suppressions() { return ""; }
