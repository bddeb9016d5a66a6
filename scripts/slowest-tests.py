#!/usr/bin/env python3
"""The five slowest tests of the CTest runs whose JUnit results are named (ctest-STAGE.xml), as a
Markdown table: slowest-tests.py RESULTS..."""
import os, sys, xml.etree.ElementTree as ET
rows = []
for path in sys.argv[1:]:
    stage = os.path.basename(path)[len("ctest-"):-len(".xml")]
    try:
        cases = ET.parse(path).getroot().iter("testcase")
    except ET.ParseError:
        continue
    for case in cases:
        rows.append((float(case.get("time", 0)), case.get("name"), stage))
print("| test | stage | seconds |")
print("| --- | --- | ---: |")
for seconds, name, stage in sorted(rows, reverse=True)[:5]:
    print(f"| {name} | {stage} | {seconds:.1f} |")
