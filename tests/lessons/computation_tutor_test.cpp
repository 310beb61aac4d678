/*
 * Opens ten lesson windows in turn, clicks each one's NextCmd a set number of times and saves a
 * picture of the window after each click. No expectation is checked on the pictures.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "lessons/cd_range.h"
#include "lessons/cd_score.h"
#include "lessons/cm_freq.h"
#include "lessons/cm_range.h"
#include "lessons/cm_score.h"
#include "lessons/cp_atoz.h"
#include "lessons/cp_compare.h"
#include "lessons/cp_ztoa.h"
#include "lessons/cs_ztos.h"
#include "lessons/cz_value.h"
#include "tests/support/fake_ports.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

template <typename Tutor>
void Shoot(const char* name, int presses) {
  // Fresh objects for each call, so no lesson starts from the state another left. Locals are
  // destroyed in reverse order: first the tutor, then the hub, then what the hub was built from.
  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
  Tutor tutor(windows);
  tutor.show();
  for (int i = 0; i < presses; ++i) {
    QTest::mouseClick(tutor.NextCmd, Qt::LeftButton);
    // Numbered by clicks so far: three presses of cm_score write cm_score_1 to cm_score_3, none
    // before the first click.
    tutor.grab().save(QString("/tmp/i12_%1_%2.png").arg(name).arg(i + 1));
  }
}

TEST(ComputationTutorShot, Grab) {
  Shoot<CM_Score>("cm_score", 3);
  Shoot<CM_Freq>("cm_freq", 3);
  Shoot<CM_Range>("cm_range", 2);
  Shoot<CD_Score>("cd_score", 4);
  Shoot<CD_Range>("cd_range", 3);
  Shoot<CZ_Value>("cz_value", 2);
  Shoot<CS_ZtoS>("cs_ztos", 4);
  Shoot<CP_ZtoA>("cp_ztoa", 4);
  Shoot<CP_AtoZ>("cp_atoz", 4);
  Shoot<CP_Compare>("cp_compare", 4);
}

}  // namespace
}  // namespace lumetra
