#!/usr/bin/python3
"""A whole problem done with the keyboard and the accessibility bus alone, in the real program.

Run by scripts/accessibility-check, which starts the virtual display, the session and
accessibility buses and a window manager. This script starts the program, then acts as a student
who cannot see the screen: it only sends keys, and it learns everything from what the program
tells the accessibility bus (names, descriptions, texts, the focused control). It prints what a
screen reader would read at each step and stops with an error at the first thing that cannot be
done or read.

    accessibility_check.py PROGRAM WORK_FOLDER
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

KEYS = {"Tab": 0xFF09, "Return": 0xFF0D, "Escape": 0xFF1B, "space": 0x20, "Down": 0xFF54}
ALT = 1 << 3  # the Mod1 modifier


class CheckFailed(Exception):
    pass


# The changes the program announced: (kind, name of the control) for each name or text change.
ANNOUNCED = []


def heard(event):
    try:
        ANNOUNCED.append((event.type, event.source.name))
    except Exception:
        pass


def pump():
    """Lets the bus deliver what the program announced meanwhile."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def say(text):
    print(text, flush=True)


def wait_for(what, find, timeout=15.0):
    end = time.time() + timeout
    while time.time() < end:
        try:
            found = find()
        except Exception:  # the tree changes under the walk while windows open and close
            found = None
        if found:
            return found
        pump()
        time.sleep(0.1)
    raise CheckFailed("never found: " + what)


def key(name, times=1):
    for _ in range(times):
        pyatspi.Registry.generateKeyboardEvent(KEYS[name], None, pyatspi.KEY_SYM)
        time.sleep(0.15)


def type_text(text):
    for character in text:
        pyatspi.Registry.generateKeyboardEvent(ord(character), None, pyatspi.KEY_SYM)
        time.sleep(0.05)
    time.sleep(0.2)


def alt(letter):
    pyatspi.Registry.generateKeyboardEvent(ALT, None, pyatspi.KEY_LOCKMODIFIERS)
    pyatspi.Registry.generateKeyboardEvent(ord(letter), None, pyatspi.KEY_SYM)
    pyatspi.Registry.generateKeyboardEvent(ALT, None, pyatspi.KEY_UNLOCKMODIFIERS)
    time.sleep(0.4)


def walk(accessible):
    """Every accessible under this one, the one itself first."""
    if accessible is None:
        return
    yield accessible
    for child in accessible:
        yield from walk(child)


def program():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "Lumetra":
            return application
    return None


def window(title):
    application = program()
    if application is None:
        return None
    for top in application:
        if top is not None and top.name == title and top.getState().contains(pyatspi.STATE_SHOWING):
            return top
    return None


def find(root, name=None, role=None, starts=None):
    for accessible in walk(root):
        if role is not None and accessible.getRole() != role:
            continue
        if name is not None and accessible.name != name:
            continue
        if starts is not None and not accessible.name.startswith(starts):
            continue
        return accessible
    return None


def focused():
    """The control with the keyboard focus: of the showing ones that say they have it (a window
    around the control may say so too), the innermost."""
    found = None
    for accessible in walk(program()):
        state = accessible.getState()
        if state.contains(pyatspi.STATE_FOCUSED) and state.contains(pyatspi.STATE_SHOWING):
            found = accessible
    return found


def text_of(accessible):
    try:
        text = accessible.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return ""


def read(accessible):
    """What a screen reader reads of a control: its name, its text and its description."""
    parts = [accessible.name]
    text = text_of(accessible)
    if text and text != accessible.name:
        parts.append(text)
    if accessible.description:
        parts.append("(" + accessible.description + ")")
    return ", ".join(part for part in parts if part)


def expect(condition, what):
    if not condition:
        raise CheckFailed(what)


