/*
 * Decides which teacher password hash is in force, checks typed passwords against it, and makes
 * and stores new hashes. TeacherPasswordInForce reads the setting on each call, falls back to the
 * built-in hash when none is stored, and marks a stored hash it will not check as damaged.
 * CheckTeacherPassword stops at that mark before any hashing, and DamagedPasswordMessage turns the
 * same result into advice that depends on where the setting came from.
 */
#include "workspace/teacher_password.h"

#include <sodium.h>

#include <charconv>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include "core/fixed_text.h"
#include "widgets/settings/program_settings.h"

namespace lumetra {

namespace {

constexpr const char* SettingKey = "TeacherPassword";

// The hash of the shipped default password (Argon2id, interactive cost).
constexpr const char* DefaultHash =
    "$argon2id$v=19$m=65536,t=2,p=1$"
    "36HJEnt2JJUQCnl+MXGaTg$qCWQKOcizpkahnq4eIWgrYemcQOeQP7hzTJep5dRMmI";

// Reads the number at the front of text and the separator after it.
bool TakeNumber(std::string_view& text, std::string_view key, char separator,
                unsigned long long& number) {
  // With key "m=" and separator ',', "m=65536,t=2" gives 65536 and leaves "t=2". A failure may
  // leave text already shortened, so callers give up at the first one.
  if (text.substr(0, key.size()) != key) return false;
  text.remove_prefix(key.size());
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end test must come before *end is read, because a string_view has no terminator to stop
  // at. A number too large for the type arrives here as an error.
  if (error != std::errc() || end == text.data() + text.size() || *end != separator) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
  return true;
}

// The costs an Argon2 hash string names: "$argon2id$v=19$m=65536,t=2,p=1$<salt>$<hash>".
struct HashCosts {
  unsigned long long MemoryKiB = 0;
  unsigned long long Passes = 0;
  unsigned long long Lanes = 0;
};

std::optional<HashCosts> CostsOf(std::string_view hash) {
  // The closing '$' is part of each prefix, so "$argon2i$" does not match an argon2id hash.
  for (const std::string_view kind : {"$argon2id$", "$argon2i$"}) {
    if (hash.substr(0, kind.size()) == kind) {
      hash.remove_prefix(kind.size());
      unsigned long long version = 0;
      HashCosts costs;
      // The version may be absent, but one that is present must be well formed; its value is not
      // used. DefaultHash yields 65536 KiB, 2 passes and 1 lane.
      if (hash.substr(0, 2) == "v=" && !TakeNumber(hash, "v=", '$', version)) return std::nullopt;
      if (!TakeNumber(hash, "m=", ',', costs.MemoryKiB) ||
          !TakeNumber(hash, "t=", ',', costs.Passes) || !TakeNumber(hash, "p=", '$', costs.Lanes)) {
        return std::nullopt;
      }
      return costs;
    }
  }
  return std::nullopt;
}

// The pattern with its "%1" replaced by the file name.
std::string FillFileName(std::string pattern, const std::string& file) {
  // Only the first "%1" is replaced, so a "%1" within the file name itself stays as it is.
  if (const std::size_t at = pattern.find("%1"); at != std::string::npos) pattern.replace(at, 2, file);
  return pattern;
}

// sodium_init returns 1 when the library is already set up, so repeated calls count as ready; only
// a negative result is failure.
bool SodiumReady() { return sodium_init() >= 0; }

// A copy of a secret that is wiped when it goes.
class Secret {
 public:
  explicit Secret(std::string text) : text_(std::move(text)) {}
  // sodium_memzero is used because a compiler may drop a plain memset on memory about to be freed.
  ~Secret() { sodium_memzero(text_.data(), text_.size()); }
  Secret(const Secret&) = delete;
  Secret& operator=(const Secret&) = delete;
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace

// Returns an empty string on failure, which callers must test for. The password is hashed as
// given, while CheckTeacherPassword trims what is typed, so blanks around it have to be removed
// before this call.
std::string HashTeacherPassword(std::string_view password, HashCost cost) {
  if (!SodiumReady()) return {};
  const bool smallest = cost == HashCost::Smallest;
  const unsigned long long opsLimit =
      smallest ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const std::size_t memLimit =
      smallest ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  char hash[crypto_pwhash_STRBYTES] = {};
  if (crypto_pwhash_str(hash, password.data(), password.size(), opsLimit, memLimit) != 0) return {};
  return hash;
}

bool IsCheckableHash(std::string_view hash) {
  // crypto_pwhash_STRBYTES counts the terminating null, so the text itself must be shorter.
  if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  const std::optional<HashCosts> costs = CostsOf(hash);
  // Four times the costs of the hashes this program writes is the most it checks.
  constexpr unsigned long long kMostPasses = 4 * crypto_pwhash_OPSLIMIT_INTERACTIVE;
  // The library's limit is in bytes and the hash string names KiB, hence the division: 4 * 65536 =
  // 262144 KiB at most. Without a ceiling, a stored hash could make every sign-in take as much
  // memory and time as it names.
  constexpr unsigned long long kMostMemoryKiB = 4 * (crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024);
  return costs && costs->Passes <= kMostPasses && costs->MemoryKiB <= kMostMemoryKiB &&
         costs->Lanes == 1;
}

TeacherPasswordSetting TeacherPasswordInForce() {
  using Origin = TeacherPasswordSetting::Origin;
  const ProgramSettings::Setting stored = ProgramSettings::Find(SettingKey);
  if (!stored.From) return {Origin::Default, {}, DefaultHash, false};
  Origin from = Origin::User;
  if (*stored.From == SettingsScope::System) {
    from = ProgramSettings::FromFixedSystemFile(stored) ? Origin::System : Origin::Added;
  }
  // An unreadable file that would decide leaves no hash: nobody signs in as teacher.
  std::string hash = stored.Value.toString().toStdString();
  // Tested before the move in the next statement empties hash. An empty stored value counts as
  // damaged and does not fall back to the default.
  const bool damaged = !IsCheckableHash(hash);
  return {from, QFile::encodeName(stored.File).toStdString(), std::move(hash), damaged};
}

std::string TeacherPasswordHash() { return TeacherPasswordInForce().Hash; }

bool StoreTeacherPasswordHash(const std::string& hash, SettingsScope scope) {
  return ProgramSettings::Store(SettingKey, QString::fromStdString(hash), scope);
}

PasswordCheck CheckTeacherPassword(std::string_view typed) {
  const TeacherPasswordSetting setting = TeacherPasswordInForce();
  // Damage is reported apart from a wrong password, so the caller can explain that no typed text
  // will do.
  if (setting.Damaged) return PasswordCheck::Damaged;
  // If the library cannot start, nothing can be verified, and the answer is a refusal.
  if (!SodiumReady()) return PasswordCheck::Wrong;
  const Secret password(Trim(typed));
  const std::string& text = password.Text();
  return crypto_pwhash_str_verify(setting.Hash.c_str(), text.data(), text.size()) == 0
             ? PasswordCheck::Right
             : PasswordCheck::Wrong;
}

bool IsTeacherPassword(std::string_view typed) {
  return CheckTeacherPassword(typed) == PasswordCheck::Right;
}

std::string DamagedPasswordMessage(const TeacherPasswordSetting& setting) {
  // The context given here must equal the one in the QT_TRANSLATE_NOOP marks below, or the
  // translation is not found and the English text is returned.
  const auto text = [](const char* source) { return QCoreApplication::translate("TeacherPasswordSetting", source); };
  if (setting.From == TeacherPasswordSetting::Origin::System) {
    return text(QT_TRANSLATE_NOOP("TeacherPasswordSetting",
                                  "The teacher password set for this computer is damaged, so no one can sign in as a "
                                  "teacher. The administrator sets it again with: lumetra --set-teacher-password "
                                  "--system"))
        .toStdString();
  }
  if (setting.From == TeacherPasswordSetting::Origin::Added) {
    // The file's name goes in as its bytes, whatever they are.
    return FillFileName(text(QT_TRANSLATE_NOOP("TeacherPasswordSetting",
                                  "The teacher password set in %1 (a folder that XDG_CONFIG_DIRS adds) is damaged, so "
                                  "no one can sign in as a teacher. Mend that file, or start without that folder in "
                                  "XDG_CONFIG_DIRS."))
                            .toStdString(),
                        setting.File);
  }
  return text(QT_TRANSLATE_NOOP("TeacherPasswordSetting",
                                "The teacher password setting is damaged, so no one can sign in as a teacher. Set it "
                                "again with: lumetra --set-teacher-password"))
      .toStdString();
}

}  // namespace lumetra
