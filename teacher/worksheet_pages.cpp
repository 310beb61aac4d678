#include "teacher/worksheet_pages.h"

#include <algorithm>
#include <cstdint>
#include <langinfo.h>
#include <locale.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include "tutor/worksheet.h"
#include "widgets/controls/language.h"
#include "widgets/controls/qt_text.h"

namespace lumetra {

namespace {

// The words of the pages, in the user's language.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(WorksheetPages)
};

// ---- Type and measures ----

constexpr double kTitlePoints = 16;
constexpr double kHeadPoints = 11.5;
constexpr double kTextPoints = 10.5;
constexpr double kSmallPoints = 8.5;

constexpr double kWorkRoomMm = 52;  // the box a student works a problem in
constexpr double kDataColumnMm = 26;

QFont Type(double points, bool bold = false) {
  QFont font = QGuiApplication::font();
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(false);
  return font;
}

QString Joined(const std::vector<KeyValue>& values) {
  QStringList parts;
  for (const KeyValue& value : values) parts << TopicCaption(value.Topic) + " " + LocalNumber(value.Value);
  return parts.join(", ");
}

// ---- The flow of the pages ----

// Lays the worksheet out page by page. Without a painter it only measures, to count the pages;
// with one it draws them, each page's number out of the count.
class PageFlow {
 public:
  PageFlow(QPagedPaintDevice& device, QPainter* painter, int pageCount)
      : device_(device), painter_(painter), pageCount_(pageCount) {
    const QRect paper = device.pageLayout().paintRectPixels(device.logicalDpiY());
    width_ = paper.width();
    bottom_ = paper.height() - Mm(10);  // the page's foot line lies below
    if (painter_ != nullptr) painter_->setPen(QPen(Qt::black, Mm(0.2)));  // lines that print at any resolution
  }

  int Pages() const { return page_; }

  void Sheets(const WorksheetPlan& plan) {
    for (const StudentSheet& sheet : plan.Sheets) {
      StartPage(Text(plan.Title), Text(sheet.Name));
      SheetHead(plan, sheet);
      for (std::size_t i = 0; i < sheet.Problems.size(); ++i) Problem(static_cast<int>(i) + 1, sheet.Problems[i]);
    }
  }

  void Key(const WorksheetPlan& plan) {
    for (const StudentSheet& sheet : plan.Sheets) {
      StartPage(PageText::tr("Key: %1").arg(Text(plan.Title)), Text(sheet.Name));
      Paragraph(PageText::tr("Key: %1").arg(Text(plan.Title)), Type(kTitlePoints, true));
      Paragraph(PageText::tr("%1    Seed %2    %3").arg(Text(sheet.Name), QString::number(plan.Seed), Text(plan.Date)),
                Type(kTextPoints));
      Rule();
      for (std::size_t i = 0; i < sheet.Problems.size(); ++i) KeyProblem(static_cast<int>(i) + 1, sheet.Problems[i]);
    }
  }

 private:
  QPagedPaintDevice& device_;
  QPainter* painter_;
  int pageCount_;
  int page_ = 0;
  double width_ = 0;
  double bottom_ = 0;
  double y_ = 0;
  QString title_;
  QString whose_;

  double Mm(double mm) const { return mm / 25.4 * device_.logicalDpiY(); }

  void StartPage(const QString& title, const QString& whose) {
    if (page_ > 0 && painter_ != nullptr) device_.newPage();
    ++page_;
    y_ = 0;
    title_ = title;
    whose_ = whose;
    Foot();
  }

  // Whatever does not fit the rest of the page goes on to the next, under the same foot.
  void NewPageIfShort(double height) {
    if (y_ > 0 && y_ + height > bottom_) StartPage(title_, whose_);
  }

  void Foot() {
    if (painter_ == nullptr) return;
    painter_->setFont(Type(kSmallPoints));
    const QRectF foot(0, bottom_ + Mm(4), width_, Mm(6));
    const QString number = PageText::tr("Page %1 of %2").arg(page_).arg(pageCount_);
    painter_->drawText(foot, Qt::AlignRight | Qt::AlignVCenter, number);
    const QFontMetricsF metrics(painter_->font(), &device_);
    const double room = width_ - metrics.horizontalAdvance(number) - Mm(6);
    painter_->drawText(foot, Qt::AlignLeft | Qt::AlignVCenter,
                       metrics.elidedText(title_ + "    " + whose_, Qt::ElideRight, room));
  }

  // A paragraph wrapped to the width (at word boundaries, a word longer than the line anywhere),
  // drawn at the flow's place; its height.
  double Layout(QTextLayout& layout, double width) const {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      line.setPosition(QPointF(0, height));
      height += line.height();
    }
    layout.endLayout();
    return height;
  }

