"""Drives Tessaro through AT-SPI alone, as a screen reader or other assistive tool would.

Usage: atspi_client.py tree | shown WINDOW | field | roundtrip OPENED_FILE | portalpick RRGGBB |
                      dialog | notifications | where WINDOW NAME
  tree       prints each object of the main window as role, name, description, relations
  shown      waits for the program's window whose name starts with WINDOW, or for its popup
             menu (WINDOW "menu"), and prints each object of it that shows as role | name
  field      reads the code field as a screen reader does, by character, word and line at every
             offset and by its text attribute runs, then replaces its last two digits with 80
             through the editable text interface and waits for the field to report each change
             and for the box to show the new color.
  roundtrip  presses the color box, selects a basic color, presses OK, reads the code and the
             box's description back, then presses a link; fails with a message on any step.
  portalpick presses the color box, then Pick Screen Color, and expects the dialog to take
             RRGGBB (what the desktop's portal answers) without closing; then OK, and the code.
  dialog     goes through the color dialog by keyboard (keys typed with xdotool) and checks
             the events a screen reader speaks from: the focus on each swatch with its place,
             what the sliders' keys say, the notifications of what was added and picked.
  notifications  prints "listening" once the program is on the bus and its events are heard,
             then the message of each notification of the program that shows, a line each, as
             a screen reader would speak it, until it is ended.
  where      prints where the object named NAME in the program's window whose name starts with
             WINDOW is on the screen, as x y width height, for a test to point at it.
"""
import os
import subprocess
import sys
import time

import waitlimit


def require(*programs):
    """States the programs this client runs; fails at once when one is missing, naming the
    package that brings it, through the scripts' own require (scripts/require.sh)."""
    here = os.path.dirname(os.path.abspath(__file__))
    script = os.path.join(here, "..", "..", "scripts", "require.sh")
    command = 'source "$1" && shift && require "$@"'
    if subprocess.run(["bash", "-c", command, __file__, script, *programs]).returncode:
        sys.exit(1)


require("xdotool")

import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump():
    """Delivers the events that have come in to the listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, find, seconds=30):
    seconds = waitlimit.limit(seconds)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        found = find()
        if found:
            return found
        time.sleep(0.05)
    fail("timed out after %d s waiting for %s" % (seconds, what))


def told_code(code):
    """RRGGBB as assistive tools are told it, in pairs ("80 00 00"), before the color's name."""
    return " ".join(code[i:i + 2] for i in (0, 2, 4)) + ","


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


def popup_menu(app):
    for node in walk(app):
        if node.getRoleName() == "popup menu" and node.getState().contains(pyatspi.STATE_SHOWING):
            return node
    return None


def shown(title):
    app = wait_for("the program on the accessibility bus", application, 60)
    if title == "menu":
        top = wait_for("the program's popup menu", lambda: popup_menu(app))
    else:
        top = wait_for("the window '%s'" % title, lambda: window(app, title))
    for node in walk(top):
        if node.getState().contains(pyatspi.STATE_SHOWING) or node is top:
            print("%s | %s" % (node.getRoleName(), node.name))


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
    Atspi.set_timeout(int(waitlimit.limit(30) * 1000), int(waitlimit.limit(60) * 1000))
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
    wait_for("the box to show " + edited, lambda: box.description.startswith(told_code(edited)))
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
    if box.description != "FF FF FF, white":
        fail("the box says '%s' at start" % box.description)

    do_action(box, "press")
    dialog = wait_for("the color dialog", lambda: window(app, "Color"))
    if not dialog.getState().contains(pyatspi.STATE_MODAL):
        fail("the dialog does not say it is modal")
    basic = find(dialog, "list", "Basic colors")
    if basic is None or basic.childCount != 48:
        fail("the basic colors are not a list of 48")
    red = find(basic, "list item", "FF 00 00, red")
    if red is None:
        fail("no basic color 'FF 00 00, red'")
    do_action(red, "press")
    wait_for("the red swatch to be selected", lambda: red.getState().contains(pyatspi.STATE_SELECTED))
    preview = find(dialog, "label", "Selected color")
    if preview is None or preview.description != "FF 00 00, red":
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
    wait_for("the box to say red", lambda: box.description == "FF 00 00, red")
    end = time.monotonic() + waitlimit.limit(5)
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


