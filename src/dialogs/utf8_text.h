#pragma once
// The core's texts (UTF-8, std::string and std::string_view) as Qt strings.

#include <QString>

#include <string_view>

inline QString text_of(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
