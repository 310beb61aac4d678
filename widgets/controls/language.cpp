#include "widgets/controls/language.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/phrasebook.h"
#include "core/shared_state.h"
#include "core/text.h"

namespace lumetra {

namespace {

// Where the catalogues are: an installed folder beside the program (a translator may drop a new
// catalogue there), then the ones built into the program.
QStringList CatalogueFolders() {
  if (QCoreApplication::instance() == nullptr) return {":/i18n"};
  return {QCoreApplication::applicationDirPath() + "/../share/lumetra/translations", ":/i18n"};
}

// A Lumetra catalogue's language from its file name: lumetra_core_de.qm is German.
QString CatalogueLanguage(const QString& fileName) {
  static const QRegularExpression name("^lumetra_.+_([a-z]{2,3}(_[A-Z]{2})?)\\.qm$");
  const QRegularExpressionMatch match = name.match(fileName);
  return match.hasMatch() ? match.captured(1) : QString();
}

// Every Lumetra catalogue of a language, by file name; an installed one before a built-in one.
QStringList CataloguesOf(const QString& code) {
  QStringList files;
  QStringList names;
  for (const QString& folder : CatalogueFolders()) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList({"lumetra_*.qm"}, QDir::Files, QDir::Name)) {
      if (CatalogueLanguage(file) != code || names.contains(file)) continue;
      names << file;
      files << dir.filePath(file);
    }
  }
  return files;
}

// The translators of the language loaded; replaced when another is loaded.
std::vector<std::unique_ptr<QTranslator>>& Loaded() {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

QString current = SourceLanguage;

// The phrasebook of the Qt-free layers: Qt's translators, the topics' names, the decimal sign.
class QtPhrasebook : public Phrasebook {
 public:
  std::string Translate(std::string_view context, std::string_view source) const override {
    const std::string c(context);
    const std::string s(source);
    return QCoreApplication::translate(c.c_str(), s.c_str()).toStdString();
  }
  std::string TopicName(std::string_view topic) const override { return Translate("Topic", topic); }
  std::string Number(std::string_view pointText) const override {
    return DecimalComma() ? WithDecimalComma(pointText) : std::string(pointText);
  }
};

const QtPhrasebook qtPhrasebook;

}  // namespace

QStringList AvailableLanguages() {
  QStringList codes{SourceLanguage};
  for (const QString& folder : CatalogueFolders()) {
    for (const QString& file : QDir(folder).entryList({"lumetra_*.qm"}, QDir::Files)) {
      const QString code = CatalogueLanguage(file);
      if (!code.isEmpty() && !codes.contains(code)) codes << code;
    }
  }
  std::sort(codes.begin() + 1, codes.end());
  return codes;
}

QString LanguageName(const QString& code) {
  const QString name = QLocale(code).nativeLanguageName();
  if (code == SourceLanguage || name.isEmpty()) return "English";
  return name.left(1).toUpper() + name.mid(1);
}

std::optional<QString> KnownLanguage(const QString& written, const QStringList& available) {
  QString code = written.trimmed();
  code = code.left(code.indexOf('.')).left(code.indexOf('@'));  // de_DE.UTF-8@euro -> de_DE
  code.replace('-', '_');
  if (code.isEmpty()) return std::nullopt;
  for (const QString& known : available) {
    if (code == known || code.section('_', 0, 0) == known) return known;
    if (written.trimmed().compare(LanguageName(known), Qt::CaseInsensitive) == 0) return known;
  }
  return std::nullopt;
}

QString DesktopLanguage(const std::function<QString(const char*)>& environment,
                        const QStringList& available) {
  QString messages;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    messages = environment(variable);
    if (!messages.isEmpty()) break;
  }
  // An explicit "C" locale asks for the program's own texts, whatever LANGUAGE lists.
  if (messages != "C" && messages != "POSIX") {
    for (const QString& wanted : environment("LANGUAGE").split(':', Qt::SkipEmptyParts)) {
      if (const auto code = KnownLanguage(wanted, available)) return *code;
    }
  }
  return KnownLanguage(messages, available).value_or(SourceLanguage);
}

