#!/usr/bin/python3
"""readdxf.py FILE [--cad] NAME=VALUE...: reads a corbel's DXF back with ezdxf and, with --cad,
opens it in LibreCAD (dxf2pdf, headless), and fails when it is not the corbel of the given inputs
and results (nMain, phiMain, a, t, te, b, cover, brV; lengths in cm, bar diameters in mm).

The file must be in millimetres ($INSUNITS 4) on the six layers; its section must hold one circle
of the bar's radius for each main bar, at the cover and spread from cover to cover, and brV
vertical stirrup branches; the corbel's outline and the section must be the corbel's size; the
dimensions a, t, te, b and cover must say their values; the header's extents must hold every
line. Prints "ok" and exits 0, or prints what is wrong and exits 1."""

import os
import re
import subprocess
import sys
import tempfile

import ezdxf
from ezdxf import bbox

LAYERS = ["CONCRETE", "MAIN-STEEL", "H-STIRRUPS", "V-STIRRUPS", "DIMENSIONS", "TEXT"]
TOLERANCE = 1e-6


def segments(entity):
    """The straight pieces of a LINE or an LWPOLYLINE, as pairs of (x, y)."""
    if entity.dxftype() == "LINE":
        return [((entity.dxf.start.x, entity.dxf.start.y), (entity.dxf.end.x, entity.dxf.end.y))]
    points = [(p[0], p[1]) for p in entity.get_points("xy")]
    if entity.closed:
        points.append(points[0])
    return list(zip(points, points[1:]))


def box(entity):
    points = [(p[0], p[1]) for p in entity.get_points("xy")]
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def near(x, y, tolerance=TOLERANCE):
    return abs(x - y) <= tolerance * max(1.0, abs(x), abs(y))


def check(path, expected):
    wrong = []
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    if doc.header.get("$INSUNITS") != 4:
        wrong.append("$INSUNITS is %r, not 4 (mm)" % doc.header.get("$INSUNITS"))
    names = {layer.dxf.name for layer in doc.layers}
    wrong += ["no layer %s" % name for name in LAYERS if name not in names]
    used = {e.dxf.layer for e in msp}
    wrong += ["nothing on layer %s" % name for name in LAYERS if name not in used]

    mm = lambda name: expected[name] * 10
    cover, b, t, te, a = mm("cover"), mm("b"), mm("t"), mm("te"), mm("a")

    concrete = [e for e in msp.query("LWPOLYLINE") if e.dxf.layer == "CONCRETE"]
    outline = [e for e in concrete if not e.closed and len(e) == 4]
    section = [e for e in concrete if e.closed and len(e) == 4]
    if len(outline) != 1 or len(section) != 1:
        wrong.append("%d outlines and %d sections of the corbel on CONCRETE, not one each" % (len(outline), len(section)))
        return wrong
    x0, y0, x1, y1 = box(outline[0])
    if not (near(x1 - x0, a + max(2 * cover, 150)) and near(y1 - y0, max(t, te, 0))):
        wrong.append("the corbel's outline is %g by %g mm, not %g by %g" % (x1 - x0, y1 - y0, a + max(2 * cover, 150), max(t, te)))
    sx0, sy0, sx1, sy1 = box(section[0])
    if not (near(sx1 - sx0, b) and near(sy1 - sy0, t)):
        wrong.append("the section is %g by %g mm, not %g by %g" % (sx1 - sx0, sy1 - sy0, b, t))

    bars = [e for e in msp.query("CIRCLE") if e.dxf.layer == "MAIN-STEEL"]
    if len(bars) != expected["nMain"]:
        wrong.append("%d main-bar circles, not nMain = %d" % (len(bars), expected["nMain"]))
    for bar in bars:
        if not near(bar.dxf.radius, expected["phiMain"] / 2):
            wrong.append("a main bar of radius %g mm, not %g" % (bar.dxf.radius, expected["phiMain"] / 2))
            break
        if not (near(bar.dxf.center.y, sy1 - cover) and sx0 + cover - TOLERANCE <= bar.dxf.center.x <= sx1 - cover + TOLERANCE):
            wrong.append("a main bar at (%g, %g), not at the cover inside the section" % (bar.dxf.center.x, bar.dxf.center.y))
            break
    xs = sorted(bar.dxf.center.x for bar in bars)
    if len(xs) >= 2 and not (near(xs[0], sx0 + cover) and near(xs[-1], sx1 - cover)):
        wrong.append("the main bars run from %g to %g mm, not from cover to cover" % (xs[0] - sx0, xs[-1] - sx0))

    # A branch is an upright piece of a vertical stirrup inside the section.
    branches = set()
    for e in msp:
        if e.dxf.layer != "V-STIRRUPS" or e.dxftype() not in ("LINE", "LWPOLYLINE"):
            continue
        for (px, py), (qx, qy) in segments(e):
            if near(px, qx) and sx0 < px < sx1 and sy0 <= min(py, qy) and max(py, qy) <= sy1:
                branches.add(round(px, 6))
    if len(branches) != expected["brV"]:
        wrong.append("%d vertical stirrup branches in the section, not brV = %d" % (len(branches), expected["brV"]))

    said = [e.dxf.text for e in msp.query("TEXT") if e.dxf.layer == "DIMENSIONS"]
    for name in ("a", "t", "te", "b", "cover"):
        found = [s for s in said if s.startswith(name + " = ")]
        value = float(found[0][len(name) + 3:].replace(",", ".")) if found else None
        if value is None or not near(value, expected[name], 1e-9):
            wrong.append("the dimension %s says %r, not %g" % (name, found[0] if found else None, expected[name]))

    low, high = doc.header.get("$EXTMIN"), doc.header.get("$EXTMAX")
    drawn = bbox.extents(e for e in msp if e.dxftype() != "TEXT")
    if low is None or high is None or not (
        low[0] <= drawn.extmin.x + TOLERANCE and low[1] <= drawn.extmin.y + TOLERANCE
        and high[0] >= drawn.extmax.x - TOLERANCE and high[1] >= drawn.extmax.y - TOLERANCE):
        wrong.append("the header's extents %r to %r do not hold the lines' %r to %r" % (low, high, drawn.extmin, drawn.extmax))
    return wrong


