#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a tiled, printer-corrected PDF of the exporter back with poppler, page by page, as the
person who trims and glues the pages would: laid on each other so that one register mark covers
its twin, every other mark of the shared strip covers its twin too (the pages differ by a shift
alone, in the printed page's millimetres), and every page's ink stays inside its printable area.

Usage: TiledPagesCheck.py EXPORTER"""

import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

EXPORTER = sys.argv.pop(1) if len(sys.argv) > 1 else "graduator-export"
SVG = "{http://www.w3.org/2000/svg}"
MM_PER_PT = 25.4 / 72
MARGIN_MM = 10 * MM_PER_PT  # the exporter's page: the paper less 10 points on every side
TILE_OVERLAP_MM = 10  # the strip neighbouring pages share
ARM_MM = 3  # a register mark's arm, before the correction
TOLERANCE_MM = 0.005  # what Qt's PDF keeps of a coordinate, far finer than any print
DPI = 600
PIXEL_MM = 25.4 / DPI
WORK = tempfile.TemporaryDirectory()


def export(options):
    path = os.path.join(WORK.name, "tiles-%d.pdf" % abs(hash(tuple(options))))
    subprocess.run([EXPORTER, "--format", "pdf", "-o", path] + options, check=True,
                   stderr=subprocess.DEVNULL)
    return path


def page_count(pdf):
    info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def strokes(pdf, page):
    """The straight strokes of a page, in the page's millimetres from its top-left corner."""
    svg = os.path.join(WORK.name, "page-%d.svg" % page)
    subprocess.run(["pdftocairo", "-svg", "-f", str(page), "-l", str(page), pdf, svg], check=True)
    segments = []
    for path in ElementTree.parse(svg).getroot().iter(SVG + "path"):
        if "stroke:none" in path.get("style", "stroke:none"):
            continue
        a, b, c, d, e, f = [float(v) for v in
                            re.findall(r"-?[\d.]+", path.get("transform", "matrix(1,0,0,1,0,0)"))]
        points = []
        for x, y in re.findall(r"[ML] (-?[\d.]+) (-?[\d.]+)", path.get("d")):
            x, y = float(x), float(y)
            points.append(((a * x + c * y + e) * MM_PER_PT, (b * x + d * y + f) * MM_PER_PT))
        segments += zip(points, points[1:])
    return segments


def crosses(segments, across, down):
    """The register marks: a horizontal and a vertical arm of the corrected length, one centre."""
    horizontal = []
    for (x1, y1), (x2, y2) in segments:
        if abs(y1 - y2) < 1e-6 and abs(abs(x2 - x1) - 2 * ARM_MM * across) < TOLERANCE_MM:
            horizontal.append(((x1 + x2) / 2, y1))
    found = []
    for (x1, y1), (x2, y2) in segments:
        if abs(x1 - x2) < 1e-6 and abs(abs(y2 - y1) - 2 * ARM_MM * down) < TOLERANCE_MM:
            centre = (x1, (y1 + y2) / 2)
            if any(abs(h[0] - centre[0]) < TOLERANCE_MM and abs(h[1] - centre[1]) < TOLERANCE_MM
                   for h in horizontal):
                found.append(centre)
    return found


def ink_bounds(pdf, page):
    """The smallest box about every inked pixel of the page, in millimetres."""
    prefix = os.path.join(WORK.name, "ink")
    subprocess.run(["pdftoppm", "-r", str(DPI), "-gray", "-f", str(page), "-l", str(page),
                    "-singlefile", pdf, prefix], check=True)
    with open(prefix + ".pgm", "rb") as image:
        data = image.read()
    header = re.match(rb"P5\s+(\d+)\s+(\d+)\s+255\s", data)
    width, height = int(header.group(1)), int(header.group(2))
    pixels = data[header.end():]
    left, right, top, bottom = width, -1, height, -1
    for row in range(height):
        line = pixels[row * width:(row + 1) * width]
        stripped = line.lstrip(b"\xff")
        if not stripped:
            continue
        top, bottom = min(top, row), row
        left = min(left, width - len(stripped))
        right = max(right, len(line.rstrip(b"\xff")) - 1)
    return left * PIXEL_MM, top * PIXEL_MM, (right + 1) * PIXEL_MM, (bottom + 1) * PIXEL_MM


class TiledPages(unittest.TestCase):
    CASES = {
        "sextant at 400 mm, corrected": (["--radius-mm", "400", "--instrument", "sextant"],
                                         1.004, 0.998, 2, 3),
        "octant at 400 mm, corrected the other way": (
            ["--radius-mm", "400", "--instrument", "octant"], 0.995, 1.003, 2, 2),
    }

    def test_register_marks_coincide_and_ink_stays_inside(self):
        for name, (options, across, down, rows, columns) in self.CASES.items():
            with self.subTest(name):
                pdf = export(options + ["--scale-x", str(across), "--scale-y", str(down)])
                self.assertEqual(page_count(pdf), rows * columns)
                marks = {}
                for page in range(1, rows * columns + 1):
                    left, top, right, bottom = ink_bounds(pdf, page)
                    # The paper the layout is made for, A4 in millimetres (its MediaBox holds
                    # whole points, 595 x 842).
                    width, height = 210, 297
                    # The printable area; a pixel the clipped edge of a line greys antialiased
                    # may reach past it.
                    self.assertGreaterEqual(left, MARGIN_MM - PIXEL_MM, page)
                    self.assertGreaterEqual(top, MARGIN_MM - PIXEL_MM, page)
                    self.assertLessEqual(right, width - MARGIN_MM + PIXEL_MM, page)
                    self.assertLessEqual(bottom, height - MARGIN_MM + PIXEL_MM, page)
                    marks[divmod(page - 1, columns)] = sorted(
                        crosses(strokes(pdf, page), across, down))
                # Each page's neighbour to the right and below shares marks with it.
                for (row, column), own in marks.items():
                    for neighbour in [(row, column + 1), (row + 1, column)]:
                        if neighbour not in marks:
                            continue
                        theirs = marks[neighbour]
                        # The twins: the marks of the strip the two pages share, in the same
                        # order along it.
                        below = neighbour[0] > row
                        axis, side, factor = (1, 297, down) if below else (0, 210, across)
                        reach = TILE_OVERLAP_MM * factor + TOLERANCE_MM
                        mine = [m for m in own if m[axis] > side - MARGIN_MM - reach]
                        twins = [m for m in theirs if m[axis] < MARGIN_MM + reach]
                        along = 0 if below else 1
                        mine.sort(key=lambda m: m[along])
                        twins.sort(key=lambda m: m[along])
                        self.assertGreaterEqual(len(mine), 2, (row, column, neighbour))
                        self.assertEqual(len(mine), len(twins), (row, column, neighbour))
                        shift = (twins[0][0] - mine[0][0], twins[0][1] - mine[0][1])
                        for a, b in zip(mine, twins):
                            self.assertAlmostEqual(b[0] - a[0], shift[0], delta=TOLERANCE_MM)
                            self.assertAlmostEqual(b[1] - a[1], shift[1], delta=TOLERANCE_MM)


if __name__ == "__main__":
    unittest.main()
