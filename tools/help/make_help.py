#!/usr/bin/env python3
"""Writes the help pages of data/Help as rich text from pages.py: English pages under their
own names and French pages under the names the French language file gives ("vemori_fr.rtf").

Page markup, one block per line: "# " a title, "## " a heading, "- " a list item, "" a blank
line, anything else a paragraph; **bold** and *italic* inside a line.

Usage: tools/help/make_help.py [output folder]   (default: data/Help)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pages import PAGES  # noqa: E402

HEADER = (r"{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}"
          r"{\colortbl ;\red128\green0\blue0;\red0\green0\blue128;}" "\r\n")


def escape(text):
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            try:
                out.append("\\'%02x" % ch.encode("cp1252")[0])
            except UnicodeEncodeError:
                out.append("\\u%d?" % ord(ch))
    return "".join(out)


def inline(text):
    text = escape(text)
    text = re.sub(r"\*\*(.+?)\*\*", r"{\\b \1}", text)
    return re.sub(r"\*(.+?)\*", r"{\\i \1}", text)


def to_rtf(markup):
    out = [HEADER]
    for line in markup.strip("\n").split("\n"):
        if line.startswith("# "):
            out.append(r"\pard\qc\sa120{\b\fs36\cf1 " + inline(line[2:]) + r"}\par" "\r\n")
        elif line.startswith("## "):
            out.append(r"\pard\sa60{\b\fs28\cf2 " + inline(line[3:]) + r"}\par" "\r\n")
        elif line.startswith("- "):
            out.append(r"\pard\li360\sa40\fs22 \bullet  " + inline(line[2:]) + r"\par" "\r\n")
        elif not line.strip():
            out.append(r"\pard\fs22\par" "\r\n")
        else:
            out.append(r"\pard\qj\sa80\fs22 " + inline(line) + r"\par" "\r\n")
    out.append("}\r\n")
    return "".join(out).encode("ascii")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "Help")
    os.makedirs(folder, exist_ok=True)
    for name, markup in PAGES.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(to_rtf(markup))


if __name__ == "__main__":
    main()
