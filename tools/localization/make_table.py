#!/usr/bin/env python3
"""Builds the game's text table, assets/Localization/Localization.xml, from texts.json.

texts.json is the readable source: one entry per text id ("textId") with a note on where the game
shows it and its text in each of the 16 languages (ko en ja zhs zht de it es fr id pt vi
tr th ru hi). "same_as_en" lists the languages whose proper word is spelt as in English
(bowling terms such as "Strike!", words such as "OK"), so a check can tell them from
untranslated copies.

The output is an XML Spreadsheet 2003 workbook (what a spreadsheet program saves as
"XML Spreadsheet"): row 0 names the columns (ID, Note, then the languages), row 1 holds
free notes and is skipped by the reader, every further row is one text.

Before anything is written the texts are checked: every game term in its glossary word
(glossary.json, see glossary_check.py) and marks that read right (typography_check.py).
Any finding stops the build with one line per text.

Usage: tools/localization/make_table.py [--check]
  --check  also exit 1 when the shipped table differs from what texts.json gives.
"""
import json
import sys
from pathlib import Path
from xml.sax.saxutils import escape

sys.dont_write_bytecode = True  # no __pycache__ beside the source
import glossary_check  # noqa: E402
import typography_check  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
SOURCE = Path(__file__).resolve().parent / "texts.json"
GLOSSARY = Path(__file__).resolve().parent / "glossary.json"
TABLE = ROOT / "assets" / "Localization" / "Localization.xml"


def cell(text, kind="String"):
    return f'<Cell><Data ss:Type="{kind}">{escape(str(text))}</Data></Cell>'


def build(source):
    languages = source["languages"]
    columns = ["ID", "Note"] + languages
    rows = []
    rows.append("<Row>" + "".join(cell(c) for c in columns) + "</Row>")
    rows.append("<Row>" + cell("") + cell("Generated from tools/localization/texts.json by make_table.py; "
                                          "edit the source, not this file.") + "</Row>")
    for entry in source["texts"]:
        missing = [lang for lang in languages if not entry.get(lang)]
        if missing:
            raise SystemExit(f"text {entry['textId']} has no text for {', '.join(missing)}")
        rows.append("<Row>" + cell(entry["textId"], "Number") + cell(entry["note"]) +
                    "".join(cell(entry[lang]) for lang in languages) + "</Row>")
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<?mso-application progid="Excel.Sheet"?>',
        '<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet"',
        ' xmlns:o="urn:schemas-microsoft-com:office:office"',
        ' xmlns:x="urn:schemas-microsoft-com:office:excel"',
        ' xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet"',
        ' xmlns:html="http://www.w3.org/TR/REC-html40">',
        '<Worksheet ss:Name="Localization">',
        f'<Table ss:ExpandedColumnCount="{len(columns)}" ss:ExpandedRowCount="{len(rows)}">',
        *rows,
        "</Table>",
        "</Worksheet>",
        "</Workbook>",
        "",
    ])


def problems(source, glossary):
    """Every reason not to ship the texts, one line each."""
    return (glossary_check.check(glossary, source["texts"], source["languages"]) +
            typography_check.check(source["texts"], source["languages"]))


def main():
    source = json.loads(SOURCE.read_text(encoding="utf-8"))
    glossary = json.loads(GLOSSARY.read_text(encoding="utf-8"))
    found = problems(source, glossary)
    if found:
        print("\n".join(found), file=sys.stderr)
        print(f"{len(found)} problem(s) in {SOURCE.name}; nothing written", file=sys.stderr)
        return 1
    table = build(source)
    if "--check" in sys.argv[1:]:
        if not TABLE.exists() or TABLE.read_text(encoding="utf-8") != table:
            print(f"{TABLE} is out of date; run {Path(__file__).name}", file=sys.stderr)
            return 1
        return 0
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    TABLE.write_text(table, encoding="utf-8")
    print(f"wrote {TABLE.relative_to(ROOT)}: {len(source['texts'])} texts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
