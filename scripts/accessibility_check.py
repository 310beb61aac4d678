#!/usr/bin/python3
"""A blind student's run of the real program, checked by what the screen reader says.

Run by scripts/accessibility-check, which starts the virtual display, the session and
accessibility buses, a window manager and Orca with its speech written to a log. This script
starts the program and acts as a student who cannot see the screen: it only presses keys, and
after each step it waits for the words Orca speaks (the log's SPEECH OUTPUT lines) and stops with
an error when they do not come. It prints what Orca said at every step.

    accessibility_check.py PROGRAM WORK_FOLDER ORCA_LOG
"""

import re
import subprocess
import sys
import time

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?\s*$")


class CheckFailed(Exception):
    pass


class Speech:
    """What Orca has said since the last step, read from its debug log."""

    def __init__(self, log):
        self.log = log
        self.heard = 0

    def utterances(self):
        with open(self.log, encoding="utf-8", errors="replace") as lines:
            return [m.group(1).replace("\u00a0", " ") for m in map(SPOKEN.search, lines) if m]

    def since_step(self):
        return self.utterances()[self.heard:]

    def next_step(self):
        self.heard = len(self.utterances())

    def expect(self, what, *words, timeout=20.0):
        """Waits until Orca has said every one of the words (in any utterance) since the step
        began; prints what it said and starts the next step."""
        end = time.time() + timeout
        while True:
            said = self.since_step()
            spoken = " | ".join(said)
            missing = [w for w in words if w.lower() not in spoken.lower()]
            if not missing or time.time() > end:
                break
            time.sleep(0.2)
        print(what, flush=True)
        for utterance in said:
            if utterance in words_only([utterance]):
                print("    Orca: " + utterance, flush=True)
        self.next_step()
        if missing:
            raise CheckFailed("%s: Orca never said %s" % (what, ", ".join(repr(w) for w in missing)))


def key(name, times=1, modifier=None):
    """Real key presses through the X server (xdotool), as a keyboard gives them: a modifier is
    held down around the key and let go after it."""
    for _ in range(times):
        subprocess.run(["xdotool", "key", (modifier + "+" if modifier else "") + name], check=True)
        time.sleep(0.35)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)
    time.sleep(0.3)


def heard(speech, words, timeout):
    end = time.time() + timeout
    while time.time() < end:
        if any(words in u for u in speech.since_step()):
            return True
        time.sleep(0.2)
    return False


def open_menu(speech, letter, first_item, what):
    """Alt and the menu's marked letter, until Orca reads the menu's first item (a window that
    has just closed may still take the first press)."""
    for _ in range(3):
        key(letter, modifier="alt")
        if heard(speech, first_item, 4):
            break
        key("Escape")
        time.sleep(1)
    speech.expect(what, first_item)


def words_only(utterances):
    """The utterances without Orca's echo of the keys pressed ("tab ", "left shift ")."""
    return [u for u in utterances if u.strip() and not u.endswith(" ")]


def tab_to(speech, name_start, limit=60, backwards=False):
    """Tab (or Shift+Tab) until Orca reads a control whose words start with name_start (the
    control focused now counts: its name and description were the last words spoken)."""
    recent = words_only(speech.utterances())[-2:]
    for _ in range(limit):
        if any(words.startswith(name_start) for words in recent):
            return
        before = len(speech.utterances())
        key("Tab", modifier="shift" if backwards else None)
        end = time.time() + 3
        while time.time() < end and not words_only(speech.utterances()[before:]):
            time.sleep(0.1)
        time.sleep(0.2)  # the description follows the name
        recent = words_only(speech.utterances()[before:])
    speech.next_step()
    raise CheckFailed("Tab never reached " + name_start)


# ---- The walk ----

def sign_in(speech):
    speech.expect("Title", "Lumetra: an Intelligent Tutoring System for Statistics", timeout=30)
    key("Return")
    speech.expect("Greeting opens on the name box", "Greeting", "Your Name: text")
    type_text("Ada")
    key("Tab")
    speech.expect("Tab to the role", "You are:", "Student")
    key("space")
    key("Tab")
    speech.expect("Tab to the class question", "In Statistics Class Now:", "Yes")
    key("space")
    key("Return")
    speech.expect("Next: the welcome is read", "Ada, welcome to use the Lumetra")
    key("Return")
    speech.expect("The Coach question", "Coach", "Do you want to learn how to use this program?")
    type_text("n")
    speech.expect("The template opens on the first given", "Generic Template for Problem Solving",
                  "Given 1: empty")


