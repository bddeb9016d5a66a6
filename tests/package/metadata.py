#!/usr/bin/env python3
"""What app stores ask of the AppStream metadata and the desktop entry beyond what the validator
of AppStream 0.16 (Debian 12) checks. Prints a FAIL line for each that is missing.

Usage: metadata.py METAINFO DESKTOP_ENTRY VERSION
"""
import configparser
import os
import re
import sys
import xml.etree.ElementTree as ET

metainfo, desktop_file, version = sys.argv[1:]
root = ET.parse(metainfo).getroot()
failed = False


def fail(message):
    global failed
    print("FAIL: " + message, file=sys.stderr)
    failed = True


def text(element):
    """An element's text with its white space folded, as a store shows it."""
    return " ".join("".join(element.itertext()).split()) if element is not None else ""


summary = text(root.find("summary"))
if len(summary) > 35:
    fail(f"the summary has {len(summary)} characters, stores show 35: {summary!r}")

if root.find("developer_name") is not None:
    fail("<developer_name> is deprecated: the developer is <developer id=...><name>")
developer = root.find("developer")
if developer is None or not developer.get("id") or not text(developer.find("name")):
    fail("no <developer> with an id and a <name>")

schemes = {c.get("scheme_preference") for c in root.findall("branding/color[@type='primary']")}
for scheme in ("light", "dark"):
    if scheme not in schemes:
        fail(f"<branding> has no primary color for the {scheme} scheme")

releases = root.findall("releases/release")
newest = releases[0] if releases else None
if newest is None or newest.get("version") != version:
    fail(f"the newest release is not {version}, the project's version")
elif not newest.get("date") or not text(newest.find("description")):
    fail(f"release {version} has no date or no <description> of what it brings")

urls = {u.get("type"): u.text.strip() for u in root.findall("url")}
for kind in ("homepage", "bugtracker", "vcs-browser"):
    if not urls.get(kind, "").startswith("https://"):
        fail(f"no https <url type=\"{kind}\">")
published = urls.get("vcs-browser", "") + "/raw/main/docs/screenshots/"
screenshots = root.findall("screenshots/screenshot")
if not screenshots or screenshots[0].get("type") != "default":
    fail("the first screenshot is not type=\"default\"")
for shot in screenshots:
    caption = text(shot.find("caption"))
    # One sentence, without the full stop stores leave off.
    if not caption or caption.endswith(".") or re.search(r"[.!?]\s", caption):
        fail(f"a screenshot's caption is not one sentence without a full stop: {caption!r}")
    for image in shot.findall("image"):
        url = image.text.strip()
        if not url.startswith(published):
            fail(f"screenshot {url} is not where the project publishes docs/screenshots/: {published}")

entry = configparser.ConfigParser(interpolation=None)
entry.read(desktop_file)
component_id = text(root.find("id"))
launchable = text(root.find("launchable[@type='desktop-id']"))
if launchable != os.path.basename(desktop_file):
    fail(f"the launchable is {launchable!r}, the desktop entry {os.path.basename(desktop_file)}")
icon = entry.get("Desktop Entry", "Icon", fallback="")
if icon != component_id:
    fail(f"the desktop entry's Icon is {icon!r}, not the id {component_id}")
sys.exit(1 if failed else 0)
