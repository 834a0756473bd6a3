#pragma once

#include <dlfcn.h>

/// The OpenGL driver keeps allocations for the life of the process and is unloaded before the leak checker runs,
/// which then cannot name them to suppress them. Loaded here first and never unloaded, it holds them to the end.
inline void KeepDriverLoaded() {
    for (const char* library : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
}
