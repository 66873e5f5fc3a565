// For builds with the leak checker. The GL driver is unloaded when its context closes, and leaves a few allocations
// behind. Only code that has been unloaded shows as an unknown module: the project's own code never does.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\n";
}
