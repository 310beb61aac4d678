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


def menu(letter, item):
    """A menu by its marked letter, then an item by its marked letter."""
    key(letter, modifier="alt")
    time.sleep(0.4)
    type_text(item)


def words_only(utterances):
    """The utterances without Orca's echo of the keys pressed ("tab ", "left shift ")."""
    return [u for u in utterances if u.strip() and not u.endswith(" ")]


def tab_to(speech, name_start, limit=60, backwards=False):
    """Tab (or Shift+Tab) until Orca reads a control whose words start with name_start (the
    control focused now counts: its name and description were the last words spoken)."""
    recent = words_only(speech.utterances())[-2:]
    for _ in range(limit):
        if any(words.startswith(name_start) for words in recent):
            speech.next_step()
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
    menu("p", "s")  # Program > Situation
    speech.expect("Program > Situation: the problem text is focused",
                  "Thousands of seniors took a college entrance examination")
    key("Tab")
    speech.expect("Tab: the question", "What percentage of the seniors scored above 60?")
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
    key("t", modifier="alt")  # Tutor
    speech.expect("The Tutor menu", "Instruction")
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
    key("o", modifier="alt")  # Tools
    type_text("c")
    speech.expect("The calculator opens on its display", "Calculator", "Display: 0.")
    type_text("12*3=")
    speech.expect("12*3= : the result is read", "36")
    key("Escape")
    speech.expect("Escape closes the calculator", "Generic Template for Problem Solving")


def variant(speech):
    key("r", modifier="alt")  # Problem
    speech.expect("The Problem menu", "Smart Next")
    for _ in range(8):
        if any(w.startswith("Practice a Variant") for w in words_only(speech.since_step())):
            break
        key("Down")
    speech.next_step()
    key("Return")
    speech.expect("Practice a Variant: the new problem is read", "notification Variant of problem 17:",
                  "Thousands of seniors")


def main():
    program_path, work, log = sys.argv[1], sys.argv[2], sys.argv[3]
    speech = Speech(log)
    speech.next_step()
    run = subprocess.Popen([program_path, "--records", work + "/s_rec1.dat"], cwd=work)
    try:
        sign_in(speech)
        read_problem(speech)
        fill_givens_and_goal(speech)
        missing_subgoal(speech)
        wrong_subgoal(speech)
        lesson(speech)
        computation_tutor(speech)
        calculator(speech)
        variant(speech)
    except CheckFailed as failure:
        print("FAILED: " + str(failure), flush=True)
        print("Orca's last words: " + " | ".join(speech.utterances()[-12:]), flush=True)
        run.kill()
        return 1
    print("PASSED", flush=True)
    run.kill()
    return 0


if __name__ == "__main__":
    sys.exit(main())
