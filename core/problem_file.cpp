#include "core/problem_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "core/fixed_text.h"
#include "core/phrasebook.h"
#include "core/problem_check.h"
#include "core/system_reason.h"
#include "core/tutor_state.h"
#include "core/user_record.h"
#include "core/utf8.h"
#include "core/whole_file.h"

namespace lumetra {

namespace {

// ---- One field a line ----------------------------------------------------------------------

// The six lines of a problem, in file order, with the field each one holds.
struct FieldLine {
  const char* Key;
  std::string ProblemTexts::*Text;
  ProblemField Field;
};
constexpr std::array<FieldLine, 6> kFieldLines = {{
    {"type", &ProblemTexts::ProbType, ProblemField::ProbType},
    {"situation", &ProblemTexts::Situation, ProblemField::Situation},
    {"query", &ProblemTexts::Query, ProblemField::Query},
    {"data", &ProblemTexts::Data, ProblemField::Data},
    {"given", &ProblemTexts::Given, ProblemField::Given},
    {"goal", &ProblemTexts::Goal, ProblemField::Goal},
}};
constexpr std::string_view kEnd = "end";
// The first line of a problem file of any version starts so.
constexpr std::string_view kVersionAt = "Lumetra problems, version ";
// The mark some editors (Notepad among them) put at the start of a UTF-8 file; it is not text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  return text;
}

std::string Escaped(std::string_view text) {
  std::string line;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') line += "\\\\";
    else if (c == '\n') line += "\\n";
    else if (c == '\r') line += "\\r";
    else if (c == '\t') line += "\\t";
    else if (byte < 0x20 || byte == 0x7F) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      line += hex;
    } else {
      line += c;
    }
  }
  return line;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The field text of an escaped line; none when an escape is unknown or cut short.
std::optional<std::string> Unescaped(std::string_view line) {
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\\') {
      text += line[i];
      continue;
    }
    if (++i == line.size()) return std::nullopt;
    switch (line[i]) {
      case '\\': text += '\\'; break;
      case 'n': text += '\n'; break;
      case 'r': text += '\r'; break;
      case 't': text += '\t'; break;
      case 'x': {
        const int high = i + 1 < line.size() ? HexDigit(line[i + 1]) : -1;
        const int low = i + 2 < line.size() ? HexDigit(line[i + 2]) : -1;
        if (high < 0 || low < 0) return std::nullopt;
        text += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default: return std::nullopt;
    }
  }
  return text;
}

// Whether a line is UTF-8 text without control characters (those are written escaped).
bool IsTextLine(std::string_view line) {
  char32_t code = 0;
  for (std::size_t i = 0, length = 0; i < line.size(); i += length) {
    length = DecodeUtf8(line, i, code);
    if (length == 0 || code < 0x20 || code == 0x7F) return false;
  }
  return true;
}

// ---- Reading --------------------------------------------------------------------------------

// The text's lines, ended by a line feed, a carriage return and a line feed (Windows) or a
// carriage return alone (older Macs): a field writes its own line breaks escaped, so a raw one
// always ends a line. A text ending in a line end has no empty line after it.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    const bool windows = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (windows ? 2 : 1));
  }
  return lines;
}

ProblemFileResult Failure(int line, std::string reason) {
  ProblemFileResult result;
  result.Line = line;
  result.Error = std::move(reason);
  return result;
}

// Reads the lines of a file one after another, knowing the number of the line read last.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : lines_(Lines(text)) {}

  bool AtEnd() const { return next_ >= lines_.size(); }
  std::string_view Peek() const { return lines_[next_]; }
  std::string_view Take() { return lines_[next_++]; }
  // Lines of blanks are blank lines too.
  void SkipBlankLines() {
    while (!AtEnd() && TrimView(lines_[next_]).empty()) ++next_;
  }
  // The number of the line taken last (of the next one before any).
  int LineNo() const { return static_cast<int>(next_ == 0 ? 1 : next_); }
  int NextLineNo() const { return static_cast<int>(next_ + 1); }

 private:
  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
};

