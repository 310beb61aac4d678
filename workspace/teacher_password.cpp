#include "workspace/teacher_password.h"

#include <sodium.h>

#include <memory>
#include <utility>

#include <QSettings>
#include <QString>

#include "core/fixed_text.h"

namespace lumetra {

namespace {

constexpr const char* SettingKey = "TeacherPassword";

// The hash of the shipped default password (Argon2id, interactive cost).
constexpr const char* DefaultHash =
    "$argon2id$v=19$m=65536,t=2,p=1$"
    "36HJEnt2JJUQCnl+MXGaTg$qCWQKOcizpkahnq4eIWgrYemcQOeQP7hzTJep5dRMmI";

std::unique_ptr<QSettings> ProgramSettings() {
  return std::make_unique<QSettings>(QSettings::defaultFormat(), QSettings::UserScope, "Lumetra",
                                     "Lumetra");
}

bool SodiumReady() { return sodium_init() >= 0; }

// A copy of a secret that is wiped when it goes.
class Secret {
 public:
  explicit Secret(std::string text) : text_(std::move(text)) {}
  ~Secret() { sodium_memzero(text_.data(), text_.size()); }
  Secret(const Secret&) = delete;
  Secret& operator=(const Secret&) = delete;
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace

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

std::string TeacherPasswordHash() {
  const QVariant stored = ProgramSettings()->value(SettingKey);
  if (!stored.isValid()) return DefaultHash;
  return stored.toString().toStdString();
}

bool StoreTeacherPasswordHash(const std::string& hash) {
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  settings->setValue(SettingKey, QString::fromStdString(hash));
  settings->sync();
  return settings->status() == QSettings::NoError;
}

bool IsTeacherPassword(std::string_view typed) {
  if (!SodiumReady()) return false;
  const std::string hash = TeacherPasswordHash();
  // A damaged setting longer than any hash matches nothing.
  if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  const Secret password(Trim(typed));
  const std::string& text = password.Text();
  return crypto_pwhash_str_verify(hash.c_str(), text.data(), text.size()) == 0;
}

}  // namespace lumetra
