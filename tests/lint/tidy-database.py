#!/usr/bin/env python3
"""The program's own sources from a build's compile database, without the build's precompiled
headers, into a database of the lint's own; prints each as FILE, OBJECT and COMMAND, tab
separated: tidy-database.py SOURCE_DATABASE REPO DATABASE_FOLDER"""
import json, re, shlex, sys
source_database, repo, database = sys.argv[1:4]
own = re.compile(re.escape(repo) + r"/(colorcodes|platform|app)/.+\.cpp$")
entries = []
for entry in json.load(open(source_database)):
    if not own.match(entry["file"]):
        continue
    words = iter(shlex.split(entry["command"]))
    cleaned = []
    for word in words:
        if word == "-Winvalid-pch":
            continue
        if word == "-include":
            header = next(words)
            if not header.endswith("cmake_pch.hxx"):
                cleaned += [word, header]
            continue
        cleaned.append(word)
    command = shlex.join(cleaned)
    entries.append(dict(entry, command=command))
    obj = cleaned[cleaned.index("-o") + 1] if "-o" in cleaned else ""
    print(entry["file"] + "\t" + obj + "\t" + command)
json.dump(entries, open(database + "/compile_commands.json", "w"), indent=1)