// The first line, without the blanks an editor may leave at its end (a file must still start
// with the header, as a save looks for it there).
std::optional<ProblemFileResult> CheckHeader(LineReader& reader) {
  std::string_view header = reader.AtEnd() ? std::string_view() : reader.Take();
  header = header.substr(0, header.find_last_not_of(' ') + 1);
  if (header == ProblemFileHeader) return std::nullopt;
  if (header.substr(0, kVersionAt.size()) == kVersionAt && IsTextLine(header)) {
    return Failure(1, Fill(LUMETRA_TR("FileText", "The file is of version %1; this program reads version 1."),
                           {header.substr(kVersionAt.size())}));
  }
  return Failure(1, LUMETRA_TR("FileText", "This is not a problem file of this program."));
}

// One problem's six lines; the line numbers of its fields go into lineOf.
std::optional<ProblemFileResult> ReadProblem(LineReader& reader, ProblemTexts& texts,
                                             std::array<int, kFieldLines.size()>& lineOf) {
  for (std::size_t f = 0; f < kFieldLines.size(); ++f) {
    const FieldLine& field = kFieldLines[f];
    if (reader.AtEnd()) {
      return Failure(reader.NextLineNo(), LUMETRA_TR("FileText", "The file ends in the middle of a problem; it may have been cut short."));
    }
    const std::string_view line = reader.Take();
    lineOf[f] = reader.LineNo();
    if (!IsTextLine(line)) return Failure(lineOf[f], LUMETRA_TR("FileText", "The line holds characters that are not text."));
    const std::string_view key = field.Key;
    const bool keyed = line.substr(0, key.size()) == key &&
                       (line.size() == key.size() || line[key.size()] == ' ');
    if (!keyed) return Failure(lineOf[f], Fill(LUMETRA_TR("FileText", "The line should start with \"%1\"."), {key}));
    const std::optional<std::string> text =
        Unescaped(line.size() == key.size() ? std::string_view() : line.substr(key.size() + 1));
    if (!text) return Failure(lineOf[f], LUMETRA_TR("FileText", "The line holds a backslash that starts no known escape."));
    texts.*field.Text = *text;
  }
  return std::nullopt;
}

int LineOfField(const std::array<int, kFieldLines.size()>& lineOf, ProblemField field) {
  for (std::size_t f = 0; f < kFieldLines.size(); ++f) {
    if (kFieldLines[f].Field == field) return lineOf[f];
  }
  return lineOf[0];
}

// ---- Writing --------------------------------------------------------------------------------

// What failed (a text of the file messages) and why, as the system says it.
std::string SystemError(const std::string& what) { return what + ": " + SystemReason() + "."; }

// Whether a file begins with the first line of a problem file of any version.
bool StartsAsProblemFile(const std::string& path) {
  ReadOnlyFile file(path.c_str());
  std::array<char, kByteOrderMark.size() + kVersionAt.size()> start{};
  const ssize_t got = file.Opened() ? file.ReadUpTo(start.data(), start.size()) : -1;
  if (got < 0) return false;
  return WithoutByteOrderMark(std::string_view(start.data(), static_cast<std::size_t>(got))).substr(0, kVersionAt.size()) ==
         kVersionAt;
}

}  // namespace

std::string ProblemFileText(const TutorState& state) {
  std::string text(ProblemFileHeader);
  text += '\n';
  for (int n = 1; n <= state.ProblemCount && n <= ProblemBankSize; ++n) {
    const ProblemTexts texts = TextsOf(state.ProblemBank[n]);
    text += '\n';
    for (const FieldLine& field : kFieldLines) {
      text += field.Key;
      text += ' ';
      text += Escaped(texts.*field.Text);
      text += '\n';
    }
  }
  text += '\n';
  text += kEnd;
  text += '\n';
  return text;
}

