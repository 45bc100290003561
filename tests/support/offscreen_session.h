#pragma once

namespace lumo {

// Qt's platform and runtime folder for a program run without a screen (tests, benchmarks), each
// unless already set: the offscreen platform, and a private folder of the given name in the
// temporary folder. Called before the application object is made.
void UseOffscreenSession(const char* runtimeFolderName);

}  // namespace lumo
