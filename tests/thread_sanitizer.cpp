// Linked into the program of the threaded tests, which is built with the thread sanitizer.

extern "C" {

/// SDL keeps one shared description of each pixel format, and guards the list with a lock of its own, which
/// the sanitizer can't see in a library that it didn't build: so two pictures decoded at once would seem to
/// race on it.
const char* __tsan_default_suppressions() {
    return "race:libSDL2-2.0.so\n";
}
}
