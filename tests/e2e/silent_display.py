#!/usr/bin/env python3
"""A display server that takes every connection and never says a word, as a hung one does:
silent_display.py unix PATH READY listens on a Unix socket at PATH; silent_display.py tcp -
READY on a free TCP port of 127.0.0.1. Once it listens it writes READY: the port (tcp) or
"listening" (unix). It runs until it is ended, holding every connection open."""
import os
import selectors
import socket
import sys

kind, where, ready = sys.argv[1:4]
if kind == "unix":
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(where)
    said = "listening"
else:
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    said = str(listener.getsockname()[1])
listener.listen(16)
with open(ready + ".part", "w") as out:
    out.write(said + "\n")
os.rename(ready + ".part", ready)

held = []
watch = selectors.DefaultSelector()
watch.register(listener, selectors.EVENT_READ)
while True:
    for _ in watch.select():
        connection, _ = listener.accept()
        held.append(connection)
        print(f"took connection {len(held)}", flush=True)
