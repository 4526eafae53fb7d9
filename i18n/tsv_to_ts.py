#!/usr/bin/env python3
"""Fills the catalogs' unfinished translations from translations.tsv.

translations.tsv holds every text of the program with its translations, one
row a text (one row a plural form, numbered in `form`, for a text with a
count). A catalog's message takes the row of its context, source text and
comment; failing that, the rows of its source text, if they all agree, since
a text may change its context when the code moves it. Finished translations
are left as they are. Afterwards `make translations` writes the catalogs in
lupdate's own layout again.

    i18n/tsv_to_ts.py [CATALOG.ts ...]    (default: every catalog in i18n/)
"""
import csv
import pathlib
import sys
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def read_table(path):
    """{(context, source, comment): {language: [form, ...]}}"""
    table = {}
    with open(path, encoding="utf-8", newline="") as f:
        rows = csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE)
        languages = rows.fieldnames[4:]
        for row in rows:
            key = (row["context"], unescape(row["source"]), unescape(row["comment"]))
            entry = table.setdefault(key, {language: [] for language in languages})
            for language in languages:
                if row[language]:
                    entry[language].append(unescape(row[language]))
    return table


def by_source(table, source, language):
    found = {tuple(entry[language]) for (_, text, _), entry in table.items() if text == source and entry[language]}
    return list(found.pop()) if len(found) == 1 else None


def fill(catalog, table):
    tree = ET.parse(catalog)
    root = tree.getroot()
    language = catalog.stem[len("bytesnip_"):]
    filled, missing = 0, []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") != "unfinished":
                continue
            source = message.findtext("source")
            key = (name, source, message.findtext("comment") or "")
            forms = table[key][language] if key in table and table[key][language] else by_source(table, source, language)
            numerus = translation.findall("numerusform")
            if not forms or len(forms) < max(1, len(numerus)):
                missing.append(f"{name}: {source!r}")
                continue
            if numerus:
                for form, text in zip(numerus, forms):
                    form.text = text
            else:
                translation.text = forms[0]
            del translation.attrib["type"]
            filled += 1
    tree.write(catalog, encoding="utf-8", xml_declaration=True)
    return filled, missing


def main(arguments):
    table = read_table(HERE / "translations.tsv")
    catalogs = [pathlib.Path(a) for a in arguments] or sorted(HERE.glob("bytesnip_*.ts"))
    failed = False
    for catalog in catalogs:
        filled, missing = fill(catalog, table)
        print(f"{catalog.name}: {filled} filled, {len(missing)} without a row in translations.tsv")
        for text in missing:
            print("   ", text)
        failed = failed or bool(missing)
    print("Now run `make translations` to write the catalogs in lupdate's layout.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