def tab_to(name_start, limit=60):
    """Tab until the focused control's name starts with the words; it is read on the way."""
    for _ in range(limit):
        now = focused()
        if now is not None and now.name.startswith(name_start):
            say("  focus: " + read(now))
            return now
        key("Tab")
    raise CheckFailed("Tab never reached " + name_start)


def sign_in():
    title = wait_for("the title window", lambda: window("Lumetra: an Intelligent Tutoring System for Statistics"))
    say("Title: " + read(title))
    picture = find(title, starts="Title picture")
    expect(picture is not None and picture.description, "the title's picture says what it shows")
    say("  " + read(picture))
    key("Return")

    greeting = wait_for("the greeting", lambda: window("Greeting"))
    say("Greeting: " + read(find(greeting, name="Welcome to Lumetra")))
    name_box = wait_for("the name box focused", lambda: focused() if focused().name == "Your Name:" else None)
    say("  focus: " + read(name_box))
    type_text("Ada")
    student = tab_to("Student")
    key("space")
    expect(student.getState().contains(pyatspi.STATE_CHECKED), "Student chosen")
    say("  group: " + find(greeting, name="You are:").name)
    key("Tab")
    yes = wait_for("In class focused", lambda: focused() if focused().name in ("Yes", "No") else None)
    say("  group: " + find(greeting, name="In Statistics Class Now:").name)
    if yes.name != "Yes":
        key("Tab")
    key("space")
    key("Return")
    welcome = wait_for("the welcome text", lambda: text_of(find(greeting, name="Welcome")) or None)
    say("  " + welcome)
    expect("Ada, welcome" in welcome, "the welcome text names the student")
    key("Return")

    coach = wait_for("the Coach question", lambda: window("Coach"))
    say("Coach: " + " / ".join(read(a) for a in walk(coach) if a.getRole() == pyatspi.ROLE_LABEL and a.name))
    type_text("n")


def read_problem():
    frame = wait_for("the frame", lambda: window("Generic Template-based Design for Problem Solving"))
    situation = wait_for("the situation", lambda: find(frame, name="Situation", role=pyatspi.ROLE_FRAME))
    labels = [a.name for a in walk(situation) if a.getRole() == pyatspi.ROLE_LABEL and a.name.strip()
              and a.getState().contains(pyatspi.STATE_SHOWING)]
    say("Problem: " + " | ".join(labels))
    expect(any("?" in label for label in labels), "the question is read")
    return frame


def choose_topic(letters, expected):
    key("space")
    topics = wait_for("the topic list", lambda: find(program(), name="Topics of the palette", role=pyatspi.ROLE_LIST))
    first = focused()
    say("  list: " + topics.name + ", highlighted " + (first.name if first else "?"))
    if letters:
        type_text(letters)
        highlighted = focused()
        say("  typed " + letters + ": " + (highlighted.name if highlighted else "?"))
    key("Return")
    caption = wait_for("the row named by its topic", lambda: focused() if focused().name.endswith(": " + expected) else None)
    say("  focus: " + read(caption))


def fill_template(frame):
    """The givens and the goal of the problem read above (mean 50, sd 10, score 60; the percentage
    above 60), then Guide: the tutor asks for the steps between them."""
    say("Template:")
    for row, (letters, topic, value) in enumerate([("", "mean", "50"), ("s", "sd", "10"), ("sc", "score", "60")]):
        tab_to("Given %d:" % (row + 1))
        choose_topic(letters, topic)
        key("Tab")
        type_text(value)
        say("  focus: " + read(focused()))
    tab_to("Final goal:")
    choose_topic("percent-a", "percent-above")
    tab_to("Guide")
    key("Return")