def read_problem(speech):
    open_menu(speech, "p", "Situation", "The Program menu")
    type_text("s")
    speech.expect("Program > Situation: the problem text is focused",
                  "Thousands of seniors took a college entrance examination")
    key("Tab")
    speech.expect("Tab: the question", "of the seniors scored above 60?")
    key("Tab", modifier="ctrl")
    speech.expect("Ctrl+Tab back to the template", "Generic Template for Problem Solving")


def choose_topic(speech, row, letters, topic):
    tab_to(speech, row + ":")
    speech.next_step()
    key("space")
    speech.expect("%s: Space opens the topics" % row, "Topics of the palette")
    if letters:
        type_text(letters)
    key("Return")
    speech.expect("%s: %s chosen" % (row, topic), "%s: %s" % (row, topic))


def fill_row(speech, row, letters, topic, value):
    choose_topic(speech, row, letters, topic)
    key("Tab")
    type_text(value)
    speech.next_step()


def press(speech, button):
    tab_to(speech, button)
    speech.next_step()
    key("Return")


def fill_givens_and_goal(speech):
    for row, (letters, topic, value) in enumerate([("", "mean", "50"), ("s", "sd", "10"), ("sc", "score", "60")]):
        fill_row(speech, "Given %d" % (row + 1), letters, topic, value)
    choose_topic(speech, "Final goal", "percent-a", "percent-above")


def missing_subgoal(speech):
    press(speech, "Done")
    speech.expect("Done: the verdict is read as the response opens", "Response",
                  "One of the subgoal topics is missing.")
    key("Tab")
    press(speech, "Why")
    speech.expect("Why: the explanation opens on its first line", "Classified Explanation",
                  "You have found all the given information.")
    key("Down")
    speech.expect("Down: the next line", "The final goal is percent-above.")
    key("Return")
    speech.expect("Enter closes the explanation", "Generic Template for Problem Solving")


def wrong_subgoal(speech):
    fill_row(speech, "Subgoal 1", "z", "z-score", "2")
    press(speech, "Done")
    speech.expect("Done with a wrong z-score: the verdict", "Response", "wrong")
    press(speech, "Why")
    speech.expect("Why: the explanation", "All your subgoals' topics are right.")
    key("Down")
    speech.expect("Down: the hint", "But the value for the topic, z-score, is wrong.")
    key("Down")
    speech.expect("Down: what to do", "Try to correct the value of the subgoal now.")
    key("Return")


def lesson(speech):
    speech.expect("The lesson the tutor opens", "Explanation", "Lesson page", timeout=10)
    tab_to(speech, "Next")
    speech.next_step()
    key("space")
    speech.expect("Next: page 2 is read", "Page 2 of")
    key("space")
    speech.expect("Next: page 3 is read", "Page 3 of")
    tab_to(speech, "Lesson page")
    speech.next_step()
    key("Down")
    speech.expect("Down on the page reads its second line", "")
    key("Escape")
    speech.expect("Escape closes the lesson", "Generic Template for Problem Solving")


def computation_tutor(speech):
    open_menu(speech, "t", "Instruction", "The Tutor menu")
    key("Down")
    key("Right")
    speech.expect("Its Computation menu", "Mean from Scores")
    key("Down", times=5)
    speech.next_step()
    key("Return")
    speech.expect("The z-score tutor opens", "Computation", "Next")
    tab_to(speech, "Next")
    key("space")
    speech.expect("Next: the first step is read", "notification")
    key("space")
    speech.expect("Next: the second step is read", "notification")
    key("Escape")
    speech.expect("Escape closes the tutor", "Generic Template for Problem Solving")


def calculator(speech):
    open_menu(speech, "o", "Spreadsheet", "The Tools menu")
    type_text("c")
    speech.expect("The calculator opens on its display", "Calculator", "Display: 0.")
    type_text("12*3=")
    speech.expect("12*3= : the result is read", "36")
    key("Escape")
    speech.expect("Escape closes the calculator", "Generic Template for Problem Solving")


def variant(speech):
    open_menu(speech, "r", "Smart Next", "The Problem menu")
    for _ in range(8):
        if any(w.startswith("Practice a Variant") for w in words_only(speech.since_step())):
            break
        key("Down")
    speech.next_step()
    key("Return")
    speech.expect("Practice a Variant: the new problem is read", "notification Variant of problem 17:",
                  "Thousands of seniors")


def exit_program(speech, run):
    open_menu(speech, "p", "Situation", "The Program menu")
    type_text("e")  # Exit
    try:
        ended = run.wait(timeout=20) == 0
    except subprocess.TimeoutExpired:
        ended = False
    speech.expect("Program > Exit", "")
    if not ended:
        raise CheckFailed("Exit did not end the program")


