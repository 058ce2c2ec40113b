#!/usr/bin/env python3
"""Prints every character of the language files and of the country table that none of the game's typefaces
(Play, M PLUS 1, WenQuanYi Micro Hei and Noto) can draw, and exits with 1 when there is one. Run it from the
top of the checkout after adding texts or countries; it needs fontconfig's fc-list and fc-query."""
import glob
import json
import re
import subprocess
import sys

FACES = re.compile(r"noto|mplus|play|wqy", re.IGNORECASE)


def characters():
    found = {}
    for path in sorted(glob.glob("resources/languages/strings_*.txt")):
        for key, text in json.load(open(path, encoding="utf-8")).items():
            for char in text:
                found.setdefault(char, f"{path}: {key}")
    table = open("src/lib/CountryTable.h", encoding="utf-8").read()
    for code, name, native in re.findall(r'\{"(\w\w)", "([^"]*)", "([^"]*)"\}', table):
        for char in name + native:
            found.setdefault(char, f"country {code}")
    return {char: where for char, where in found.items() if ord(char) > 0x20}


def covered():
    listing = subprocess.run(["fc-list", "--format", "%{file}\n"], capture_output=True, text=True, check=True)
    points = set()
    for font in filter(FACES.search, listing.stdout.splitlines()):
        charset = subprocess.run(["fc-query", "--format", "%{charset}\n", font], capture_output=True, text=True)
        for part in charset.stdout.split():
            first, _, last = part.partition("-")
            points.update(range(int(first, 16), int(last or first, 16) + 1))
    return points


def main():
    points = covered()
    missing = {char: where for char, where in characters().items() if ord(char) not in points}
    for char, where in sorted(missing.items()):
        print(f"check_glyphs: {where}: U+{ord(char):04X} {char!r} has no glyph in the game's typefaces")
    sys.exit(1 if missing else 0)


main()
