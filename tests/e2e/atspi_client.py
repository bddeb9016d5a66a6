"""Drives Tessaro through AT-SPI alone, as a screen reader or other assistive tool would.

Usage: atspi_client.py tree | field | roundtrip OPENED_FILE | portalpick RRGGBB
  tree       prints each object of the main window as role, name, description, relations
  field      reads the code field as a screen reader does, by character, word and line at every
             offset and by its text attribute runs, then replaces its last two digits with 80
             through the editable text interface and waits for the field to report each change
             and for the box to show the new color.
  roundtrip  presses the color box, selects a basic color, presses OK, reads the code and the
             box's description back, then presses a link; fails with a message on any step.
  portalpick presses the color box, then Pick Screen Color, and expects the dialog to take
             RRGGBB (what the desktop's portal answers) without closing; then OK, and the code.
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    fail("timed out after %d s waiting for %s" % (seconds, what))


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "tessaro":
            return app
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find(root, role=None, name=None):
    for node in walk(root):
        if (role is None or node.getRoleName() == role) and (name is None or node.name == name):
            return node
    return None


def window(app, title):
    for top in app:
        if top is not None and top.name.startswith(title):
            return top
    return None


def do_action(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == name:
            action.doAction(i)
            return
    fail("%s '%s' has no %s action" % (node.getRoleName(), node.name, name))


def relations(node):
    out = []
    for relation in node.getRelationSet():
        targets = [relation.getTarget(i).name for i in range(relation.getNTargets())]
        kind = relation.getRelationType().value_nick.replace("-", " ")
        out.append("%s %s" % (kind, ", ".join(targets)))
    return "; ".join(out)


def tree():
    app = wait_for("the program on the accessibility bus", application, 60)
    main = wait_for("the main window", lambda: window(app, "Tessaro"))
    for node in walk(main):
        if node.getState().contains(pyatspi.STATE_VISIBLE) or node is main:
            line = "%s | %s | %s" % (node.getRoleName(), node.name, node.description)
            if relations(node):
                line += " | " + relations(node)
            print(line)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


# The boundaries a screen reader reads a field by.
BOUNDARIES = {
    "char": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
}


def answer(what, call):
    """The answer to one call, which a program that loops forever never gives."""
    try:
        return call()
    except GLib.Error as error:
        fail("no answer about %s: %s" % (what, error.message))


def expect(what, found, wanted):
    if list(found) != list(wanted):
        fail("%s is %s, not %s" % (what, list(found), list(wanted)))


def wait_for_event(events, what, match):
    def found():
        pyatspi.Registry.pumpQueuedEvents()
        return any(match(event) for event in events)
    wait_for(what, found)


def field():
    app = wait_for("the program on the accessibility bus", application, 60)
    main = wait_for("the main window", lambda: window(app, "Tessaro"))
    # A loaded machine may take long to answer; a program that loops forever never does.
    Atspi.set_timeout(30000, 60000)
    code_field = wait_for("the code field", lambda: find(main, "text", "Html color code"))
    box = find(main, "push button", "Color box")
    text = code_field.queryText()
    code = answer("the code", lambda: text.getText(0, -1))
    length = len(code)
    if length != 6:
        fail("the field holds '%s', no code" % code)
    for offset in range(length + 1):
        for name, boundary in BOUNDARIES.items():
            for side, query in (("before", text.getTextBeforeOffset),
                                ("at", text.getTextAtOffset),
                                ("after", text.getTextAfterOffset)):
                what = "the %s %s offset %d" % (name, side, offset)
                found, start, end = answer(what, lambda: query(offset, boundary))
                none = (found, start, end) == ("", -1, -1)
                if not none and (not 0 <= start <= end <= length or found != code[start:end]):
                    fail("%s is '%s' [%d, %d)" % (what, found, start, end))
        # A screen reader reads a field run by run; with runs of no length it left out the
        # last character.
        run = answer("the attribute run at %d" % offset,
                     lambda: text.getAttributeRun(offset, False))
        expect("the attribute run at %d" % offset, run[1:], [0, length])
    expect("the word at the end", text.getTextAtOffset(length, pyatspi.TEXT_BOUNDARY_WORD_START),
           [code, 0, length])
    expect("the character at the end", text.getTextAtOffset(length, pyatspi.TEXT_BOUNDARY_CHAR),
           ["", length, length])
    expect("the character before the end",
           text.getTextBeforeOffset(length, pyatspi.TEXT_BOUNDARY_CHAR), [code[5], 5, 6])

    # Edits through the editable text interface enter the field, which reports them.
    events = []

    def record(event):
        if event.source is not None and event.source.name == "Html color code":
            events.append((event.type, event.detail1, event.detail2, event.any_data))
    pyatspi.Registry.registerEventListener(record, "object:text-changed", "object:text-caret-moved")
    editable = code_field.queryEditableText()
    answer("deleting the last two digits", lambda: editable.deleteText(4, 6))
    wait_for("the code " + code[:4], lambda: text_of(code_field) == code[:4])
    wait_for_event(events, "the field to report the deleted digits",
                   lambda e: e == ("object:text-changed:delete", 4, 2, code[4:]))
    edited = code[:4] + "80"
    answer("inserting two digits", lambda: editable.insertText(4, "80", 2))
    wait_for("the code " + edited, lambda: text_of(code_field) == edited)
    wait_for_event(events, "the field to report the inserted digits",
                   lambda e: e == ("object:text-changed:insert", 4, 2, "80"))
    wait_for_event(events, "the field to report the caret after them",
                   lambda e: e[0] == "object:text-caret-moved" and e[1] == 6)
    wait_for("the box to show " + edited, lambda: box.description.startswith(edited))
    pyatspi.Registry.deregisterEventListener(record, "object:text-changed", "object:text-caret-moved")
    for event in events:
        print("atspi: event %s" % (event,))
    print("atspi: the field reads and edits through AT-SPI")


def roundtrip(opened_file):
    app = wait_for("the program on the accessibility bus", application, 60)
    main = wait_for("the main window", lambda: window(app, "Tessaro"))
    box = find(main, "push button", "Color box")
    if box is None:
        fail("no push button named 'Color box'")
    field = find(main, "text", "Html color code")
    if field is None:
        fail("no text named 'Html color code'")
    label = find(main, "label", "Html Color:")
    if "labelled by Html Color:" not in relations(field) or "label for" not in relations(label):
        fail("the field is not labelled by 'Html Color:': %s / %s" % (relations(field), relations(label)))
    if box.description != "FFFFFF, white":
        fail("the box says '%s' at start" % box.description)

    do_action(box, "press")
    dialog = wait_for("the color dialog", lambda: window(app, "Color"))
    if not dialog.getState().contains(pyatspi.STATE_MODAL):
        fail("the dialog does not say it is modal")
    basic = find(dialog, "list", "Basic colors")
    if basic is None or basic.childCount != 48:
        fail("the basic colors are not a list of 48")
    red = find(basic, "list item", "FF0000, red")
    if red is None:
        fail("no basic color 'FF0000, red'")
    do_action(red, "press")
    wait_for("the red swatch to be selected", lambda: red.getState().contains(pyatspi.STATE_SELECTED))
    preview = find(dialog, "label", "Selected color")
    if preview is None or preview.description != "FF0000, red":
        fail("the preview says '%s'" % (preview.description if preview else None))
    for name in ("Hue and saturation", "Lightness"):
        plane = find(dialog, "slider", name)
        if plane is None:
            fail("no slider '%s'" % name)
        plane.queryValue().currentValue  # must answer
    # A screen reader hears of the box's new colour as a change of its description.
    announced = []

    def on_change(event):
        if event.source is not None and event.source.name == "Color box":
            announced.append(event.source.description)
    pyatspi.Registry.registerEventListener(on_change, "object:property-change:accessible-description")
    do_action(find(dialog, "push button", "OK"), "press")
    wait_for("the dialog to close", lambda: window(app, "Color") is None)
    wait_for("the code FF0000", lambda: text_of(field) == "FF0000")
    wait_for("the box to say red", lambda: box.description == "FF0000, red")
    end = time.monotonic() + 5
    while not announced and time.monotonic() < end:
        pyatspi.Registry.pumpQueuedEvents()
        time.sleep(0.05)
    pyatspi.Registry.deregisterEventListener(on_change, "object:property-change:accessible-description")
    if not announced:
        fail("the box's new colour was not announced")

    link = find(main, "link", "The Maker")
    if link is None or link.description != "https://www.example.org/":
        fail("no link 'The Maker' to https://www.example.org/")
    do_action(link, "press")

    def opened():
        with open(opened_file) as f:
            return f.read().strip() == "https://www.example.org/"
    wait_for("the opener to be called", opened)
    print("atspi: round trip through AT-SPI passed")


def portalpick(code):
    app = wait_for("the program on the accessibility bus", application, 60)
    main = wait_for("the main window", lambda: window(app, "Tessaro"))
    box = wait_for("the color box", lambda: find(main, "push button", "Color box"))
    field = find(main, "text", "Html color code")
    do_action(box, "press")
    dialog = wait_for("the color dialog", lambda: window(app, "Color"))
    pick = wait_for("the Pick Screen Color button",
                    lambda: find(dialog, "push button", "Pick Screen Color"))
    do_action(pick, "press")
    preview = find(dialog, "label", "Selected color")
    wait_for("the dialog to take the portal's color",
             lambda: preview.description.startswith(code))
    if window(app, "Color") is None:
        fail("picking closed the dialog")
    do_action(find(dialog, "push button", "OK"), "press")
    wait_for("the code " + code, lambda: text_of(field) == code)
    print("atspi: picked %s through the portal" % code)


if __name__ == "__main__":
    if sys.argv[1] == "tree":
        tree()
    elif sys.argv[1] == "field":
        field()
    elif sys.argv[1] == "portalpick":
        portalpick(sys.argv[2])
    else:
        roundtrip(sys.argv[2])
