#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The words of core/ and tutor/ in the language the user reads.
//
// Every text these layers show is written in English in the code and marked with one of the two
// macros below, so that lupdate collects it into the catalogues (translations/), the context
// naming the kind of text. The marked text goes through the phrasebook that the program installed:
// the window layer's asks Qt's translators. Without one (tests, tools) the English text stands, so
// English runs show exactly the texts written here.
//
// Parts filled in at run time are %1 to %9 of the source text (Fill), so that a translation may put
// them where its language needs them; a topic is filled in under its shown name (ShownTopic), a
// number in the language's form (ShownNumber). What the tutor compares and what files hold stay
// the English identities and point numbers.

// The text in the user's language, now.
#define LUMETRA_TR(context, source) ::lumetra::Translated(context, source)
// Only marks the text (a table row, a constant); Translated(context, text) translates it later.
#define LUMETRA_TR_NOOP(context, source) source
// A text with parts: Fill(LUMETRA_TR("FeedbackText", "The goal, %1, should be added on."), {name}).

namespace lumetra {

class Phrasebook {
 public:
  virtual ~Phrasebook() = default;
  // The source text in the user's language; the source text itself when none is known.
  virtual std::string Translate(std::string_view context, std::string_view source) const = 0;
  // The name a topic is shown under, from its identity ("mean").
  virtual std::string TopicName(std::string_view topic) const = 0;
  // A number text written with a point (" .5", "-1.96", "80") in the language's form.
  virtual std::string Number(std::string_view pointText) const = 0;
};

// Installs the phrasebook every later text goes through; nullptr puts English back. The caller
// keeps it alive while installed.
void UsePhrasebook(const Phrasebook* book);
const Phrasebook& CurrentPhrasebook();

std::string Translated(std::string_view context, std::string_view source);
std::string ShownTopic(std::string_view topic);
std::string ShownNumber(std::string_view pointText);
// Every number of a text in the language's form ("1.8 9 2.0 22"), the rest as it stands.
std::string ShownNumbers(std::string_view text);

// The pattern with %1 to %9 replaced by the parts, in one pass (a part that holds "%2" stays so).
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> parts);

}  // namespace lumetra
