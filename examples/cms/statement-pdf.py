#!/usr/bin/env python3
"""Writes a CMS task's statement as a one-page PDF from the example's text: statement-pdf.py TEXT VARIANT PDF.

A line "|" is a gap; a line that starts "batch: " or "output: " belongs to that variant of the task alone (Batch or
OutputOnly). The page uses Helvetica, which every PDF reader has, so nothing is embedded."""
import sys


def page(lines):
    """The page's content stream: the first line as the title, the rest as text below it."""
    esc = lambda s: s.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")
    y, ops = 800, ["BT"]
    for i, line in enumerate(lines):
        if line == "|":
            y -= 8
            continue
        ops.append("/F1 %d Tf 1 0 0 1 56 %d Tm (%s) Tj" % (16 if i == 0 else 10, y, esc(line)))
        y -= 22 if i == 0 else 14
    return "\n".join(ops + ["ET"]) + "\n"


def pdf(stream):
    """A PDF of one A4 page with that content, its cross-reference table at the byte offsets it needs."""
    objs = ["<< /Type /Catalog /Pages 2 0 R >>",
            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
            "<< /Length %d >>\nstream\n%sendstream" % (len(stream), stream)]
    out, offsets = "%PDF-1.4\n", []
    for i, o in enumerate(objs):
        offsets.append(len(out))
        out += "%d 0 obj\n%s\nendobj\n" % (i + 1, o)
    xref = len(out)
    out += "xref\n0 %d\n0000000000 65535 f \n" % (len(objs) + 1) + "".join("%010d 00000 n \n" % o for o in offsets)
    return out + "trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objs) + 1, xref)


def main():
    if len(sys.argv) != 4 or sys.argv[2] not in ("batch", "output"):
        sys.exit("usage: statement-pdf.py TEXT batch|output PDF")
    text, variant, target = sys.argv[1:]
    lines = []
    with open(text, encoding="ascii") as f:
        for line in f.read().splitlines():
            tag, _, rest = line.partition(": ")
            if tag in ("batch", "output"):
                if tag == variant:
                    lines.append(rest)
            else:
                lines.append(line)
    with open(target, "w", encoding="ascii", newline="\n") as f:
        f.write(pdf(page(lines)))


main()
