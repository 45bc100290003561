#pragma once

// windows.h without its min and max macros and its rarely used parts; for the test helpers that
// ask Windows itself.
#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif
