// Keeps what the system's libraries hold on to out of LeakSanitizer's reports.
#ifdef __SANITIZE_ADDRESS__

/// The graphics driver keeps tables in its globals. If it were unloaded, they would look leaked.
extern "C" int dlclose(void*) {
    return 0;
}

/// SDL's connection to the session bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