  double TextHeight(const QString& text, const QFont& font, double width) const {
    QTextLayout layout(text, font, &device_);
    return Layout(layout, width);
  }

  void TextAt(const QString& text, const QFont& font, QPointF at, double width) const {
    if (painter_ == nullptr) return;
    QTextLayout layout(text, font, &device_);
    Layout(layout, width);
    layout.draw(painter_, at);
  }

  void Paragraph(const QString& text, const QFont& font, double after = 1.5) {
    const double height = TextHeight(text, font, width_);
    NewPageIfShort(height);
    TextAt(text, font, QPointF(0, y_), width_);
    y_ += height + Mm(after);
  }

  void Rule() {
    if (painter_ != nullptr) painter_->drawLine(QPointF(0, y_), QPointF(width_, y_));
    y_ += Mm(4);
  }

  // The title, the name, then the date beside the line for the mark.
  void SheetHead(const WorksheetPlan& plan, const StudentSheet& sheet) {
    Paragraph(Text(plan.Title), Type(kTitlePoints, true), 3);
    const QFont font = Type(kTextPoints);
    Paragraph(PageText::tr("Name: %1").arg(Text(sheet.Name)), font, 2);
    const double half = width_ / 2;
    const QString date = PageText::tr("Date: %1").arg(Text(plan.Date));
    const double height = TextHeight(date, font, half - Mm(4));
    TextAt(date, font, QPointF(0, y_), half - Mm(4));
    TextAt(PageText::tr("Mark:"), font, QPointF(half, y_), half);
    if (painter_ != nullptr) {
      const double line = y_ + QFontMetricsF(font, &device_).ascent() + Mm(0.8);
      painter_->drawLine(QPointF(half + Mm(12), line), QPointF(width_, line));
    }
    y_ += height + Mm(2);
    Rule();
  }

  // The data as the situation window shows it: the raw scores as one text, pairs as a column of
  // scores beside a column of frequencies.
  double DataHeight(const SheetProblem& problem) const {
    if (!problem.Scores.empty()) return TextHeight(PageText::tr("Scores: %1").arg(Text(problem.Scores)), Type(kTextPoints), width_) + Mm(2);
    if (problem.Pairs.empty()) return 0;
    const double row = QFontMetricsF(Type(kTextPoints), &device_).height() * 1.15;
    return row * static_cast<double>(problem.Pairs.size() + 1);
  }

  double PairsWidth(const SheetProblem& problem) const { return problem.Pairs.empty() ? 0 : Mm(2 * kDataColumnMm + 6); }

  void Data(const SheetProblem& problem, double top) {
    const QFont font = Type(kTextPoints);
    if (!problem.Scores.empty()) {
      TextAt(PageText::tr("Scores: %1").arg(Text(problem.Scores)), font, QPointF(0, top), width_);
      return;
    }
    if (problem.Pairs.empty()) return;
    const double row = QFontMetricsF(font, &device_).height() * 1.15;
    const QFont head = Type(kTextPoints, true);
    TextAt(PageText::tr("Scores"), head, QPointF(0, top), Mm(kDataColumnMm));
    TextAt(PageText::tr("Freq"), head, QPointF(Mm(kDataColumnMm), top), Mm(kDataColumnMm));
    for (std::size_t i = 0; i < problem.Pairs.size(); ++i) {
      const double at = top + row * static_cast<double>(i + 1);
      TextAt(Text(problem.Pairs[i].first), font, QPointF(0, at), Mm(kDataColumnMm));
      TextAt(Text(problem.Pairs[i].second), font, QPointF(Mm(kDataColumnMm), at), Mm(kDataColumnMm));
    }
    if (painter_ != nullptr) {
      const double under = top + row;
      painter_->drawLine(QPointF(0, under), QPointF(Mm(2 * kDataColumnMm - 4), under));
    }
  }

  // One problem: its heading, situation, question, data, then the room to work and the answer
  // line. A problem that does not fit the rest of the page starts the next one.
  void Problem(int index, const SheetProblem& problem) {
    const QFont head = Type(kHeadPoints, true);
    const QFont text = Type(kTextPoints);
    const QString heading = PageText::tr("Problem %1").arg(index);
    const QString situation = Text(problem.Situation);
    const QString question = Text(problem.Question);
    const double gap = Mm(1.5);
    const double textHeight = TextHeight(heading, head, width_) + gap +
                              (situation.isEmpty() ? 0 : TextHeight(situation, text, width_) + gap) +
                              TextHeight(question, Type(kTextPoints, true), width_) + Mm(3);
    const double pairsWidth = PairsWidth(problem);
    const double dataHeight = DataHeight(problem);
    const double answerHeight = TextHeight(PageText::tr("Answer:"), text, width_) + Mm(6);
    const double workHeight = std::max(Mm(kWorkRoomMm), pairsWidth > 0 ? dataHeight : 0);
    const double total = textHeight + (pairsWidth > 0 ? 0 : dataHeight) + workHeight + answerHeight;
    NewPageIfShort(total);
    Paragraph(heading, head);
    if (!situation.isEmpty()) Paragraph(situation, text);
    Paragraph(question, Type(kTextPoints, true), 3);
    const double top = y_;
    Data(problem, top);
    const double workTop = pairsWidth > 0 ? top : top + dataHeight;
    WorkRoom(QRectF(pairsWidth, workTop, width_ - pairsWidth, workHeight));
    y_ = workTop + workHeight + Mm(3);
    AnswerLine(text);
  }

