#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumetra {

struct ProblemRec;

// A problem's situation and question may name their numbers through markers, so that a variant
// with new numbers reads true:
//   {topic}     the value of that given as the given field writes it ("{mean}" -> "50")
//   {topic%}    the same value as a percentage ("{percent-above%}" for .10 -> "10")
//   {count}     the number of scores of the data (raw scores, or the frequencies' total)
// A marker that names nothing the problem has stays as it is written; a problem file or the
// editor refuses such a text (MarkerFault), so the student never reads a brace.

// The text with every marker it carries filled from the problem.
std::string FillMarkers(std::string_view text, const ProblemRec& problem);

// A problem text as the student reads it, on the screen or on a worksheet: in the student's
// language (the built-in texts have translations; a teacher's own stay as written), its markers
// filled.
std::string ShownProblemText(std::string_view text, const ProblemRec& problem);

// Why a situation or question text cannot be shown as it stands: a brace that opens no marker
// the problem fills ("{median}", "{count%}", "{count}" without data), one left open ("{mean"),
// one inside another ("{{mean}}", "{s{sd}d}") or a closing brace that closes none. None when
// every brace belongs to a marker that the problem fills.
std::optional<std::string> MarkerFault(std::string_view text, const ProblemRec& problem);

// Whether the situation or the question carries at least one marker that the problem fills.
bool HasMarkers(const ProblemRec& problem);

// Whether the situation or the question carries a marker for this given topic.
bool MarksTopic(const ProblemRec& problem, std::string_view topic);

// The value text of a given topic as the given field writes it; empty when the topic is not given.
std::string GivenValueText(std::string_view given, std::string_view topic);

// The number of scores of a problem's data: one per raw score, or the frequencies' total.
double DataCount(const ProblemRec& problem);

}  // namespace lumetra
