#pragma once
// Under ThreadSanitizer a process that has threads (the workers, once any
// work was shared) must not fork: the child would run on a copy of the
// sanitizer's state taken in the middle of other threads' work. The places of
// the test support that start a child process ask first; under
// ThreadSanitizer the test fails there, saying so, and no child is started.
#include <gtest/gtest.h>

namespace testing_support {

#if defined(__SANITIZE_THREAD__)
inline constexpr bool kThreadSanitizer = true;
#else
inline constexpr bool kThreadSanitizer = false;
#endif

// Whether a child process (`what`) may be started here.
inline bool childProcessAllowed(const char* what)
{
    if (!kThreadSanitizer)
        return true;
    ADD_FAILURE() << "A test run under ThreadSanitizer starts no child process (" << what
                  << "): leave it out in tests/ThreadSanitizer.cmake or move it to a suite of its own.";
    return false;
}

}  // namespace testing_support
