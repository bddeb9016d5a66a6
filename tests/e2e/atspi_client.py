"""Drives Tessaro through AT-SPI alone, as a screen reader or other assistive tool would.

Usage: atspi_client.py tree | roundtrip OPENED_FILE | portalpick RRGGBB
  tree       prints each object of the main window as role, name, description, relations
  roundtrip  presses the color box, selects a basic color, presses OK, reads the code and the
             box's description back, then presses a link; fails with a message on any step.
  portalpick presses the color box, then Pick Screen Color, and expects the dialog to take
             RRGGBB (what the desktop's portal answers) without closing; then OK, and the code.
"""
import sys
import time

import pyatspi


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
    elif sys.argv[1] == "portalpick":
        portalpick(sys.argv[2])
    else:
        roundtrip(sys.argv[2])