QString StartLanguage(const std::optional<QString>& commandLine,
                      const std::optional<QString>& remembered, const QString& desktop) {
  if (commandLine) return *commandLine;
  if (remembered) return *remembered;
  return desktop;
}

bool LoadLanguage(const QString& code) {
  for (const auto& translator : Loaded()) QCoreApplication::removeTranslator(translator.get());
  Loaded().clear();
  current = SourceLanguage;
  // Qt's own formats (dates, the paper of a worksheet) follow the desktop's country, in the
  // language spoken.
  QLocale::setDefault(QLocale::system());
  UsePhrasebook(&qtPhrasebook);
  if (code == SourceLanguage) return true;
  const QStringList catalogues = CataloguesOf(code);
  if (catalogues.isEmpty()) return false;
  for (const QString& file : catalogues) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file)) return LoadLanguage(SourceLanguage) && false;
    Loaded().push_back(std::move(translator));
  }
  // Qt's own texts (the standard buttons, the file dialog); a missing catalogue leaves them
  // English.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QLocale(code), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    Loaded().push_back(std::move(qt));
  }
  for (const auto& translator : Loaded()) QCoreApplication::installTranslator(translator.get());
  current = code;
  QLocale::setDefault(QLocale(QLocale(code).language(), QLocale::system().territory()));
  return true;
}

QString CurrentLanguage() { return current; }

bool DecimalComma() { return QLocale(current).decimalPoint() == QLatin1String(","); }

QString LocalNumber(std::string_view pointText) {
  const std::string shown = DecimalComma() ? WithDecimalComma(pointText) : std::string(pointText);
  return QString::fromStdString(shown);
}

QString LocalNumbers(std::string_view text) { return QString::fromStdString(ShownNumbers(text)); }

std::string TypedNumber(const QString& typed) {
  const std::string text = typed.toStdString();
  return DecimalComma() ? WithDecimalPoint(text) : text;
}

QString ShownDate(std::string_view stored) {
  const QString text = QString::fromLatin1(stored.data(), static_cast<qsizetype>(stored.size()));
  const QDate date = QDate::fromString(text, "MM-dd-yyyy");
  if (!date.isValid() || CurrentLanguage() == SourceLanguage) return text;
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  if (!format.contains("yyyy")) format.replace("yy", "yyyy");
  return QLocale().toString(date, format);
}

QString TopicCaption(std::string_view topic) {
  const std::string identity(topic);
  return QCoreApplication::translate("Topic", identity.c_str());
}

namespace {

// The catalogues that name the topics (the tutor's, lumetra_core) of every language besides
// English, loaded once: a caption dropped from a copy of the program that speaks another
// language still names its topic.
const std::vector<std::unique_ptr<QTranslator>>& TopicNames() {
  static const std::vector<std::unique_ptr<QTranslator>> names = [] {
    std::vector<std::unique_ptr<QTranslator>> books;
    for (const QString& code : AvailableLanguages()) {
      for (const QString& file : CataloguesOf(code)) {
        if (!QFileInfo(file).fileName().startsWith("lumetra_core_")) continue;
        auto book = std::make_unique<QTranslator>();
        if (book->load(file)) books.push_back(std::move(book));
      }
    }
    return books;
  }();
  return names;
}

bool NamesTopic(const QString& caption, const std::string& topic) {
  if (caption == QString::fromStdString(topic) || caption == TopicCaption(topic)) return true;
  for (const auto& book : TopicNames()) {
    const QString name = book->translate("Topic", topic.c_str());
    if (!name.isEmpty() && caption == name) return true;
  }
  return false;
}

}  // namespace

std::string TopicOfCaption(const QString& caption) {
  const QString trimmed = caption.trimmed();
  for (const std::string_view topic : StandardTopics()) {
    if (NamesTopic(trimmed, std::string(topic))) return std::string(topic);
  }
  return caption.toStdString();
}

}  // namespace lumetra
