#!/usr/bin/env python3
"""Writes a small .xlsx by hand, cell by cell, for the tests of hostile and unlucky sheets.

    makesheet.py OUT.xlsx CELL...

Each CELL is REF=KIND:VALUE, KIND one of s (a text), n (a number), e (a formula whose stored
result is an error: e:FORMULA:ERROR) or f (a formula: f:FORMULA:NUMBER). "rows:N:FIRST" writes N
schedule rows from row FIRST on, mark, Qu and Nu in columns A to C.
"""
import sys
import zipfile
from xml.sax.saxutils import escape

PARTS = {
    "[Content_Types].xml": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    '<Default Extension="xml" ContentType="application/xml"/>'
    '<Override PartName="/xl/workbook.xml" '
    'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
    '<Override PartName="/xl/worksheets/sheet1.xml" '
    'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>',
    "_rels/.rels": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
    'officeDocument" Target="xl/workbook.xml"/></Relationships>',
    "xl/workbook.xml": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
    'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
    '<sheets><sheet name="schedule" sheetId="1" r:id="rId1"/></sheets></workbook>',
    "xl/_rels/workbook.xml.rels": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
    'worksheet" Target="worksheets/sheet1.xml"/></Relationships>',
}


def split_ref(ref):
    letters = ref.rstrip("0123456789")
    column = 0
    for c in letters:
        column = column * 26 + ord(c) - ord("A") + 1
    return int(ref[len(letters):]), column


def cell_xml(ref, kind, value):
    if kind == "s":
        return f'<c r="{ref}" t="inlineStr"><is><t xml:space="preserve">{escape(value)}</t></is></c>'
    if kind == "n":
        return f'<c r="{ref}"><v>{value}</v></c>'
    formula, _, result = value.partition(":")
    if kind == "e":
        return f'<c r="{ref}" t="e"><f>{escape(formula)}</f><v>{escape(result)}</v></c>'
    return f'<c r="{ref}"><f>{escape(formula)}</f><v>{result}</v></c>'


def main():
    out, entries = sys.argv[1], sys.argv[2:]
    rows = {}
    for entry in entries:
        if entry.startswith("rows:"):
            _, count, first = entry.split(":")
            for i in range(int(count)):
                r = int(first) + i
                for ref, kind, value in ((f"A{r}", "s", f"C{i}"), (f"B{r}", "n", str(10 + i % 60)),
                                         (f"C{r}", "n", str(i % 9))):
                    rows.setdefault(r, []).append((1 + "ABC".index(ref[0]), cell_xml(ref, kind, value)))
            continue
        ref, _, rest = entry.partition("=")
        kind, _, value = rest.partition(":")
        row, column = split_ref(ref)
        rows.setdefault(row, []).append((column, cell_xml(ref, kind, value)))
    body = "".join(
        f'<row r="{r}">' + "".join(x for _, x in sorted(cells)) + "</row>" for r, cells in sorted(rows.items()))
    sheet = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
             '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
             f"<sheetData>{body}</sheetData></worksheet>")
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        for name, text in PARTS.items():
            z.writestr(name, text)
        z.writestr("xl/worksheets/sheet1.xml", sheet)


if __name__ == "__main__":
    main()
