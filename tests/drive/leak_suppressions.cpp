// The GL driver behind SDL's offscreen renderer and fontconfig keep allocations the program cannot free;
// the leak checker is told to overlook them so that it reports the project's own leaks.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n"
           "leak:libEGL\n"
           "leak:libGL\n"
           "leak:libglapi\n"
           "leak:swrast_dri\n"
           "leak:libLLVM\n"
           "leak:libdbus\n"
           "leak:libfontconfig\n";
}
