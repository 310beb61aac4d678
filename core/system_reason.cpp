#include "core/system_reason.h"

#include <locale.h>
#include <string.h>

#include <array>
#include <cerrno>

#include "core/phrasebook.h"

namespace lumetra {

namespace {

// The system's texts of the failures a file of the program meets, as the "C" locale writes them,
// for the catalogues ("SystemText"); any other reason is given as the system writes it.
[[maybe_unused]] constexpr std::array kCommonReasons = {
    LUMETRA_TR_NOOP("SystemText", "No such file or directory"),
    LUMETRA_TR_NOOP("SystemText", "Permission denied"),
    LUMETRA_TR_NOOP("SystemText", "Operation not permitted"),
    LUMETRA_TR_NOOP("SystemText", "No space left on device"),
    LUMETRA_TR_NOOP("SystemText", "Disk quota exceeded"),
    LUMETRA_TR_NOOP("SystemText", "File too large"),
    LUMETRA_TR_NOOP("SystemText", "Is a directory"),
    LUMETRA_TR_NOOP("SystemText", "Not a directory"),
    LUMETRA_TR_NOOP("SystemText", "Read-only file system"),
    LUMETRA_TR_NOOP("SystemText", "Input/output error"),
    LUMETRA_TR_NOOP("SystemText", "File exists"),
    LUMETRA_TR_NOOP("SystemText", "File name too long"),
    LUMETRA_TR_NOOP("SystemText", "Too many levels of symbolic links"),
    LUMETRA_TR_NOOP("SystemText", "Too many open files"),
    LUMETRA_TR_NOOP("SystemText", "Resource temporarily unavailable"),
    LUMETRA_TR_NOOP("SystemText", "No such device or address"),
    LUMETRA_TR_NOOP("SystemText", "Device or resource busy"),
    LUMETRA_TR_NOOP("SystemText", "Text file busy"),
};

}  // namespace

std::string SystemReason(int error) {
  // The "C" locale is always there; its texts are the system's English ones.
  static const locale_t english = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (english == static_cast<locale_t>(nullptr)) return "error " + std::to_string(error);
  return Translated("SystemText", ::strerror_l(error, english));
}

std::string SystemReason() { return SystemReason(errno); }

}  // namespace lumetra
