// Leak checking of this test program skips what D-Bus keeps for the process: SDL's video
// start-up opens it, and libdbus frees its connection cache only at exit, after the check.
// Nothing of ours is suppressed; every other leak still fails the test.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
