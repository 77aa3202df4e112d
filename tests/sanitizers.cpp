// Linked into every program that is built with the address sanitizer.

extern "C" {

/// The graphics driver keeps a few kilobytes to the end.
const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:_dri.so\n";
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
