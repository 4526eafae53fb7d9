#!/usr/bin/env python3
"""A pseudo-language for the fit test: every text of a catalog 40 % longer.

    pseudo_catalog.py SOURCE.ts OUT.ts

Reads the source texts of SOURCE.ts (any shipped catalog: they all hold the
same sources) and writes OUT.ts, in which each translation is its source with
accented letters and a tail of more of them, so that each line is about 40 %
longer and no font can pass it for English. What the program relies on is
kept: the placeholders (%1, %L2, %n), the access key (the letter after a
single "&" stays plain, so Alt+letter still types it), "&&", the line breaks,
and a text without letters (a number, "0") as it is.
"""

import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans(
    "AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpRrSsTtUuWwYyZz",
    "ÅåƁƀÇçĐđÉéƑƒĜĝĤĥÎîĴĵĶķĻļḾḿÑñÖöÞþŘřŠšŢţÛûŴŵÝýŽž",
)
FILLER = "ēļōñĝàţîöñ"
KEPT = re.compile(r"(%L?\d{1,2}|%L?n|&&|&.)")
TRAILING = re.compile(r"[\s:：.。!?…]*$")
LONGER = 0.4


def pseudo_line(line):
    parts = KEPT.split(line)
    # The split keeps the kept tokens at the odd places.
    shown = "".join(part if i % 2 else part.translate(ACCENTED) for i, part in enumerate(parts))
    visible = len(re.sub(r"&(?=[^&])", "", line))
    extra = math.ceil(visible * LONGER)
    tail = (FILLER * (extra // len(FILLER) + 1))[:extra]
    # Before the closing punctuation, so that a label still ends in its colon.
    end = TRAILING.search(shown).start()
    return shown[:end] + tail + shown[end:]


def pseudo(text):
    if not any(ch.isalpha() for ch in text):
        return text
    return "\n".join(pseudo_line(line) for line in text.split("\n"))


def main(source, out):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        text = message.findtext("source", "")
        translation = message.find("translation")
        for child in list(translation):
            translation.remove(child)
        translation.attrib.clear()
        if text == "QT_LAYOUT_DIRECTION":
            # Qt's direction setting, not a text: the pseudo-language reads left to right.
            translation.text = "LTR"
        elif message.get("numerus") == "yes":
            translation.text = None
            # English has two forms; both are the longer text.
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(out, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
