// Linked into every sanitized program: the leaks in other people's libraries that are not to be reported.

/// Fontconfig keeps its configuration through offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

/// The list of what was suppressed would be noise on every program's stderr.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
