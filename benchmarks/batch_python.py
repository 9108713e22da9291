#!/usr/bin/env python3
"""Designs a corbel schedule the straightforward way, as an engineer would script it: the csv
module, float() on every cell, the design formulas written out in Python.

    benchmarks/batch_python.py SCHEDULE.csv > results.csv

It is the alternative that corbel-batch is timed against (benchmarks/batch-speed.sh). It reads a
schedule that gives all seventeen inputs as plain numbers (make-realistic-schedule writes one) and
writes the same columns as corbel-batch, each formula evaluated in the same order, so that its
numbers are the same doubles, its messages and the code checks' warnings the same words: on such
a schedule its output is corbel-batch's byte for byte. It leaves out what the tool does beyond
that: the leading-number rule of the window's fields and the warnings of doubtful readings, the
checks of the file itself.
"""

import csv
import math
import sys

INPUTS = ["Qu", "Nu", "Fcu", "Fy", "Fyv", "Fyh", "a", "y", "t", "te", "cover", "b",
          "brV", "brH", "phiMain", "phiV", "phiH"]
NOT_NEGATIVE = {"Qu", "Nu", "cover"}
QUANTITIES = ["Mu", "qu", "An", "Asf", "C1", "J", "Af", "As1", "As2", "Asmin", "As", "Ah",
              "nMain", "nH", "sV", "AvReq"]


def bar_area(phi):
    return (22.0 * (phi * phi)) / 2800.0


def count(ratio):
    n = math.floor(ratio) + 1
    return max(n, 2)


def shortest(value):
    """The shortest text that reads back the same double, as corbel-batch writes it."""
    text = repr(value)
    return text[:-2] if text.endswith(".0") else text


def general(value):
    """At most 15 significant digits, as the result lines write them."""
    if value == 0:
        return "0"
    return ("%.15g" % value).replace("e", "E")


def shown(value, limit):
    """A value for the words, to two decimals, or to as many as tell it from its limit."""
    for places in range(2, 16):
        factor = 10.0 ** places
        rounded = round(value * factor) / factor  # halves to even, as the engine rounds
        if rounded != limit or value == limit:
            return general(rounded)
    return general(value)


def check_words(v, q):
    """The code checks a completed design breaks, in the engine's words."""
    words = []
    a_over_d = v["a"] / (v["t"] - v["cover"])
    if not a_over_d <= 1:
        words.append("a/d = %s is above 1: the member is not a short corbel" % shown(a_over_d, 1))
    ratio = v["Nu"] / v["Qu"] if v["Qu"] != 0 else math.inf
    below = ratio < 0.2
    if below or not ratio <= 1:
        if not math.isfinite(ratio):
            words.append("Nu/Qu has no value with Qu = 0: Nu may not exceed Qu")
        elif below:
            words.append("Nu/Qu = %s is below 0.2: Nu is to be taken as at least 0.2 Qu" % shown(ratio, 0.2))
        else:
            words.append("Nu/Qu = %s is above 1: Nu may not exceed Qu" % shown(ratio, 1))
    half_t = v["t"] / 2
    if not v["te"] >= half_t:
        words.append("te = %s is below t/2 = %s: the outer end is too shallow" % (shown(v["te"], half_t), general(half_t)))
    if not q["sV"] > 0:
        words.append("no vertical stirrup spacing fits: sV = 0, use larger or more vertical stirrups")
    return "; ".join(words)


def design(v):
    """The quantities worked out, the status, message and warnings, and the three lines."""
    q = {}
    for name in INPUTS:
        if name == "te":
            continue
        if v[name] < 0 or (v[name] == 0 and name not in NOT_NEGATIVE):
            rule = "must not be negative" if name in NOT_NEGATIVE else "must be above 0"
            return q, "input-error", "input data error: %s %s" % (name, rule), "", ("", "", "")
    Qu, Nu, Fcu, Fy, Fyv = v["Qu"], v["Nu"], v["Fcu"], v["Fy"], v["Fyv"]
    a, y, t, cover, b = v["a"], v["y"], v["t"], v["cover"], v["b"]
    d = t - cover
    yArm = y + cover
    q["Mu"] = (Qu * a) / 100.0 + (Nu * yArm) / 100.0
    q["qu"] = (Qu * 1000.0) / (d * b)
    if q["qu"] > 50 or q["qu"] > 0.15 * Fcu:
        return q, "shear-friction-unsafe", "shear friction is unsafe , increase dimension", "", ("", "", "")
    q["An"] = ((Nu * 1000.0) * 1.15) / Fy
    q["Asf"] = q["An"] + ((Qu * 1000.0) * 1.15) / (1.2 * Fy)
    q["C1"] = d / math.sqrt((q["Mu"] * 100000.0) / (Fcu * b))
    if q["C1"] < 2.2:
        return q, "depth-unsafe", "depth is unsafe , please increase depth and redesign", "", ("", "", "")
    xi = (2.5 - math.sqrt(6.25 - 28.0 / (q["C1"] * q["C1"]))) / 2.0
    xi = max(xi, 0.125)
    q["J"] = (1.0 - (0.4 * xi)) / 1.15
    q["Af"] = (q["Mu"] * 100000.0) / ((Fy * d) * q["J"])
    q["As1"] = q["An"] + q["Af"]
    q["As2"] = q["An"] + (2.0 * q["Asf"]) / 3.0
    q["Asmin"] = (((0.03 * Fcu) * d) * b) / Fy
    larger = q["As1"] if q["As1"] > q["As2"] else q["As2"]
    q["As"] = larger if larger > q["Asmin"] else q["Asmin"]
    q["Ah"] = 0.5 * (q["As"] - q["An"])
    q["nMain"] = count(q["As"] / bar_area(v["phiMain"]))
    q["nH"] = count(q["Ah"] / (v["brH"] * bar_area(v["phiH"])))
    sV = 20
    while True:
        q["AvReq"] = ((4.0 * b) * sV) / Fyv
        if v["brV"] * bar_area(v["phiV"]) < q["AvReq"]:
            sV -= 5
        else:
            break
    q["sV"] = sV
    lines = ("As= %s cm2   use %d bars" % (general(round(q["As"] * 100) / 100), q["nMain"]),
             "use %d stirrups" % q["nH"], "stirrup @ %d cm" % sV)
    return q, "designed", "", check_words(v, q), lines


def main():
    with open(sys.argv[1], newline="") as schedule:
        reader = csv.DictReader(schedule)
        out = csv.writer(sys.stdout, lineterminator="\n")
        out.writerow(reader.fieldnames + ["status", "message", "warnings"] + QUANTITIES +
                     ["main_line", "horizontal_line", "vertical_line"])
        for row in reader:
            values = {name: float(row[name]) for name in INPUTS}
            q, status, message, warnings, lines = design(values)
            cells = [shortest(q[name]) if isinstance(q.get(name), float) else str(q.get(name, ""))
                     for name in QUANTITIES]
            out.writerow([row[name] for name in reader.fieldnames] + [status, message, warnings] + cells +
                         list(lines))


if __name__ == "__main__":
    main()
