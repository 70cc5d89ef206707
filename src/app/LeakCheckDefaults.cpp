// Under the address sanitizer: the desktop libraries SDL starts (D-Bus) keep allocations the
// leak checker cannot see being freed; they are theirs, not ours. No effect in other builds.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
