#include "core/system_reason.h"

#include <locale.h>
#include <string.h>

#include <cerrno>

namespace lumetra {

std::string SystemReason(int error) {
  // The "C" locale is always there; its texts are the system's English ones.
  static const locale_t english = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (english == static_cast<locale_t>(nullptr)) return "error " + std::to_string(error);
  return ::strerror_l(error, english);
}

std::string SystemReason() { return SystemReason(errno); }

}  // namespace lumetra