def enabled(accessible):
    """The accessible when it is there and enabled, else None."""
    if accessible is not None and accessible.getState().contains(pyatspi.STATE_ENABLED):
        return accessible
    return None


def portalpick(code):
    app = wait_for("the program on the accessibility bus", application, 60)
    main = wait_for("the main window", lambda: window(app, "Tessaro"))
    box = wait_for("the color box", lambda: find(main, "push button", "Color box"))
    field = find(main, "text", "Html color code")
    do_action(box, "press")
    dialog = wait_for("the color dialog", lambda: window(app, "Color"))
    # The dialog asks the portal whether it picks without waiting; the button works once the
    # answer has come.
    pick = wait_for("the Pick Screen Color button, enabled by the portal's answer",
                    lambda: enabled(find(dialog, "push button", "Pick Screen Color")))
    do_action(pick, "press")
    preview = find(dialog, "label", "Selected color")
    wait_for("the dialog to take the portal's color",
             lambda: preview.description.startswith(told_code(code)))
    if window(app, "Color") is None:
        fail("picking closed the dialog")
    do_action(find(dialog, "push button", "OK"), "press")
    wait_for("the code " + code, lambda: text_of(field) == code)
    print("atspi: picked %s through the portal" % code)


class Heard:
    """The events of the kinds given from now on, each read as it comes: the source's role,
    name, description, place in its parent (index, count, parent's name) and the event's
    detail."""

    def __init__(self, *kinds):
        self.events = []
        for kind in kinds:
            pyatspi.Registry.registerEventListener(self.record, kind)

    def record(self, event):
        source = event.source
        if source is None:
            return
        parent = source.parent
        self.events.append({
            "type": event.type, "detail": event.detail1, "role": source.getRoleName(),
            "name": source.name, "description": source.description,
            "place": (source.getIndexInParent(), parent.childCount if parent else 0,
                      parent.name if parent else ""),
            "focused": source.getState().contains(pyatspi.STATE_FOCUSED),
            "selected": source.getState().contains(pyatspi.STATE_SELECTED),
        })

    def last(self, kind):
        matching = [e for e in self.events if e["type"] == kind and
                    (kind != "object:state-changed:focused" or e["detail"] == 1)]
        return matching[-1] if matching else None

    def since(self, mark, kind, name):
        return [e for e in self.events[mark:] if e["type"] == kind and e["name"] == name]


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)


