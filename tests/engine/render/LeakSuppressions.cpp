// Leak checks of this test program skip one library's own memory: SDL's X11
// video start opens a D-Bus connection that only SDL_Quit closes (the app
// calls it at exit), and libdbus keeps its read buffer until then.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
