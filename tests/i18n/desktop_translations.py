#!/usr/bin/env python3
"""The menu entry and the AppStream metadata speak every shipped language:
each language has its GenericName, Comment and Keywords (and the name, which
stays Bytesnip), its summary, each paragraph of the description and the
screenshot's caption; both files validate.

    desktop_translations.py SOURCE_DIR
"""
import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def main(source):
    languages = [line.strip() for line in (source / "i18n/languages").read_text().splitlines()
                 if line.strip() and not line.startswith("#")]
    faults = []

    entry_text = (source / "app/bytesnip.desktop.in").read_text(encoding="utf-8")
    entry = dict(line.split("=", 1) for line in entry_text.splitlines() if "=" in line)
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        for code in languages:
            value = entry.get(f"{key}[{code}]", "")
            if not value or value == entry[key] and key != "Name":
                faults.append(f"bytesnip.desktop.in: {key}[{code}] missing or English")
            elif key == "Name" and value != "Bytesnip":
                faults.append(f"bytesnip.desktop.in: the name stays Bytesnip, not {value}")
            elif key == "Keywords" and not value.endswith(";"):
                faults.append(f"bytesnip.desktop.in: Keywords[{code}] must end in ';'")

    metainfo = source / "packaging/test.bytesnip.Bytesnip.metainfo.xml"
    root = ET.parse(metainfo).getroot()
    for path in ("summary", "description/p", "screenshots/screenshot/caption"):
        elements = root.findall(path)
        english = [e for e in elements if XML_LANG not in e.attrib]
        for code in languages:
            translated = [e for e in elements if e.get(XML_LANG) == code and (e.text or "").strip()]
            if len(translated) != len(english):
                faults.append(f"metainfo: {path} has {len(translated)} of {len(english)} in {code}")

    with tempfile.TemporaryDirectory() as work:
        installed = pathlib.Path(work) / "bytesnip.desktop"
        installed.write_text(entry_text.replace("@BYTESNIP_EXEC@", "/usr/bin/bytesnip"), encoding="utf-8")
        for command in (["desktop-file-validate", str(installed)], ["appstreamcli", "validate", "--no-net", str(metainfo)]):
            run = subprocess.run(command, capture_output=True, text=True)
            if run.returncode != 0:
                faults.append(f"{command[0]} failed:\n{run.stdout}{run.stderr}")

    for fault in faults:
        print("FAIL:", fault)
    if not faults:
        print(f"PASS: menu entry and metadata in {len(languages)} languages, both valid")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