def dialog():
    app = wait_for("the program on the accessibility bus", application, 60)
    main = wait_for("the main window", lambda: window(app, "Tessaro"))
    box = wait_for("the color box", lambda: find(main, "push button", "Color box"))
    heard = Heard("object:state-changed:focused", "object:state-changed:showing")
    focus = "object:state-changed:focused"

    def announced(mark, message):
        """Whether a notification showed with the message since the mark: a reader speaks it
        wherever the focus is."""
        return any(e["role"] == "notification" and e["detail"] == 1 and e["name"] == message
                   for e in heard.events[mark:] if e["type"] == "object:state-changed:showing")

    def expect_focus(what, name, place):
        def there():
            e = heard.last(focus)
            return e and e["role"] == "list item" and e["name"] == name and e["place"] == place \
                and e["focused"]
        wait_for("the focus on %s (%s, %d of %d in %s); last focus: %s"
                 % (what, name, place[0] + 1, place[1], place[2], heard.last(focus)), there)

    # The dialog opens on the box's red (the round trip's), and the focus moves as the keys go.
    do_action(box, "press")
    dialog = wait_for("the color dialog", lambda: window(app, "Color"))
    expect_focus("the basic swatch of the box's color", "FF 00 00, red", (16, 48, "Basic colors"))
    keys("Right")
    expect_focus("the swatch to the right", "FF 80 00, orange", (17, 48, "Basic colors"))
    if not heard.last(focus)["selected"]:
        fail("the swatch moved onto is not selected")
    keys("Tab")
    expect_focus("the first custom color", "Empty", (0, 16, "Custom colors"))

    # A key on a slider is said in words through the window's notification, the coordinate and
    # its value, then, the key being up, the color it made, which the preview says; the slider's
    # value is the coordinate that moved, and the hue and saturation field's description says
    # the other one (the lightness bar has none).
    preview = find(dialog, "label", "Selected color")
    for name, key, value, said, description in (
            ("Hue and saturation", "Down", 254, "Saturation 254", "Hue 30"),
            ("Lightness", "Down", 127, "Lightness 127", "")):
        keys("Tab")
        wait_for("the focus on the %s slider" % name,
                 lambda: (heard.last(focus) or {}).get("name") == name)
        mark = len(heard.events)
        keys(key)
        wait_for("the dialog to announce '%s' and the preview's color" % said,
                 lambda: announced(mark, "%s, %s" % (said, preview.description)))
        slider = find(dialog, "slider", name)
        if slider.queryValue().currentValue != value or slider.description != description:
            fail("the %s slider's value is %s, its description '%s'; not %d, '%s'"
                 % (name, slider.queryValue().currentValue, slider.description, value,
                    description))

    # Adding announces what was added where, and the slot filled is the current one.
    added = preview.description
    mark = len(heard.events)
    keys("alt+a")
    said = "Added %s to custom color 1" % added
    wait_for("the dialog to announce '%s'" % said, lambda: announced(mark, said))
    custom = find(dialog, "list", "Custom colors")
    slot = custom.getChildAtIndex(0)
    if slot.name != added or not slot.getState().contains(pyatspi.STATE_SELECTED):
        fail("the first custom color is '%s', selected: %s"
             % (slot.name, slot.getState().contains(pyatspi.STATE_SELECTED)))

    # Picking takes the focus to its button, announces the color under the pointer once it
    # rests, then what it took.
    extents = slot.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(extents.x + extents.width // 2),
                    str(extents.y + extents.height // 2)], check=True)
    mark = len(heard.events)
    keys("alt+p")
    wait_for("the focus on Pick Screen Color",
             lambda: (heard.last(focus) or {}).get("name") == "Pick Screen Color")
    wait_for("the dialog to announce the color under the pointer, '%s'" % added,
             lambda: announced(mark, added))
    subprocess.run(["xdotool", "click", "1"], check=True)
    wait_for("the dialog to announce what it took", lambda: announced(mark, "Picked " + added))
    keys("Escape")
    wait_for("the dialog to close", lambda: window(app, "Color") is None)
    print("atspi: the dialog told the focus, the values and what was done")


def where(title, name):
    app = wait_for("the program on the accessibility bus", application, 60)
    top = wait_for("the window '%s'" % title, lambda: window(app, title))
    node = wait_for("'%s' in the window '%s'" % (name, title), lambda: find(top, name=name))
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(extents.x, extents.y, extents.width, extents.height)


def notifications():
    wait_for("the program on the accessibility bus", application, 60)

    def record(event):
        source = event.source
        if source is not None and event.detail1 == 1 and source.getRoleName() == "notification":
            print(source.name, flush=True)

    pyatspi.Registry.registerEventListener(record, "object:state-changed:showing")
    print("listening", flush=True)
    while True:
        pump()
        time.sleep(0.02)


if __name__ == "__main__":
    if sys.argv[1] == "tree":
        tree()
    elif sys.argv[1] == "shown":
        shown(sys.argv[2])
    elif sys.argv[1] == "field":
        field()
    elif sys.argv[1] == "dialog":
        dialog()
    elif sys.argv[1] == "portalpick":
        portalpick(sys.argv[2])
    elif sys.argv[1] == "notifications":
        notifications()
    elif sys.argv[1] == "where":
        where(sys.argv[2], sys.argv[3])
    else:
        roundtrip(sys.argv[2])
