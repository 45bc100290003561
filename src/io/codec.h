#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace lumo {

// Windows-1250, the code page of every text the program keeps and writes.
QString FromWin1250(std::string_view bytes);
// A character that Windows-1250 cannot hold becomes "?".
std::string ToWin1250(const QString& text);

}  // namespace lumo
