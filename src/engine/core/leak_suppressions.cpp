// For builds with the leak checker, which reads this list once for the whole process.
//
// Fontconfig keeps what it parsed of its configuration until the process ends. The GL driver is unloaded when its
// context closes and leaves a few allocations behind; only unloaded code shows as an unknown module, and the
// project's own code never does.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PARAPET_CHECKS_LEAKS
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PARAPET_CHECKS_LEAKS
#endif

#ifdef PARAPET_CHECKS_LEAKS
// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizer runtime looks this name up.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:<unknown module>\n";
}
// NOLINTEND(bugprone-reserved-identifier)
#endif
