#!/usr/bin/env python3
"""Damaged copies of a Qt translation catalog (.qm), for the tests of what the program does with
one. A catalog is a 16-byte magic number, then sections of a tag byte and a 32-bit big-endian
length each; this reads them on its own, apart from the program's check.

    damage_catalog.py truncate SOURCE TARGET           the first half of the file
    damage_catalog.py section-beyond SOURCE TARGET     the messages' length past the file's end
    damage_catalog.py hash-beyond SOURCE TARGET        every hash entry pointing past the messages
    damage_catalog.py translation-beyond SOURCE TARGET every translation's length past the
                                                       messages' end (negative, as a signed one)
    damage_catalog.py depends SOURCE TARGET NAME...    a dependency section naming NAME... added
    damage_catalog.py bare TARGET NAME...              a catalog of nothing but those dependencies
    damage_catalog.py flips SOURCE FOLDER COUNT        COUNT copies, FOLDER/N.qm, each with 1 to 8
                                                       bytes after the magic replaced, seed N
"""
import random
import struct
import sys

MAGIC = bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd")
HASHES, MESSAGES, DEPENDENCIES = 0x42, 0x69, 0x96
# A message record's fields: its end, a translation, four unread bytes, the source text, the
# context and the comment; a translation of length all ones is one left untranslated.
END, TRANSLATION, OBSOLETE, SOURCE_TEXT, CONTEXT, COMMENT = 1, 3, 5, 6, 7, 8
UNTRANSLATED = 0xFFFFFFFF


def sections(data):
    """(tag, offset of its length field, offset of its body, length) for each section."""
    found, at = [], len(MAGIC)
    while len(data) - at > 5:
        tag = data[at]
        (length,) = struct.unpack(">I", data[at + 1 : at + 5])
        if tag == 0 or length == 0:
            break
        found.append((tag, at + 1, at + 5, length))
        at += 5 + length
    return found


def section(data, tag):
    for found in sections(data):
        if found[0] == tag:
            return found
    sys.exit(f"damage_catalog: the catalog has no section {tag:#x}")


def dependencies(names):
    body = b"".join(struct.pack(">I", len(n.encode("utf-16-be"))) + n.encode("utf-16-be")
                    for n in names)
    return bytes([DEPENDENCIES]) + struct.pack(">I", len(body)) + body


def main(kind, *args):
    if kind == "bare":
        target, *names = args
        open(target, "wb").write(MAGIC + dependencies(names))
        return
    source, target, *rest = args
    data = bytearray(open(source, "rb").read())
    if kind == "truncate":
        data = data[: len(data) // 2]
    elif kind == "section-beyond":
        _, length_at, _, _ = section(data, MESSAGES)
        data[length_at : length_at + 4] = struct.pack(">I", len(data))
    elif kind == "hash-beyond":
        _, _, body, length = section(data, HASHES)
        for entry in range(body, body + length, 8):
            data[entry + 4 : entry + 8] = struct.pack(">I", 0x40000000)
    elif kind == "translation-beyond":
        _, _, at, length = section(data, MESSAGES)
        end = at + length
        while at < end:
            field = data[at]
            at += 1
            if field == END:
                continue
            if field == OBSOLETE:
                at += 4
                continue
            if field not in (TRANSLATION, SOURCE_TEXT, CONTEXT, COMMENT):
                sys.exit(f"damage_catalog: a message field of kind {field}")
            (size,) = struct.unpack(">I", data[at : at + 4])
            if field == TRANSLATION:
                data[at : at + 4] = struct.pack(">I", 0x80000000)
            at += 4 + (0 if field == TRANSLATION and size == UNTRANSLATED else size)
    elif kind == "depends":
        data += dependencies(rest)
    elif kind == "flips":
        for seed in range(int(rest[0])):
            chance = random.Random(seed)
            copy = bytearray(data)
            for _ in range(chance.randint(1, 8)):
                copy[chance.randrange(len(MAGIC), len(copy))] = chance.randrange(256)
            open(f"{target}/{seed}.qm", "wb").write(copy)
        return
    else:
        sys.exit(f"damage_catalog: no kind of damage '{kind}'")
    open(target, "wb").write(data)


if __name__ == "__main__":
    main(*sys.argv[1:])
