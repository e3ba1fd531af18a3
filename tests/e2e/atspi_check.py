#!/usr/bin/python3
# The running program as a screen reader sees it, through the AT-SPI accessibility bus:
#  1. every window is opened through accessible actions on the main menu's buttons, and its
#     tree is walked: a control that takes the focus, or a picture, without a name fails (a
#     picture also needs a description; a colour box is named by the label it is tied to; an
#     unnamed filler that holds nothing is a picture that says nothing);
#  2. the typical request is made through actions and text alone, and the answer is read
#     from the tree and heard as an event on the memo that holds it;
#  3. the other results (calculator, circle, series analysis, exercise, drawing) are heard
#     the same way, and a complaint arrives as an alert that tells its text;
#  4. every text object of every window answers every question about a piece of its text (a
#     question that finds no answer within its time fails), and paragraphs, headings and the
#     windows' status lines are where a screen reader looks for them.
# Run with Debian's /usr/bin/python3 (python3-pyatspi); exits 0 when all is well.
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = 'Интерактивный справочник "Арифмора"'
events = []  # (type, source role, source name, any_data) as they arrive
text_objects = [0]  # text objects asked about every piece of their text


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def on_event(event):
    try:
        source = event.source
        events.append((event.type, source.getRoleName(), source.name, event.any_data))
    except Exception:  # the source may already be gone
        events.append((event.type, "", "", event.any_data))


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(condition, what, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            value = condition()
        except Exception:  # an object that vanished while it was read
            value = None
        if value:
            return value
        pump(0.05)
    fail("gave up waiting for " + what)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == TITLE:
            return app
    return None


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def window(title, role=pyatspi.ROLE_FRAME):
    def found():
        for w in application():
            if w is not None and w.name == title and w.getRole() == role and showing(w):
                return w
        return None

    return wait_for(found, "the window " + title)


def find_all(root, predicate):
    found = []

    def walk(obj):
        if predicate(obj):
            found.append(obj)
        for child in obj:
            if child is not None:
                walk(child)

    walk(root)
    return found


def control(root, name, role=None, visible=True):
    """The control of that name (and role); with visible, the one that is shown."""

    def match():
        for obj in find_all(root, lambda o: o.name == name):
            if (role is None or obj.getRole() == role) and (not visible or showing(obj)):
                return obj
        return None

    return wait_for(match, "the control " + repr(name))


def act(obj, action):
    actions = obj.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        fail("%r offers %s, not %s" % (obj.name, names, action))
    actions.doAction(names.index(action))
    pump(0.2)


def press(root, name):
    act(control(root, name, pyatspi.ROLE_PUSH_BUTTON), "Press")


def choose(root, name):
    act(control(root, name, pyatspi.ROLE_RADIO_BUTTON), "Toggle")


def type_into(root, name, text):
    field = control(root, name, pyatspi.ROLE_TEXT)
    field.queryEditableText().setTextContents(text)
    pump(0.1)
    return field


def text_of(obj):
    return obj.queryText().getText(0, -1)


def heard(kind, name, data, seconds=10):
    """Waits for an event of that kind from the control of that name carrying that text."""
    wait_for(
        lambda: any(t.startswith(kind) and n == name and d == data for t, _, n, d in events),
        "%s from %r with %r (heard: %s)" % (kind, name, data, [e for e in events if e[2] == name][-5:]),
        seconds,
    )


# 1. Names and descriptions

BOUNDARIES = [
    pyatspi.TEXT_BOUNDARY_CHAR,
    pyatspi.TEXT_BOUNDARY_WORD_START,
    pyatspi.TEXT_BOUNDARY_WORD_END,
    pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    pyatspi.TEXT_BOUNDARY_LINE_START,
    pyatspi.TEXT_BOUNDARY_LINE_END,
]


def ask_every_piece(obj, where):
    """Asks a text object for every kind of piece before, at and after its start, middle and
    end; returns the questions left unanswered (a program that hangs answers none)."""
    faults = []
    try:
        text = obj.queryText()
    except NotImplementedError:
        return faults
    length = text.characterCount
    for offset in sorted({0, length // 2, max(length - 1, 0), length}):
        for boundary in BOUNDARIES:
            for question in (text.getTextBeforeOffset, text.getTextAtOffset, text.getTextAfterOffset):
                try:
                    question(offset, boundary)
                except Exception as error:  # no reply within the time set in main()
                    faults.append("%s %s(%d, %s): %s" % (where, question.__name__, offset, boundary, error))
                    return faults
    return faults



def check_tree(win):
    """Fails on a nameless control in the window; returns how many controls it checked."""
    faults = []
    checked = [0]
    texts = [0]

    def walk(obj, path):
        role = obj.getRole()
        where = path + "/" + obj.getRoleName()
        if role == pyatspi.ROLE_COMBO_BOX:
            # A combo box's own name is its current item; its name is the label tied to it.
            labels = [
                r.getTarget(i).name
                for r in obj.getRelationSet()
                if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                for i in range(r.getNTargets())
            ]
            if not any(labels):
                faults.append(where + " (colour box) has no label tied to it")
            checked[0] += 1
            return  # its drop-down list belongs to it
        if role in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_CANVAS):
            if not obj.name or not obj.description:
                faults.append("%s %r has no name or no description" % (where, obj.name))
            checked[0] += 1
        elif obj.getState().contains(pyatspi.STATE_FOCUSABLE):
            if not obj.name:
                faults.append(where + " takes the focus but has no name")
            checked[0] += 1
        elif role == pyatspi.ROLE_FILLER and obj.childCount == 0 and not obj.name:
            faults.append(where + " shows something but is an unnamed filler")
        if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PARAGRAPH):
            faults.extend(ask_every_piece(obj, where))
            texts[0] += 1
        if role == pyatspi.ROLE_TEXT:
            return  # a memo's viewport and scroll bars belong to it
        for child in obj:
            if child is not None:
                walk(child, where + ("[%s]" % obj.name if obj.name else ""))

    walk(win, "")
    if faults:
        fail("in %r: %s" % (win.name, "; ".join(faults)))
    text_objects[0] += texts[0]
    return checked[0]


def open_from_menu(main, path, title):
    for name in path:
        press(main, name)
    return window(title)


def close(win, button):
    name = win.name
    press(win, button)
    wait_for(lambda: all(w is None or w.name != name or not showing(w) for w in application()), name + " to close")


def main():
    pyatspi.Registry.registerEventListener(
        on_event, "object:text-changed", "object:property-change", "object:state-changed:showing"
    )
    # A question to the program gets its answer within 5 s, or the check fails.
    pyatspi.setTimeout(5000, 15000)
    app = wait_for(application, "the program on the accessibility bus")
    main_window = window(TITLE)
    windows_walked, controls = 1, check_tree(main_window)

    sections = "Разделы программы"
    kinds, fractals, constants = "Виды чисел", "Фракталы", "Интересные константы"
    pages = [
        ([sections, "Ряд Фибоначчи"], " - Числа Фибоначчи", "Закрыть окно"),
        ([sections, "Анализ числового ряда"], "Анализ числового ряда", "Закрыть окно"),
        ([sections, "Калькулятор"], "Калькулятор", "Выход"),
        ([sections, kinds, "Фигурные"], " - Фигурные числа", "Закрыть окно"),
        ([sections, kinds, "Составные"], " - Составные числа", "Закрыть окно"),
        ([sections, kinds, "Простые", "Теория"], " - Простые числа", "Закрыть окно"),
        ([sections, fractals, "Что такое фракталы ? "], " - Фрактал", "Закрыть окно"),
        ([sections, constants, '"Константа Архимеда" '], " - Константа Архимеда", "Закрыть окно"),
        ([sections, constants, '"Константа Непера"'], " - Константа Непера", "Закрыть окно"),
        ([sections, constants, '"Золотое сечение"'], " - Золотое Сечение", "Закрыть окно"),
    ]
    for path, title, close_button in pages:
        title = TITLE + title if title.startswith(" - ") else title
        win = open_from_menu(main_window, path, title)
        windows_walked, controls = windows_walked + 1, controls + check_tree(win)
        close(win, close_button)

    # The fractal window, its input help, and a drawing whose description follows it.
    fractal = open_from_menu(main_window, [sections, fractals, "Нарисовать фрактал"], TITLE + " - Фракталы")
    press(fractal, "Cправка по вводу данных")
    help_window = window("Справка")
    windows_walked, controls = windows_walked + 2, controls + check_tree(fractal) + check_tree(help_window)
    close(help_window, "OK")
    choose(fractal, "Кривая дракона")
    type_into(fractal, "Координата 1", "500")
    type_into(fractal, "Координата 2", "500")
    type_into(fractal, "Детализация", "6")  # the size field is named after its label in this mode
    speed = control(fractal, "Скорость прорисовки", pyatspi.ROLE_SLIDER)
    speed.queryValue().currentValue = 100
    press(fractal, "OK")
    figure = "Кривая дракона: координата 1 — 500, координата 2 — 500, детализация 6"
    surface = control(fractal, "Поверхность рисования", pyatspi.ROLE_CANVAS)
    wait_for(lambda: surface.description == figure + "; готово.", "the drawing to be described as finished")
    if not any(t == "object:property-change:accessible-description" and n == "Поверхность рисования" for t, _, n, _ in events):
        fail("the drawing surface announced no change of its description")
    close(fractal, "Выход")

    # 2. The typical request, through actions and text alone.
    primes = open_from_menu(main_window, [sections, kinds, "Простые", "Практикум"], TITLE + " - Простые числа")
    windows_walked, controls = windows_walked + 1, controls + check_tree(primes)
    choose(primes, "Является ли число простым")
    type_into(primes, "Число", "97")
    del events[:]
    press(primes, "Определить")
    memo = control(primes, "Ответ системы", pyatspi.ROLE_TEXT)
    wait_for(lambda: text_of(memo) == "ДА", "the memo to read ДА")
    heard("object:text-changed:insert", "Ответ системы", "ДА")
    control(primes, "Стрелка «Ответ Системы»", pyatspi.ROLE_IMAGE)  # the answer picture is shown
    # Read out where it appears: a notification shown in the window's status line.
    wait_for(
        lambda: any(t == "object:state-changed:showing" and r == "notification" and n == "ДА" and d
                    for t, r, n, d in events),
        "the answer to be read out by the status line",
    )
    status = control(primes, "Сообщения программы", pyatspi.ROLE_STATUS_BAR)
    if [child.name for child in status] != ["ДА"]:
        fail("the status line holds %r" % [child.name for child in status])

    # A complaint: an alert that tells its text, closed through its OK button.
    type_into(primes, "Число", "")
    press(primes, "Определить")
    alert = window(TITLE, pyatspi.ROLE_ALERT)
    if alert.description != "Введите корректное значение!":
        fail("the message box describes itself as %r" % alert.description)
    control(alert, "Введите корректное значение!", pyatspi.ROLE_LABEL)
    press(alert, "OK")
    wait_for(lambda: not any(w is not None and w.getRole() == pyatspi.ROLE_ALERT and showing(w) for w in application()),
             "the message box to close")
    close(primes, "Закрыть окно")

    # 3. The other results.
    lesson = open_from_menu(main_window, [sections, "Калькулятор"], "Калькулятор")
    display = control(lesson, "Табло калькулятора", pyatspi.ROLE_TEXT)
    for key in ["1", "2", "Плюс", "3", "0", "Равно"]:
        press(lesson, key)
    wait_for(lambda: text_of(display) == "42", "the display to read 42")
    heard("object:text-changed:insert", "Табло калькулятора", "42")
    heading = control(lesson, "В этом разделе вы увидите какими красивыми бывают числа", pyatspi.ROLE_HEADING)
    exercise = [p for p in find_all(lesson, lambda o: o.getRole() == pyatspi.ROLE_PARAGRAPH) if showing(p)]
    if len(exercise) != 1 or not text_of(exercise[0]).startswith("Для начала возьмите последовательность"):
        fail("the first exercise is not one paragraph: %r" % [text_of(p) for p in exercise])
    answer = type_into(lesson, "Ответ на задание", "87654321")
    press(lesson, "Далее")
    # The next exercise comes up, and its answer box takes the focus, described by it.
    wait_for(lambda: answer.getState().contains(pyatspi.STATE_FOCUSED), "the answer box to take the focus")
    wait_for(lambda: answer.description.startswith(" А теперь перевернём"), "the next exercise to describe the box")
    wait_for(lambda: any(showing(p) and text_of(p).startswith(" А теперь перевернём")
                         for p in find_all(lesson, lambda o: o.getRole() == pyatspi.ROLE_PARAGRAPH)),
             "the next exercise's paragraph to show")
    del heading
    close(lesson, "Выход")

    pi = open_from_menu(main_window, [sections, constants, '"Константа Архимеда" '], TITLE + " - Константа Архимеда")
    type_into(pi, "Найти данные окружности по радиусу : ", "1")
    press(pi, "Найти")
    heard("object:text-changed:insert", "Площадь :", "3,1415926535")
    heard("object:text-changed:insert", "Длинна", "6,283185307")
    close(pi, "Закрыть окно")

    fibonacci = open_from_menu(main_window, [sections, "Ряд Фибоначчи"], TITLE + " - Числа Фибоначчи")
    choose(fibonacci, "Найти число по позиции в ряду ")
    type_into(fibonacci, "Число", "5")
    del events[:]
    press(fibonacci, "Найти")
    heard("object:text-changed:insert", "Ответ системы", "8")
    close(fibonacci, "Закрыть окно")

    analysis = open_from_menu(main_window, [sections, "Анализ числового ряда"], "Анализ числового ряда")
    type_into(analysis, "Введите ряд целочисленных числел через запятую (Пример : 2,5,100,254)", "2,5,100,254")
    press(analysis, "Начать Анализ")
    heard("object:text-changed:insert", "Простые : ", "2,5")
    heard("object:text-changed:insert", "Среднее значение :", "90,25")
    close(analysis, "Закрыть окно")

    # The end of the program, from its own exit button.
    press(main_window, "Выход из программы")
    print("accessibility: %d windows walked, %d controls named, %d text objects answered every question; "
          "every result heard" % (windows_walked, controls, text_objects[0]), flush=True)


if __name__ == "__main__":
    main()
