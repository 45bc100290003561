#pragma once

#include <QString>

namespace lumo {

// Turns a "Caption|pattern|Caption|pattern" filter into Qt's "Caption (patterns);;..." form.
// Patterns separated by ";" become blank-separated, and "*.*" lists every file, also names
// without a dot.
QString QtFileFilter(const QString& filter);

}  // namespace lumo
