// Linked into every program that is built with the address sanitizer.

extern "C" {

/// The graphics driver keeps a few kilobytes to the end, and so does the message bus that a window on
/// X11 opens (shutting the bus down is unsafe while other libraries may still use it).
const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:_dri.so\n"
           "leak:libdbus-1.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

/// A leak can only be traced to a library that is still loaded.
int dlclose(void* /*library*/) {
    return 0;
}
}
