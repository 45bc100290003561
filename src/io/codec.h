#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace lumo {

// Windows-1250, the code page of every text the program keeps and writes, from the program's own
// table (a Qt built without ICU has no such codec). The five bytes the code page leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98) stand for the control characters U+0081, U+0083, ... and come
// back as the same bytes.
QString FromWin1250(std::string_view bytes);

// A character that Windows-1250 cannot hold becomes "?". Invisible format characters (zero-width
// spaces and joiners, direction marks, variation selectors, tags, the byte order mark) and an
// unpaired high surrogate at the very end are left out, unless the text also needs a "?" or holds
// U+001A: then they become "?" as well.
std::string ToWin1250(const QString& text);

}  // namespace lumo
