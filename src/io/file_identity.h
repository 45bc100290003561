#pragma once

#include <QString>

namespace lumo {

// Whether two names lead to one existing file: a symbolic or a hard link to it, or another
// spelling of its path ("./x"), is the same file. False when either leads to no file.
bool SameFile(const QString& a, const QString& b);

// Whether standard input reads from the existing file the name leads to (as after "< name").
bool StandardInputIsFile(const QString& path);

}  // namespace lumo