ProblemFileResult ParseProblemFile(std::string_view text) {
  if (text.size() > ProblemFileLimit) return Failure(0, LUMETRA_TR("FileText", "The file is too large to be a problem file."));
  LineReader reader(WithoutByteOrderMark(text));
  if (auto failure = CheckHeader(reader)) return *failure;
  ProblemFileResult result;
  for (reader.SkipBlankLines(); !reader.AtEnd() && TrimView(reader.Peek()) != kEnd; reader.SkipBlankLines()) {
    if (result.Problems.size() == ProblemBankSize) {
      return Failure(reader.NextLineNo(),
                     Fill(LUMETRA_TR("FileText", "The file holds more than %1 problems."),
                          {std::to_string(ProblemBankSize)}));
    }
    ProblemTexts texts;
    std::array<int, kFieldLines.size()> lineOf{};
    if (auto failure = ReadProblem(reader, texts, lineOf)) return *failure;
    if (const auto fault = CheckProblem(texts)) return Failure(LineOfField(lineOf, fault->Field), fault->Reason);
    result.Problems.push_back(ToProblemRec(texts));
    result.ProblemLines.push_back(lineOf[0]);
  }
  if (reader.AtEnd()) {
    return Failure(reader.NextLineNo(), LUMETRA_TR("FileText", "The file has no last line \"end\"; it may have been cut short."));
  }
  reader.Take();
  reader.SkipBlankLines();
  if (!reader.AtEnd()) return Failure(reader.NextLineNo(), LUMETRA_TR("FileText", "The file goes on after its last line \"end\"."));
  if (result.Problems.empty()) return Failure(reader.LineNo(), LUMETRA_TR("FileText", "The file holds no problems."));
  return result;
}

ProblemFileResult ReadProblemFile(const std::string& path) {
  ReadOnlyFile file(path.c_str());
  if (!file.Opened()) return Failure(0, SystemError(LUMETRA_TR("FileText", "The file cannot be opened")));
  if (!file.IsRegular()) return Failure(0, LUMETRA_TR("FileText", "This is not a file that can be read."));
  std::string text;
  std::array<char, 65536> chunk{};
  for (;;) {
    const ssize_t done = file.ReadUpTo(chunk.data(), chunk.size());
    if (done < 0) return Failure(0, SystemError(LUMETRA_TR("FileText", "The file cannot be read")));
    text.append(chunk.data(), static_cast<std::size_t>(done));
    if (done < static_cast<ssize_t>(chunk.size())) break;
    if (text.size() > ProblemFileLimit) break;  // the parse refuses it
  }
  return ParseProblemFile(text);
}

std::optional<std::string> RefusedTarget(const TutorState& state, const std::string& path) {
  if (IsRecordFile(state, path)) {
    return LUMETRA_TR("FileText", "This is the user record file in use: it holds every student's progress, "
                                  "and a problem bank is never written over it. Nothing was written.");
  }
  const std::string target = FollowedLinks(path).string();
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) return std::nullopt;  // a new file, or the write says why
  if (S_ISDIR(info.st_mode)) return LUMETRA_TR("FileText", "This is a folder. Nothing was written.");
  if (!S_ISREG(info.st_mode)) return LUMETRA_TR("FileText", "This is not a regular file. Nothing was written.");
  if (info.st_size > 0 && !StartsAsProblemFile(target)) {
    return LUMETRA_TR("FileText", "This file is not a problem file of this program (its first line names no "
                                  "version of one), so it is not replaced. Nothing was written.");
  }
  return std::nullopt;
}

ProblemFileResult WriteProblemFile(const TutorState& state, const std::string& path) {
  if (const std::optional<std::string> refused = RefusedTarget(state, path)) return Failure(0, *refused);
  if (const std::optional<std::string> why = ReplaceFileWhole(FollowedLinks(path), ProblemFileText(state))) {
    return Failure(0, Fill(LUMETRA_TR("FileText", "The file cannot be written: %1."), {*why}));
  }
  return {};
}

void ReplaceProblemBank(TutorState& state, const std::vector<ProblemRec>& problems) {
  const int count = static_cast<int>(std::min<std::size_t>(problems.size(), ProblemBankSize));
  for (int n = 1; n <= ProblemBankSize; ++n) {
    state.ProblemBank[n] = n <= count ? problems[n - 1] : ProblemRec{};
  }
  state.ProblemCount = count;
  if (state.CurProblem > count && state.CurProblem != VariantSlot) state.CurProblem = count;
}

}  // namespace lumetra
