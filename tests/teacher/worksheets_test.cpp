// Worksheets as a teacher gets them: the PDF read back with poppler's tools as a reader reads it,
// and the window that makes it.
#include "teacher/worksheets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "core/normal_table.h"
#include "core/problem_bank.h"
#include "teacher/worksheet_file.h"
#include "teacher/worksheet_pages.h"
#include "tests/support/in_language.h"
#include "tests/support/modal_student.h"
#include "tests/support/named_controls.h"
#include "tests/support/program_run.h"
#include "tests/support/record_bytes.h"
#include "tutor/worksheet.h"

namespace lumetra {
namespace {

// What a poppler tool prints for the file; the test fails when the tool is missing.
QString Poppler(const char* tool, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(tool);
  EXPECT_FALSE(program.isEmpty()) << tool << " (poppler-utils) is not installed";
  if (program.isEmpty()) return {};
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(30000)) << tool;
  EXPECT_EQ(process.exitCode(), 0) << tool << ": " << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page, as a reader's "copy all" gives it, the columns kept.
QStringList PageTexts(const QString& pdf) {
  QStringList pages = Poppler("pdftotext", {"-layout", pdf, "-"}).split('\f');
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

std::string Contents(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

double Number(const QString& text) { return text.toDouble(); }

double Above(double z) { return 0.5 * std::erfc(z / std::sqrt(2.0)); }

// What one student reads and what the key says for them, taken from the text of the pages alone.
struct StudentPages {
  QString Sheet;
  QString Key;
};

// Pages belong to the student their foot names: "Quiz    Ann Lee ... Page 2 of 9".
std::map<QString, StudentPages> ByStudent(const QStringList& pages, const QString& title) {
  std::map<QString, StudentPages> students;
  const QRegularExpression foot("^(Key: )?" + QRegularExpression::escape(title) +
                                R"(\s{2,}(.+?)\s+Page \d+ of \d+\s*$)",
                                QRegularExpression::MultilineOption);
  for (const QString& page : pages) {
    const QRegularExpressionMatch whose = foot.match(page);
    EXPECT_TRUE(whose.hasMatch()) << page.toStdString();
    StudentPages& student = students[whose.captured(2)];
    (whose.captured(1).isEmpty() ? student.Sheet : student.Key) += page;
  }
  return students;
}

// The first match of the pattern, a blank in it standing for any run of blanks and line breaks
// (the text wraps where the page does).
QString Capture(const QString& text, QString pattern, int n = 1) {
  pattern.replace(" ", R"(\s+)");
  const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
  EXPECT_TRUE(match.hasMatch()) << pattern.toStdString();
  return match.captured(n);
}

// The mean and standard deviation of interval/frequency rows, each interval at its midpoint.
std::pair<double, double> GroupedMeanAndSd(const QString& sheet, const QString& after) {
  const QString table = sheet.mid(sheet.indexOf(after));
  double n = 0, sum = 0, squares = 0;
  const QRegularExpression row(R"(^\s*(\d+)-(\d+)\s+(\d+)\s*$)", QRegularExpression::MultilineOption);
  auto rows = row.globalMatch(table);
  for (int taken = 0; rows.hasNext() && taken < 10; ++taken) {
    const QRegularExpressionMatch m = rows.next();
    const double mid = (Number(m.captured(1)) + Number(m.captured(2))) / 2;
    const double f = Number(m.captured(3));
    n += f;
    sum += f * mid;
    squares += f * mid * mid;
  }
  const double mean = sum / n;
  return {mean, std::sqrt(squares / n - mean * mean)};
}

class WorksheetPdfTest : public ::testing::Test, public testing::ProgramRun {
 protected:
  void SetUp() override {
    InitProblemBank(state);
    InitNormalTable(state);
    state.UserMode = TeacherMode;
  }

  WorksheetPlan Plan(std::vector<int> problems, std::vector<std::string> students, std::uint32_t seed = 7) {
    const WorksheetPlan plan =
        PlanWorksheet(state, {std::move(problems), std::move(students), seed, "Quiz", "3 January 2027"});
    EXPECT_TRUE(plan.Ok()) << plan.Error;
    return plan;
  }

  QString Save(const WorksheetPlan& plan, const QString& path) {
    const WorksheetOutcome outcome = SaveWorksheetPdf(state, plan, path);
    EXPECT_TRUE(outcome.Ok) << outcome.Message.toStdString();
    return outcome.Message;
  }
};

// Three problems for three students: each name and each student's own numbers on their sheets,
// different from another's, and the key's answers as an independent computation from the
// numbers on the sheet gives them.
TEST_F(WorksheetPdfTest, EachStudentsNumbersAndTheKeyReadBackFromThePdf) {
  const std::vector<std::string> names = {"Ann Lee", "Bo", "Cl\u00e9o Dupr\u00e9"};
  EXPECT_EQ(Save(Plan({17, 25, 28}, names), "class.pdf"),
            "Wrote the worksheet for 3 students, 3 problems each, and the key: 9 pages in \"class.pdf\".");
  const std::map<QString, StudentPages> students = ByStudent(PageTexts("class.pdf"), "Quiz");
  ASSERT_EQ(students.size(), 3u);
  QStringList numbersSeen;
  for (const std::string& typed : names) {
    const QString name = QString::fromStdString(typed);
    SCOPED_TRACE(typed);
    ASSERT_EQ(students.count(name), 1u);
    const QString sheet = students.at(name).Sheet;
    const QString key = students.at(name).Key;
    EXPECT_TRUE(sheet.contains("Name: " + name));
    EXPECT_TRUE(sheet.contains("Date: 3 January 2027"));
    EXPECT_TRUE(sheet.contains("Mark:"));
    EXPECT_TRUE(key.startsWith("Key: Quiz"));
    EXPECT_TRUE(key.contains(QRegularExpression(QRegularExpression::escape(name) + R"(\s+Seed 7\s+3 January 2027)")));

    // Problem 1 (percentage above a score): the area above its z.
    const QString first = sheet.mid(sheet.indexOf("Problem 1"), sheet.indexOf("Problem 2") - sheet.indexOf("Problem 1"));
    const double mean = Number(Capture(first, R"(mean of (\d+(?:\.\d+)?) and)"));
    const double sd = Number(Capture(first, R"(standard deviation of (\d+(?:\.\d+)?),)"));
    const double score = Number(Capture(first, R"(scored above (\d+(?:\.\d+)?)\?)"));
    EXPECT_NEAR(Number(Capture(key, R"(Answer: percent-above (\.\d+))")), Above((score - mean) / sd), 0.003);
    EXPECT_TRUE(key.contains(QString("Given: mean %1, sd %2, score %3").arg(mean).arg(sd).arg(score)));

    // Problem 2 (the score of the top few percent): its area above is that share.
    const QString second = sheet.mid(sheet.indexOf("Problem 2"), sheet.indexOf("Problem 3") - sheet.indexOf("Problem 2"));
    const double mean2 = Number(Capture(second, R"(mean of (\d+(?:\.\d+)?) and)"));
    const double sd2 = Number(Capture(second, R"(standard deviation of (\d+(?:\.\d+)?),)"));
    const double top = Number(Capture(second, R"(top (\d+) %)")) / 100;
    const double needed = Number(Capture(key.mid(key.indexOf("Problem 2")), R"(Answer: score (\d+(?:\.\d+)?))"));
    EXPECT_NEAR(Above((needed - mean2) / sd2), top, 0.003);

    // Problem 3 (the tallest few percent of a grouped table): from the table's mean and sd.
    const QString third = sheet.mid(sheet.indexOf("Problem 3"));
    const auto [mean3, sd3] = GroupedMeanAndSd(third, "Scores");
    const double tallest = Number(Capture(third, R"(tallest (\d+) %)")) / 100;
    const QString keyThird = key.mid(key.indexOf("Problem 3"));
    const double height = Number(Capture(keyThird, R"(Answer: score (\d+(?:\.\d+)?))"));
    EXPECT_NEAR(Above((height - mean3) / sd3), tallest, 0.003);
    EXPECT_NEAR(Number(Capture(keyThird, R"( mean (\d+\.\d+))")), mean3, 1e-4);

    numbersSeen << QString("%1 %2 %3 %4 %5 %6").arg(mean).arg(sd).arg(score).arg(mean2).arg(sd2).arg(mean3);
  }
  EXPECT_NE(numbersSeen[0], numbersSeen[1]);
  EXPECT_NE(numbersSeen[1], numbersSeen[2]);
}

// A real PDF: every font embedded, the locale's paper, and each page's number out of all.
TEST_F(WorksheetPdfTest, ThePdfEmbedsItsFontsOnTheLocalesPaperAndNumbersEveryPage) {
  Save(Plan({17, 3}, {"Ann", "Bo"}), "two.pdf");
  const QStringList fonts = Poppler("pdffonts", {"two.pdf"}).split('\n', Qt::SkipEmptyParts).mid(2);
  ASSERT_FALSE(fonts.isEmpty());
  for (const QString& font : fonts) {
    EXPECT_TRUE(font.contains(QRegularExpression(R"(\s+yes\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)")))
        << font.toStdString();
  }
  const QSizeF paper = LocalePageSize().size(QPageSize::Point);
  const QString info = Poppler("pdfinfo", {"two.pdf"});
  EXPECT_TRUE(info.contains(QString("Page size:       %1 x %2 pts").arg(std::round(paper.width())).arg(std::round(paper.height()))))
      << info.toStdString();
  const QStringList pages = PageTexts("two.pdf");
  for (int i = 0; i < pages.size(); ++i) {
    EXPECT_TRUE(pages[i].contains(QString("Page %1 of %2").arg(i + 1).arg(pages.size()))) << i;
  }
  // Each student starts on a page of their own: the name heads a page.
  EXPECT_TRUE(pages[0].contains("Name: Ann"));
  EXPECT_TRUE(std::any_of(pages.begin() + 1, pages.end(), [](const QString& p) { return p.contains("Name: Bo"); }));
}

// The same choice gives the same text to the byte; another seed other numbers.
TEST_F(WorksheetPdfTest, TheSameSeedGivesTheSameText) {
  Save(Plan({17, 2, 28}, {"Ann", "Bo"}), "one.pdf");
  Save(Plan({17, 2, 28}, {"Ann", "Bo"}), "again.pdf");
  Save(Plan({17, 2, 28}, {"Ann", "Bo"}, 8), "other.pdf");
  const QString one = Poppler("pdftotext", {"one.pdf", "-"});
  EXPECT_FALSE(one.isEmpty());
  EXPECT_EQ(one.toUtf8(), Poppler("pdftotext", {"again.pdf", "-"}).toUtf8());
  EXPECT_NE(one, Poppler("pdftotext", {"other.pdf", "-"}));
}

// In German a student reads the problem in German, with their own numbers in the German form
// (the markers filled with a decimal comma), and the key gives the same numbers.
TEST_F(WorksheetPdfTest, AGermanSheetAsksInGermanWithTheStudentsNumbers) {
  const testing::InLanguage german("de");
  Save(Plan({21}, {"Ann"}), "german.pdf");
  const QStringList pages = PageTexts("german.pdf");
  ASSERT_EQ(pages.size(), 2);
  const QString sheet = pages[0];
  const QString key = pages[1];
  const QString number = R"((\d+(?:,\d+)?))";
  const QString mean = Capture(key, "Gegeben: Mittelwert " + number + ",");
  const QString sd = Capture(key, "SD " + number + ",");
  const QString score = Capture(key, "Rohwert " + number + ",");
  const QString score2 = Capture(key, "Rohwert2 " + number + ",");
  const QString mean2 = Capture(key, "Mittelwert2 " + number + ",");
  const QString sd2 = Capture(key, "SD2 " + number + "\\s");
  EXPECT_TRUE(mean.contains(',') && sd.contains(',')) << mean.toStdString() << " " << sd.toStdString();
  const auto reads = [&sheet](QString text) {
    text.replace(" ", R"(\s+)");
    return sheet.contains(QRegularExpression(text));
  };
  EXPECT_TRUE(reads("einen Leistungstest in Englisch geschrieben, mit Mittelwert = " + mean + " und SD = " + sd + "\\."))
      << sheet.toStdString();
  EXPECT_TRUE(reads("Eine Schülerin mit " + score + " in diesem Test hat außerdem " + score2 +
                    " in einer Mathematikprüfung mit Mittelwert " + mean2 + " und Standardabweichung " + sd2 +
                    " erreicht\\. Um wie viel unterscheiden sich ihre beiden Prozentränge, als Anteil\\?"))
      << sheet.toStdString();
  EXPECT_FALSE(sheet.contains("students")) << sheet.toStdString();
  EXPECT_FALSE(sheet.contains(QRegularExpression(R"(\d\.\d)"))) << sheet.toStdString();
}

// A class of thirty with five problems each: all of it written, a sheet per student and a key.
TEST_F(WorksheetPdfTest, AClassOfThirtyIsWrittenWhole) {
  std::vector<std::string> names;
  for (int i = 1; i <= 30; ++i) names.push_back("Student " + std::to_string(i));
  Save(Plan({17, 25, 28, 3, 21}, names), "class.pdf");
  const QStringList pages = PageTexts("class.pdf");
  EXPECT_EQ(ByStudent(pages, "Quiz").size(), 30u);
  EXPECT_EQ(pages.filter(QRegularExpression("^Key: Quiz")).size(), 30);
}

// Nothing is written over what must stay, and a refused or failed write leaves the old file as
// it was, with nothing beside it.
TEST_F(WorksheetPdfTest, BadTargetsAreRefusedAndTheOldFileStaysWhole) {
  const WorksheetPlan plan = Plan({17}, {"Ann"});
  testing::WriteRecordFile(testing::ClassOfFour());
  std::filesystem::create_directory("folder");
  std::filesystem::create_directory("locked");
  std::ofstream("notes.txt") << "my notes";
  std::ofstream("locked/old.pdf") << "%PDF-1.4 old";
  std::filesystem::permissions("locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const bool root = ::geteuid() == 0;  // root writes anywhere
  const struct {
    const char* path;
    const char* message;
  } cases[] = {
      {"", "Give the name of the PDF file to write."},
      {"s_rec1.dat", "\"s_rec1.dat\" is the user record file, which keeps every student's progress: the "
                     "worksheet is not written over it. Choose another file."},
      {"./folder/../s_rec1.dat", "\"./folder/../s_rec1.dat\" is the user record file, which keeps every "
                                 "student's progress: the worksheet is not written over it. Choose another file."},
      {"folder", "\"folder\" is a folder. Choose a file name in it."},
      {"notes.txt", "\"notes.txt\" holds something other than a PDF, which would be lost: the worksheet is "
                    "not written over it. Choose another file."},
      {"missing/sheet.pdf", "The worksheet could not be written to \"missing/sheet.pdf\": No such file or directory."},
      {"locked/old.pdf", root ? "" : "The worksheet could not be written to \"locked/old.pdf\": Permission denied."},
  };
  for (const auto& c : cases) {
    if (*c.message == '\0') continue;
    SCOPED_TRACE(c.path);
    const WorksheetOutcome outcome = SaveWorksheetPdf(state, plan, std::string(c.path));
    EXPECT_FALSE(outcome.Ok);
    EXPECT_EQ(outcome.Message.toStdString(), c.message);
  }
  std::filesystem::permissions("locked", std::filesystem::perms::owner_all);
  EXPECT_EQ(Contents("notes.txt"), "my notes");
  EXPECT_EQ(Contents("locked/old.pdf"), "%PDF-1.4 old");
  EXPECT_EQ(std::filesystem::file_size("s_rec1.dat"), 4u * 52);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("locked"), {}), 1);

  // An old worksheet is replaced whole, through a link beside the file it points to.
  std::ofstream("old.pdf") << "%PDF-1.4 old";
  std::filesystem::create_symlink("old.pdf", "link.pdf");
  Save(plan, "link.pdf");
  EXPECT_TRUE(std::filesystem::is_symlink("link.pdf"));
  EXPECT_GT(std::filesystem::file_size("old.pdf"), 1000u);
}

// ---- The window ----

class WorksheetsWindowTest : public WorksheetPdfTest {
 protected:
  void SetUp() override {
    WorksheetPdfTest::SetUp();
    state.UserName = "Dan";  // a teacher on the record file
    testing::WriteRecordFile(testing::ClassOfFour());
    Start();
  }

  static void Tick(Worksheets& window, std::initializer_list<int> problems) {
    for (const int n : problems) window.ProblemList->topLevelItem(n - 1)->setCheckState(0, Qt::Checked);
  }
};

// The bank with each problem's type and question; every student of the record file but the
// teacher signed in, or the names typed.
TEST_F(WorksheetsWindowTest, TheTeacherChoosesProblemsAndStudents) {
  Worksheets window(*windows);
  EXPECT_EQ(window.windowTitle(), "Worksheets");
  ASSERT_EQ(window.ProblemList->topLevelItemCount(), 38);
  const QTreeWidgetItem* p17 = window.ProblemList->topLevelItem(16);
  EXPECT_EQ(p17->text(0), "17");
  EXPECT_EQ(p17->text(1), "P1");
  EXPECT_EQ(p17->text(2), "What proportion of the seniors scored above 60?");
  EXPECT_TRUE(window.AllStudentsOpt->isChecked());
  EXPECT_EQ(window.AllStudentsOpt->text(), "&Every student of the record file (3)");
  EXPECT_FALSE(window.NamesText->isEnabled());
  EXPECT_EQ(window.ChoiceLbl->text(), "0 problems for 3 students.");
  // By keyboard: Space ticks the highlighted problem and takes the tick away again; a
  // double-click on a question ticks it.
  window.show();
  window.ProblemList->setFocus();
  window.ProblemList->setCurrentItem(window.ProblemList->topLevelItem(16));
  QTest::keyClick(window.ProblemList, Qt::Key_Space);
  EXPECT_EQ(window.ChoiceLbl->text(), "1 problem for 3 students.");
  QTest::keyClick(window.ProblemList, Qt::Key_Down);
  QTest::keyClick(window.ProblemList, Qt::Key_Space);
  QTest::keyClick(window.ProblemList, Qt::Key_Space);
  EXPECT_EQ(window.ChoiceLbl->text(), "1 problem for 3 students.");
  window.ProblemList->scrollToItem(window.ProblemList->topLevelItem(24));
  QApplication::processEvents();
  const QRect question = window.ProblemList->visualItemRect(window.ProblemList->topLevelItem(24));
  const QPoint on(question.right() - 20, question.center().y());
  QTest::mouseClick(window.ProblemList->viewport(), Qt::LeftButton, {}, on);
  QTest::mouseDClick(window.ProblemList->viewport(), Qt::LeftButton, {}, on);
  EXPECT_EQ(window.ChoiceLbl->text(), "2 problems for 3 students.");
  // Several at once: Shift and Down select a run of problems, Space ticks them all, again takes
  // the ticks away.
  window.ProblemList->setCurrentItem(window.ProblemList->topLevelItem(0));
  QTest::keyClick(window.ProblemList, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(window.ProblemList, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(window.ProblemList, Qt::Key_Space);
  EXPECT_EQ(window.ChoiceLbl->text(), "5 problems for 3 students.");
  QTest::keyClick(window.ProblemList, Qt::Key_Space);
  EXPECT_EQ(window.ChoiceLbl->text(), "2 problems for 3 students.");
  std::optional<WorksheetPlan> plan = window.Plan();
  ASSERT_TRUE(plan);
  ASSERT_EQ(plan->Sheets.size(), 3u);
  EXPECT_EQ(plan->Sheets[0].Name, "Ann");
  EXPECT_EQ(plan->Sheets[1].Name, "Cl\u00e9o");
  EXPECT_EQ(plan->Sheets[2].Name, "bob");

  window.NamesOpt->setChecked(true);
  EXPECT_TRUE(window.NamesText->isEnabled());
  window.NamesText->setPlainText("Zoe\n\nYann\n");
  EXPECT_EQ(window.ChoiceLbl->text(), "2 problems for 2 students.");
  window.SeedText->setText("12");
  window.TitleText->setText("Quiz 3");
  plan = window.Plan();
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->Sheets[0].Name, "Zoe");
  EXPECT_EQ(plan->Seed, 12u);
  EXPECT_EQ(plan->Title, "Quiz 3");
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(testing::UnnamedControls(window).join(" ").toStdString(), "");
}

TEST_F(WorksheetsWindowTest, AMissingChoiceIsSaidBeforeAnythingIsWritten) {
  const struct {
    std::function<void(Worksheets&)> choose;
    const char* message;
  } cases[] = {
      {[](Worksheets&) {}, "Tick at least one problem for the sheets."},
      {[](Worksheets& w) {
         Tick(w, {17});
         w.NamesOpt->setChecked(true);
       },
       "Type or paste the students' names, one a line."},
      {[](Worksheets& w) {
         Tick(w, {17});
         w.SeedText->setText("4294967296");
       },
       "The seed is a whole number from 0 to 4294967295."},
      {[](Worksheets& w) {
         Tick(w, {17});
         w.SeedText->clear();
       },
       "The seed is a whole number from 0 to 4294967295."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    dialogs.shown.clear();
    Worksheets window(*windows);
    c.choose(window);
    EXPECT_FALSE(window.SavePdfTo("sheet.pdf"));
    ASSERT_EQ(dialogs.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(dialogs.shown[0].Title, "Worksheets");
    EXPECT_FALSE(QFile::exists("sheet.pdf"));
  }
}

// Saving writes the PDF and says what it holds; the preview shows the same pages.
TEST_F(WorksheetsWindowTest, SavedAndPreviewedAsTheTeacherChose) {
  Worksheets window(*windows);
  Tick(window, {17, 2});
  window.SeedText->setText("5");
  ASSERT_TRUE(window.SavePdfTo("sheet.pdf"));
  EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{
      "Wrote the worksheet for 3 students, 2 problems each, and the key: 6 pages in \"sheet.pdf\"."});
  EXPECT_EQ(ByStudent(PageTexts("sheet.pdf"), "Worksheet").size(), 3u);

  int previewed = 0;
  QTimer::singleShot(0, &window, [&previewed] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(preview, nullptr);
    auto* pages = preview->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(pages, nullptr);
    previewed = pages->pageCount();
    preview->reject();
  });
  window.Preview();
  EXPECT_EQ(previewed, 6);
}

// Printing goes through the desktop's print dialog; cancelled, nothing is printed or said.
TEST_F(WorksheetsWindowTest, PrintingAsksThePrintDialog) {
  Worksheets window(*windows);
  Tick(window, {17});
  QString asked;
  QTimer::singleShot(0, &window, [&asked] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    asked = dialog->objectName();
    dialog->close();
  });
  window.Print();
  EXPECT_EQ(asked, "WorksheetPrintDialog");
  EXPECT_TRUE(dialogs.shown.empty());
}

// The teacher opens it from the System menu (a student finds the item greyed: the workspace's
// tests check every teacher item so).
TEST_F(WorksheetsWindowTest, ATeacherOpensItFromTheSystemMenu) {
  windows->OpenProblemWindows();
  testing::Student teacher({{"Worksheets", "CloseCmd", [](QWidget& window) {
                               EXPECT_EQ(static_cast<Worksheets&>(window).ProblemList->topLevelItemCount(), 38);
                             }}});
  frame.findChild<QAction*>("ItemWorksheets")->trigger();
  EXPECT_EQ(teacher.Seen(), QStringList{"Worksheets"});
}

}  // namespace
}  // namespace lumetra
