#pragma once

#include <string_view>

#include <QString>

namespace lumetra {

// The program's text (UTF-8, as the shared state holds it) for a control.
inline QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace lumetra