def read_feedback():
    response = wait_for("the response", lambda: window("Response"))
    verdict = wait_for("the verdict", lambda: find(response, role=pyatspi.ROLE_LABEL, starts=""))
    verdicts = [a for a in walk(response) if a.getRole() == pyatspi.ROLE_LABEL and a.description == "Verdict"]
    expect(verdicts and verdicts[0].name, "the verdict is read as its text")
    say("Response: " + read(verdicts[0]))
    wait_for("the verdict announced", lambda: any(name == verdicts[0].name for _, name in ANNOUNCED))
    say("  announced: the verdict")
    tab_to("Why")
    key("space")
    explanation = wait_for("the explanation", lambda: window("Classified Explanation"))
    lines = [a.name for a in walk(explanation) if a.getRole() == pyatspi.ROLE_LIST_ITEM and a.name.strip()]
    say("Explanation: " + " | ".join(lines))
    expect(lines, "the explanation lines are read")
    key("Return")
    wait_for("the explanation closed", lambda: window("Classified Explanation") is None or None)


def use_ztable(frame):
    alt("o")
    type_text("z")
    table = wait_for("the z-table", lambda: find(frame, name="Z-Score Table", role=pyatspi.ROLE_FRAME))
    say("Z-table: " + table.name)
    tab_to("Z Score")
    type_text("1.96")
    key("Return")
    area = wait_for("the area", lambda: find(table, name="Area Below", role=pyatspi.ROLE_TEXT))
    value = wait_for("the area looked up", lambda: text_of(area).strip() or None)
    say("  Area Below: " + value)
    expect(value == ".9750", "1.96 gives .9750")
    key("Escape")
    wait_for("the z-table closed", lambda: find(frame, name="Z-Score Table", role=pyatspi.ROLE_FRAME) is None or None)


def use_calculator(frame):
    alt("o")
    type_text("c")
    calculator = wait_for("the calculator", lambda: find(frame, name="Calculator", role=pyatspi.ROLE_FRAME))
    say("Calculator: " + calculator.name)
    tab_to("9")
    key("space")
    tab_to("sqrt")
    key("space")
    display = wait_for("the display", lambda: next((a for a in walk(calculator) if a.description == "Display"), None))
    say("  display: " + read(display))
    expect(display.name == "3", "the square root of 9 is read as 3")
    wait_for("the display's change announced",
             lambda: any(kind.startswith("object:property-change:accessible-name") and name == "3"
                         for kind, name in ANNOUNCED))
    say("  announced: the display's new name, 3")
    type_text("c12x3=")  # C, then 12 times 3 from the keyboard
    say("  display: " + read(display))
    expect(display.name == "36", "12 times 3 is read as 36")
    key("Escape")
    wait_for("the calculator closed", lambda: find(frame, name="Calculator", role=pyatspi.ROLE_FRAME) is None or None)


def dump(accessible, depth=0):
    """The tree as the bus shows it, for a failure's report."""
    if accessible is None or depth > 6:
        return
    state = accessible.getState()
    marks = ("F" if state.contains(pyatspi.STATE_FOCUSED) else "") + ("A" if state.contains(pyatspi.STATE_ACTIVE) else "")
    say("  " * depth + accessible.getRoleName() + " " + repr(accessible.name) + " " + marks)
    for child in accessible:
        dump(child, depth + 1)


def main():
    program_path, work = sys.argv[1], sys.argv[2]
    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
    run = subprocess.Popen([program_path, "--records", work + "/s_rec1.dat"], cwd=work)
    try:
        sign_in()
        frame = read_problem()
        fill_template(frame)
        read_feedback()
        use_ztable(frame)
        use_calculator(frame)
        say("Exit")
        alt("p")
        type_text("e")
        expect(run.wait(timeout=15) == 0, "the program ends")
    except CheckFailed as failure:
        now = focused()
        say("FAILED: " + str(failure) + " (focus on " + (read(now) if now else "nothing") + ")")
        dump(program())
        run.kill()
        return 1
    with open(work + "/s_rec1.dat", "rb") as records:
        expect(records.read(3) == b"Ada", "the student's record is saved")
    say("PASSED: a whole problem by keyboard and the accessibility bus")
    return 0


if __name__ == "__main__":
    sys.exit(main())
