#!/usr/bin/env python3
"""Designs a corbel schedule the straightforward way, as an engineer would script it: the csv
module, float() on every cell, the design formulas written out in Python.

    benchmarks/batch_python.py SCHEDULE.csv > results.csv

It is the alternative that corbel-batch is timed against (benchmarks/batch-speed.sh). It reads a
schedule that gives all seventeen inputs as plain numbers (make-realistic-schedule writes one) and
writes the same result columns as corbel-batch, each formula evaluated in the same order, so that
its numbers are the same doubles. It leaves out what the tool does beyond that: the leading-number
rule of the window's fields, the warnings, the checks of the file itself.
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
    text = "%.15g" % value
    return "0" if text == "-0" else text


def design(v):
    """The quantities worked out, the status and message, and the three lines."""
    q = {}
    for name in INPUTS:
        if name == "te":
            continue
        if v[name] < 0 or (v[name] == 0 and name not in NOT_NEGATIVE):
            return q, "input-error", "input data error", ("", "", "")
    Qu, Nu, Fcu, Fy, Fyv = v["Qu"], v["Nu"], v["Fcu"], v["Fy"], v["Fyv"]
    a, y, t, cover, b = v["a"], v["y"], v["t"], v["cover"], v["b"]
    d = t - cover
    yArm = y + cover
    q["Mu"] = (Qu * a) / 100.0 + (Nu * yArm) / 100.0
    q["qu"] = (Qu * 1000.0) / (d * b)
    if q["qu"] > 50 or q["qu"] > 0.15 * Fcu:
        return q, "shear-friction-unsafe", "shear friction is unsafe , increase dimension", ("", "", "")
    q["An"] = ((Nu * 1000.0) * 1.15) / Fy
    q["Asf"] = q["An"] + ((Qu * 1000.0) * 1.15) / (1.2 * Fy)
    q["C1"] = d / math.sqrt((q["Mu"] * 100000.0) / (Fcu * b))
    if q["C1"] < 2.2:
        return q, "depth-unsafe", "depth is unsafe , please increase depth and redesign", ("", "", "")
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
    return q, "designed", "", lines


def main():
    with open(sys.argv[1], newline="") as schedule:
        reader = csv.DictReader(schedule)
        out = csv.writer(sys.stdout, lineterminator="\n")
        out.writerow(reader.fieldnames + ["status", "message"] + QUANTITIES +
                     ["main_line", "horizontal_line", "vertical_line"])
        for row in reader:
            values = {name: float(row[name]) for name in INPUTS}
            q, status, message, lines = design(values)
            cells = [shortest(q[name]) if isinstance(q.get(name), float) else str(q.get(name, ""))
                     for name in QUANTITIES]
            out.writerow([row[name] for name in reader.fieldnames] + [status, message] + cells + list(lines))


if __name__ == "__main__":
    main()
