#pragma once

namespace lumo::bench {

// Qt's platform and runtime folder for a benchmark without a screen, unless already set: the
// offscreen platform, and a private folder in the temporary one.
void UseOffscreenSession();

}  // namespace lumo::bench
