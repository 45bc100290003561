#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace lumo {

// The whole content of a file. Throws LumoError "Cannot open file "<full path>". <reason>".
std::string ReadWholeFile(const QString& path);

// Replaces the file's content with the bytes, or leaves the old file intact: the bytes go to a
// temporary file that replaces the target only once all of it is written. Throws LumoError
// "Cannot create file "<full path>". <reason>", or "Stream write error" on a short write.
void WriteFileAtomically(const QString& path, std::string_view bytes);

}  // namespace lumo