  void WorkRoom(const QRectF& room) {
    if (painter_ == nullptr) return;
    painter_->save();
    painter_->setPen(QPen(QColor(150, 150, 150), Mm(0.25)));
    painter_->drawRect(room);
    painter_->restore();
    TextAt(PageText::tr("Work"), Type(kSmallPoints), room.topLeft() + QPointF(Mm(1.5), Mm(1)), room.width());
  }

  void AnswerLine(const QFont& font) {
    TextAt(PageText::tr("Answer:"), font, QPointF(0, y_), width_);
    if (painter_ != nullptr) {
      const double line = y_ + QFontMetricsF(font, &device_).ascent() + Mm(0.8);
      painter_->drawLine(QPointF(Mm(17), line), QPointF(width_ * 0.6, line));
    }
    y_ += TextHeight(PageText::tr("Answer:"), font, width_) + Mm(6);
  }

  // One problem of the key: the student's numbers, what the tutor works out on the way, and
  // the answer.
  void KeyProblem(int index, const SheetProblem& problem) {
    const QFont text = Type(kTextPoints);
    const QString heading = (problem.Varied ? PageText::tr("Problem %1 (problem %2 of the bank, %3)")
                                            : PageText::tr("Problem %1 (problem %2 of the bank, %3, the same for "
                                                           "every student)"))
                                .arg(index)
                                .arg(problem.Number)
                                .arg(Text(problem.ProbType));
    QStringList lines;
    if (!problem.Givens.empty()) lines << PageText::tr("Given: %1").arg(Joined(problem.Givens));
    if (!problem.Worked.empty()) lines << PageText::tr("Worked out: %1").arg(Joined(problem.Worked));
    const QString answer = PageText::tr("Answer: %1 %2").arg(TopicCaption(problem.Answer.Topic), LocalNumber(problem.Answer.Value));
    double height = TextHeight(heading, Type(kHeadPoints, true), width_) + TextHeight(answer, text, width_);
    for (const QString& line : lines) height += TextHeight(line, text, width_);
    NewPageIfShort(height + Mm(6));
    Paragraph(heading, Type(kHeadPoints, true), 1);
    for (const QString& line : lines) Paragraph(line, text, 0.5);
    Paragraph(answer, Type(kTextPoints, true), 5);
  }
};

}  // namespace

QPageSize LocalePageSize() {
#ifdef __GLIBC__  // _NL_PAPER_WIDTH is an enumerator of glibc, no macro to test for
  // glibc gives the paper of the environment's LC_PAPER in millimetres: 216 wide for Letter, 210
  // for A4. Read from a locale of its own, as the program's own is not set from the environment.
  if (const locale_t paper = newlocale(LC_PAPER_MASK, "", nullptr); paper != nullptr) {
    const auto width = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, paper)));
    freelocale(paper);
    if (width == 216) return QPageSize(QPageSize::Letter);
    if (width == 210) return QPageSize(QPageSize::A4);
  }
#endif
  static const QList<QLocale::Territory> letter = {
      QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,   QLocale::Chile,
      QLocale::Colombia,     QLocale::Venezuela, QLocale::Philippines, QLocale::PuertoRico,
      QLocale::Guatemala,    QLocale::CostaRica, QLocale::Panama};
  return QPageSize(letter.contains(QLocale().territory()) ? QPageSize::Letter : QPageSize::A4);
}

void SetUpWorksheetPage(QPagedPaintDevice& device) {
  device.setPageSize(LocalePageSize());
  device.setPageMargins(QMarginsF(18, 16, 18, 12), QPageLayout::Millimeter);
}

int PaintWorksheet(const WorksheetPlan& plan, QPagedPaintDevice& device) {
  PageFlow count(device, nullptr, 0);
  count.Sheets(plan);
  count.Key(plan);
  QPainter painter;
  if (!painter.begin(&device)) return 0;
  PageFlow flow(device, &painter, count.Pages());
  flow.Sheets(plan);
  flow.Key(plan);
  return painter.end() ? flow.Pages() : 0;
}

}  // namespace lumetra