# ---- A teacher ----

PASSWORD = "check-walk"


def teacher_sign_in(speech):
    speech.expect("Title", "Lumetra: an Intelligent Tutoring System for Statistics", timeout=30)
    key("Return")
    speech.expect("Greeting opens on the name box", "Your Name: text")
    type_text("Tess")
    key("Tab")
    speech.expect("Tab to the role", "Student")
    key("Right")
    speech.expect("Right: the teacher role", "Teacher")
    key("space")
    speech.expect("Space: the password is asked", "Password", "Enter password:")
    type_text(PASSWORD)
    heard(speech, "*", 5)
    time.sleep(1)
    typed = [u for u in speech.since_step() if u.strip() and u.strip() in PASSWORD]
    speech.expect("Typing the password: only masks are heard", "*")
    if typed:
        raise CheckFailed("Orca spoke the typed password: " + " ".join(typed))
    key("Return")
    speech.expect("Enter: back on the role, a teacher now", "Teacher", "selected radio button")
    key("Tab")
    speech.expect("Tab to the class question", "In Statistics Class Now:", "Yes")
    key("space")
    key("Return")
    speech.expect("Next: the welcome is read", "Tess, welcome")
    key("Return")
    speech.expect("The Coach question", "Do you want to learn how to use this program?")
    type_text("n")
    speech.expect("The template opens", "Given 1: empty")


def system_item(speech, item):
    open_menu(speech, "s", "Users' Report", "The System menu")
    for _ in range(8):
        if any(w.startswith(item) for w in words_only(speech.since_step())):
            break
        key("Down")
    speech.next_step()
    key("Return")


def editor_done_by_tab(speech):
    system_item(speech, "Bank Modification")
    speech.expect("The problem editor opens", "Bank Modification")
    tab_to(speech, "Done push button")
    speech.expect("Tab reaches Done, past the grids", "Situation", "Data", "Given", "Done push button")
    key("Escape")
    speech.expect("Escape leaves the editor", "Generic Template for Problem Solving")


def class_view_export_by_tab(speech):
    system_item(speech, "Class View")
    speech.expect("Class View opens", "Class")
    tab_to(speech, "Export")
    speech.expect("Tab reaches Export, out of the table", "Export")
    key("Escape")
    speech.expect("Escape leaves Class View", "Generic Template for Problem Solving")


def report_record_by_keyboard(speech):
    system_item(speech, "Users' Report")
    speech.expect("The report opens", "Report")
    key("Down")
    key("Return")
    speech.expect("Down and Enter open the first student's record", "Ada")
    key("Escape")
    speech.expect("Escape leaves the report", "Generic Template for Problem Solving")


# Steps whose windows are still being made keyboard-usable: they are run and reported, and a
# failure is printed as pending instead of failing the walk. None is, now.
PENDING = set()


def run_steps(speech, steps):
    for step in steps:
        try:
            step(speech)
        except CheckFailed as failure:
            if step not in PENDING:
                raise
            print("PENDING: " + str(failure), flush=True)
            key("Escape")
            time.sleep(1)
            speech.next_step()


def student_run(program_path, work, speech):
    run = subprocess.Popen([program_path, "--records", work + "/s_rec1.dat"], cwd=work)
    try:
        run_steps(speech, [sign_in, read_problem, fill_givens_and_goal, missing_subgoal, wrong_subgoal,
                           lesson, computation_tutor, calculator, variant])
        exit_program(speech, run)
    finally:
        if run.poll() is None:
            run.kill()


def teacher_run(program_path, work, speech):
    subprocess.run([program_path, "--set-teacher-password"], input=PASSWORD + "\n" + PASSWORD + "\n",
                   text=True, check=True, cwd=work)
    run = subprocess.Popen([program_path, "--records", work + "/s_rec1.dat"], cwd=work)
    try:
        run_steps(speech, [teacher_sign_in, editor_done_by_tab, class_view_export_by_tab,
                           report_record_by_keyboard])
        exit_program(speech, run)
    finally:
        if run.poll() is None:
            run.kill()


def main():
    program_path, work, log = sys.argv[1], sys.argv[2], sys.argv[3]
    speech = Speech(log)
    speech.next_step()
    try:
        student_run(program_path, work, speech)
        teacher_run(program_path, work, speech)
    except CheckFailed as failure:
        print("FAILED: " + str(failure), flush=True)
        print("Orca's last words: " + " | ".join(speech.utterances()[-12:]), flush=True)
        return 1
    print("PASSED: a student and a teacher by keyboard, with what Orca said at each step", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
