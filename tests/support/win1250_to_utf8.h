#pragma once

#if defined(_WIN32)
#include "support/windows_api.h"
#else
#include <iconv.h>
#endif

#include <stdexcept>
#include <string>
#include <string_view>

namespace lumo::test {

// Windows-1250 bytes as UTF-8, so that expected messages can be written as plain text. The core
// tests run without Qt, so the system's own converter does it: iconv, or Windows' code pages.
inline std::string Utf8(std::string_view win1250) {
  if (win1250.empty()) return {};
#if defined(_WIN32)
  const int size = static_cast<int>(win1250.size());
  std::wstring wide(win1250.size(), L'\0');
  const int wideSize = MultiByteToWideChar(1250, 0, win1250.data(), size, wide.data(), size);
  if (wideSize <= 0) throw std::runtime_error("not CP1250");
  std::string out(win1250.size() * 3, '\0');
  const int outSize = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideSize, out.data(),
                                          static_cast<int>(out.size()), nullptr, nullptr);
  if (outSize <= 0) throw std::runtime_error("no UTF-8");
  out.resize(static_cast<std::size_t>(outSize));
  return out;
#else
  iconv_t converter = iconv_open("UTF-8", "CP1250");
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no CP1250");
  std::string in(win1250), out(win1250.size() * 3, '\0');
  char* from = in.data();
  char* to = out.data();
  std::size_t fromLeft = in.size(), toLeft = out.size();
  const std::size_t done = iconv(converter, &from, &fromLeft, &to, &toLeft);
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1)) throw std::runtime_error("not CP1250");
  out.resize(out.size() - toLeft);
  return out;
#endif
}

}  // namespace lumo::test