def open_in_cad(path):
    """LibreCAD prints the file to a PDF; the page must have something drawn on it."""
    with tempfile.TemporaryDirectory() as home:
        # Into a folder of its own, by the file's name (its -o is not heeded by every version).
        pdf = os.path.join(home, os.path.splitext(os.path.basename(path))[0] + ".pdf")
        env = dict(os.environ, HOME=home, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=home)
        run = subprocess.run(["librecad", "dxf2pdf", "-a", "-t", home, path], env=env, capture_output=True, text=True,
                             timeout=120)
        if run.returncode != 0 or not os.path.exists(pdf):
            return ["LibreCAD did not print %s: %s" % (path, run.stderr.strip()[-400:])]
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
        if not re.search(r"Pages:\s+1\n", info):
            return ["LibreCAD's PDF of %s is not one page: %s" % (path, info)]
        grey = subprocess.run(["pdftoppm", "-gray", "-r", "40", "-singlefile", pdf], capture_output=True).stdout
        # A binary PGM: its header ends at the third line end.
        pixels = grey.split(b"\n", 3)[3]
        inked = sum(1 for p in pixels if p < 128)
        if inked < len(pixels) // 500:
            return ["LibreCAD drew next to nothing of %s (%d of %d pixels)" % (path, inked, len(pixels))]
    return []


def main(arguments):
    path, cad = arguments[0], "--cad" in arguments
    expected = {}
    for given in arguments[1:]:
        if given == "--cad":
            continue
        name, value = given.split("=")
        expected[name] = float(value.replace(",", "."))
    for name in ("nMain", "brV"):
        expected[name] = int(expected[name])
    wrong = check(path, expected) + (open_in_cad(path) if cad else [])
    for line in wrong:
        print("%s: %s" % (path, line))
    if not wrong:
        print("ok")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
