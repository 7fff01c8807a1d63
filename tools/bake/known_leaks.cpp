/// Read by the leak sanitizer. Fontconfig, which librsvg starts, keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
