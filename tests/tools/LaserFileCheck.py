#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the exporter's DXF and SVG back with independent readers (ezdxf, ElementTree) and
compares them with the exact trace of the same options: the geometry to 1e-6 mm, every stroke
once, the layers, the units, the three text modes and the hairline.

Usage: LaserFileCheck.py EXPORTER"""

import collections
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

import ezdxf
import ezdxf.disassemble
import ezdxf.recover

EXPORTER = sys.argv.pop(1) if len(sys.argv) > 1 else "graduator-export"
PAGE_HEIGHT = 297.0  # A4 portrait: DXF's y runs up from the page's bottom edge
PAGE_WIDTH = 210.0
TOLERANCE = 1e-6
CENTRE_TOLERANCE = 0.05
SVG = "{http://www.w3.org/2000/svg}"
# The layouts the checks run on: a sextant at a given radius and the CD disc at its real size.
LAYOUTS = {
    "sextant": ["--radius-mm", "160", "--instrument", "sextant", "--div", "6"],
    "cd": ["--exact", "--cd", "on"],
}

WORK = tempfile.TemporaryDirectory()


def export(options, suffix):
    path = os.path.join(WORK.name, "scale-%d.%s" % (abs(hash(tuple(options))), suffix))
    subprocess.run([EXPORTER, "--format", suffix, "-o", path] + options, check=True,
                   stderr=subprocess.DEVNULL)
    return path


class Trace:
    """The lines, circles and texts of an exact trace, in page millimetres."""

    def __init__(self, options):
        out = subprocess.run([EXPORTER, "--format", "trace", "--exact"] + options, check=True,
                             capture_output=True, text=True).stdout
        self.lines, self.circles, self.texts = [], [], []
        current = None
        for line in out.splitlines():
            call, _, rest = line.partition(" ")
            numbers = [float(n) for n in re.findall(r"-?\d+\.\d+", rest.split('"')[0])]
            if call == "MoveTo":
                current = tuple(numbers)
            elif call == "LineTo":
                self.lines.append((current, tuple(numbers)))
                current = tuple(numbers)
            elif call == "Ellipse":
                x1, y1, x2, y2 = numbers
                self.circles.append(((x1 + x2) / 2, (y1 + y2) / 2, (x2 - x1) / 2))
            elif call in ("TextOut", "RotatedText"):
                angle = numbers[0] if call == "RotatedText" else 0.0
                self.texts.append((angle, numbers[-2], numbers[-1], rest.split('"')[1]))


def page_point(point):
    return (point[0], PAGE_HEIGHT - point[1])


def close(a, b, tolerance=TOLERANCE):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


def undirected(segment):
    return tuple(sorted(segment))


def turned(point, centre, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    dx, dy = point[0] - centre[0], point[1] - centre[1]
    return (centre[0] + c * dx - s * dy, centre[1] + s * dx + c * dy)


def box_centre(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2)


def ink_centres(polylines, texts):
    """Each label's box centre in a polyline mode: the polylines given to the nearest text-mode
    centre, their ink box taken in the label's own turned frame."""
    groups = collections.defaultdict(list)
    for points in polylines:
        middle = box_centre(points)
        nearest = min(range(len(texts)), key=lambda k: math.dist(middle, texts[k][0]))
        groups[nearest].extend(points)
    centres = {}
    for k, points in groups.items():
        centre, angle = texts[k]
        upright = [turned(p, centre, -angle) for p in points]
        centres[k] = turned(box_centre(upright), centre, angle)
    return centres


def overlapping(segments):
    """The segments that share more than a point with another on the same line."""
    lines = collections.defaultdict(list)
    for a, b in segments:
        length = math.dist(a, b)
        if length < 1e-9:
            continue
        ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
        if ux < -1e-12 or (abs(ux) <= 1e-12 and uy < 0):
            ux, uy = -ux, -uy
        key = (round(math.atan2(uy, ux), 7), round(ux * a[1] - uy * a[0], 5))
        along = sorted((ux * a[0] + uy * a[1], ux * b[0] + uy * b[1]))
        lines[key].append((along[0], along[1], (a, b)))
    found = []
    for pieces in lines.values():
        pieces.sort()
        reach = -math.inf
        for start, end, segment in pieces:
            if start < reach - 1e-6:
                found.append(segment)
            reach = max(reach, end)
    return found


class DxfGeometry(unittest.TestCase):
    def test_lines_and_circles_match_the_trace_once_each(self):
        for name, options in LAYOUTS.items():
            with self.subTest(layout=name):
                trace = Trace(options)
                doc = ezdxf.readfile(export(options, "dxf"))
                self.assertEqual(doc.header.get("$INSUNITS"), 4)
                space = doc.modelspace()
                lines = [(tuple(e.dxf.start)[:2], tuple(e.dxf.end)[:2]) for e in space.query("LINE")]
                self.assertEqual(len(lines), len(trace.lines))
                found = sorted(undirected(segment) for segment in lines)
                wanted = sorted(undirected((page_point(a), page_point(b)))
                                for a, b in trace.lines)
                for got, want in zip(found, wanted):
                    self.assertTrue(close(got[0], want[0]) and close(got[1], want[1]),
                                    (got, want))
                self.assertEqual(len(set((tuple(round(v, 9) for v in p) for p in s)
                                         for s in found)), len(found), "a stroke written twice")
                circles = sorted((e.dxf.center[0], e.dxf.center[1], e.dxf.radius)
                                 for e in space.query("CIRCLE"))
                wanted_circles = sorted((x, PAGE_HEIGHT - y, r) for x, y, r in trace.circles)
                self.assertEqual(len(circles), len(wanted_circles))
                for got, want in zip(circles, wanted_circles):
                    self.assertTrue(close(got, want), (got, want))
                self.assertEqual(len(space.query("TEXT")), len(trace.texts))

    def test_no_two_strokes_overlap(self):
        """Each stroke once for a cutter: collinear lines meet at most at a point (a radial
        where its end tick begins, the CD's middle radial where the centre mark's line ends,
        radials along the centre mark's arms on an arc of 180 degrees)."""
        layouts = dict(LAYOUTS)
        layouts["arc of 180"] = ["--radius-mm", "60", "--arc-deg", "180", "--mirror", "off"]
        layouts["drum"] = ["--drum", "on", "--drum-vernier", "0.1"]
        for name, options in layouts.items():
            with self.subTest(layout=name):
                space = ezdxf.readfile(export(options, "dxf")).modelspace()
                lines = [(tuple(e.dxf.start)[:2], tuple(e.dxf.end)[:2]) for e in space.query("LINE")]
                self.assertGreater(len(lines), 100)
                self.assertEqual(overlapping(lines), [])
        # The reader itself finds a stroke drawn over another.
        self.assertEqual(len(overlapping([((0, 0), (0, 10)), ((0, 5), (0, 20)),
                                          ((0, 20), (0, 30)), ((1, 1), (2, 2))])), 1)

    def test_a_calibrated_file_declares_the_paper(self):
        """Not the paper divided by the correction, which a viewer's fit to page would undo."""
        options = LAYOUTS["sextant"] + ["--scale-x", "1.004", "--scale-y", "0.998"]
        header = ezdxf.readfile(export(options, "dxf")).header
        self.assertEqual(tuple(header["$LIMMIN"])[:2], (0, 0))
        self.assertEqual(tuple(header["$LIMMAX"])[:2], (210, 297))
        svg = ElementTree.parse(export(options, "svg")).getroot()
        self.assertEqual((svg.get("width"), svg.get("height")), ("210mm", "297mm"))

    def test_a_strict_reader_finds_nothing_to_repair(self):
        for name, options in LAYOUTS.items():
            with self.subTest(layout=name):
                doc, recovery = ezdxf.recover.readfile(export(options, "dxf"))
                self.assertEqual([fix.message for fix in recovery.fixes], [])
                audit = doc.audit()
                self.assertEqual([fix.message for fix in audit.fixes + audit.errors], [])

    def test_layers_are_the_svgs_with_the_same_elements(self):
        for name, options in LAYOUTS.items():
            with self.subTest(layout=name):
                doc = ezdxf.readfile(export(options, "dxf"))
                dxf_counts = collections.Counter(e.dxf.layer for e in doc.modelspace())
                svg = ElementTree.parse(export(options, "svg")).getroot()
                svg_counts = {g.get("id"): len(list(g)) for g in svg.iter(SVG + "g")
                              if len(list(g)) > 0}
                self.assertEqual(dict(dxf_counts), svg_counts)
                self.assertTrue(set(svg_counts) <= {layer.dxf.name for layer in doc.layers})


class TextModes(unittest.TestCase):
    def label_texts(self, doc):
        return [((e.dxf.align_point[0], e.dxf.align_point[1]), e.dxf.rotation, e.dxf.height)
                for e in doc.modelspace().query("TEXT")]

    def test_text_mode_places_each_label_in_its_cell(self):
        options = LAYOUTS["sextant"]
        trace = Trace(options)
        doc = ezdxf.readfile(export(options + ["--text", "text"], "dxf"))
        texts = doc.modelspace().query("TEXT")
        self.assertEqual(sorted(e.dxf.text for e in texts), sorted(t[3] for t in trace.texts))
        by_text = collections.defaultdict(list)
        for angle, x, y, text in trace.texts:
            by_text[text].append((angle, page_point((x, y))))
        for entity in texts:
            centre = (entity.dxf.align_point[0], entity.dxf.align_point[1])
            # Into the label's own frame: x along the text from its cell's corner, y down.
            candidates = []
            for angle, origin in by_text[entity.dxf.text]:
                upright = turned(centre, origin, -angle)
                # Labels of the same text (the ruler's "10" and the scale's) are told apart by
                # their turn, then by how near they are.
                candidates.append((abs(angle - entity.dxf.rotation), math.dist(centre, origin),
                                   upright[0] - origin[0], origin[1] - upright[1]))
            difference, _, across, down = min(candidates)
            self.assertLess(difference, TOLERANCE)
            self.assertGreater(across, 0)
            self.assertLess(across, len(entity.dxf.text) * entity.dxf.height)
            self.assertGreater(down, 0)
            self.assertLess(down, 2 * entity.dxf.height)

    def test_outline_is_closed_and_stroke_open_and_both_centred_as_the_text(self):
        for name, options in LAYOUTS.items():
            texts = self.label_texts(ezdxf.readfile(export(options + ["--text", "text"], "dxf")))
            centres = [(centre, angle) for centre, angle, _ in texts]
            for mode, closed in (("outline", True), ("stroke", False)):
                with self.subTest(layout=name, mode=mode):
                    doc = ezdxf.readfile(export(options + ["--text", mode], "dxf"))
                    space = doc.modelspace()
                    self.assertEqual(len(space.query("TEXT")), 0)
                    polylines = space.query("LWPOLYLINE")
                    self.assertGreater(len(polylines), len(texts))
                    self.assertTrue(all(p.closed == closed for p in polylines))
                    found = ink_centres([[(x, y) for x, y, *_ in p.get_points()]
                                         for p in polylines], centres)
                    self.assertEqual(len(found), len(texts))
                    for k, centre in found.items():
                        self.assertLess(math.dist(centre, centres[k][0]), CENTRE_TOLERANCE,
                                        (mode, k))

    def test_svg_outline_paths_close_and_stroke_polylines_stay_open(self):
        options = LAYOUTS["sextant"]
        outline = ElementTree.parse(export(options + ["--text", "outline"], "svg")).getroot()
        paths = list(outline.iter(SVG + "path"))
        self.assertTrue(paths)
        self.assertFalse(list(outline.iter(SVG + "text")))
        labels = next(g for g in outline.iter(SVG + "g") if g.get("id") == "labels")
        self.assertEqual(labels.get("fill"), "none")
        for path in paths:
            contours = [c.strip() for c in path.get("d").split("M") if c.strip()]
            self.assertTrue(all(c.endswith("Z") for c in contours), path.get("d"))
            self.assertIn(path.get("fill"), (None, "none"), "an outline is drawn, not filled")
            self.assertNotIn(path.get("stroke"), (None, "none"))
        stroke = ElementTree.parse(export(options + ["--text", "stroke"], "svg")).getroot()
        self.assertFalse(list(stroke.iter(SVG + "text")) or list(stroke.iter(SVG + "path")))
        for polyline in stroke.iter(SVG + "polyline"):
            points = polyline.get("points").split()
            self.assertGreater(len(points), 1)

    def test_pdf_embeds_a_font_only_in_the_text_mode(self):
        options = LAYOUTS["sextant"]
        for mode, fonts in (("text", True), ("outline", False), ("stroke", False)):
            with self.subTest(mode=mode):
                listing = subprocess.run(["pdffonts", export(options + ["--text", mode], "pdf")],
                                         check=True, capture_output=True, text=True).stdout
                self.assertEqual(len(listing.splitlines()) > 2, fonts, listing)


class Hairline(unittest.TestCase):
    def test_every_stroke_is_a_hairline(self):
        for mode in ("text", "stroke"):
            options = LAYOUTS["sextant"] + ["--text", mode]
            with self.subTest(mode=mode):
                normal = ezdxf.readfile(export(options, "dxf")).modelspace()
                self.assertEqual({e.dxf.lineweight for e in normal}, {9})  # 0.1 mm at CAD's 0.09
                hairline = ezdxf.readfile(export(options + ["--hairline"], "dxf")).modelspace()
                self.assertEqual({e.dxf.lineweight for e in hairline}, {0})
                svg = ElementTree.parse(export(options + ["--hairline"], "svg")).getroot()
                widths = {g.get("stroke-width") for g in svg.iter(SVG + "g") if len(list(g))}
                self.assertEqual(widths, {"0.001"})


class Reversed(unittest.TestCase):
    """A reversed page is the unreversed one mirrored about the page's middle, texts included."""

    def test_dxf_is_the_mirror_image_with_its_texts_written_backwards(self):
        options = LAYOUTS["sextant"] + ["--check-ruler", "off"]
        flip = lambda point: (PAGE_WIDTH - point[0], point[1])
        for mode in ("text", "outline"):
            with self.subTest(mode=mode):
                plain = ezdxf.readfile(export(options + ["--text", mode], "dxf")).modelspace()
                mirror = ezdxf.readfile(export(options + ["--text", mode, "--reversed", "on"],
                                               "dxf")).modelspace()
                self.assertEqual(len(plain), len(mirror))
                for a, b in zip(plain, mirror):
                    self.assertEqual(a.dxftype(), b.dxftype())
                    self.assertEqual(a.dxf.layer, b.dxf.layer)
                    if a.dxftype() == "CIRCLE":
                        want, got = [flip(a.dxf.center), (a.dxf.radius,)], [b.dxf.center,
                                                                             (b.dxf.radius,)]
                    elif a.dxftype() == "LINE":
                        want, got = [flip(a.dxf.start), flip(a.dxf.end)], [b.dxf.start, b.dxf.end]
                    elif a.dxftype() == "LWPOLYLINE":
                        want = [flip(p) for p in a.get_points("xy")]
                        got = list(b.get_points("xy"))
                    else:
                        # The box of the text as ezdxf lays it out, from its start corner.
                        self.assertEqual(a.dxftype(), "TEXT")
                        self.assertFalse(a.is_backward)
                        self.assertTrue(b.is_backward)
                        self.assertFalse(b.is_upside_down)
                        want = [flip(v) for p in ezdxf.disassemble.to_primitives([a])
                                for v in p.vertices()]
                        got = [v for p in ezdxf.disassemble.to_primitives([b])
                               for v in p.vertices()]
                    self.assertEqual(len(got), len(want))
                    for g, w in zip(got, want):
                        self.assertTrue(close(tuple(g)[:2], tuple(w)[:2], 1e-5),
                                        (a.dxftype(), g, w))

    def test_svg_texts_are_mirrored_about_their_corner(self):
        svg = ElementTree.parse(export(LAYOUTS["sextant"] + ["--reversed", "on"], "svg"))
        transforms = [t.get("transform") for t in svg.getroot().iter(SVG + "text")]
        self.assertTrue(transforms)
        self.assertTrue(all(" scale(-1 1) rotate(" in t for t in transforms), transforms)


class CutLines(unittest.TestCase):
    """The band's and the vernier piece's outlines: one closed path each, on layer cut."""

    OPTIONS = LAYOUTS["sextant"] + ["--cut-lines", "on", "--vernier-piece", "on"]

    def test_dxf_outlines_are_closed_polylines_on_layer_cut(self):
        space = ezdxf.readfile(export(self.OPTIONS, "dxf")).modelspace()
        cuts = space.query('*[layer=="cut"]')
        self.assertEqual(len(cuts), 2)
        for outline in cuts:
            self.assertEqual(outline.dxftype(), "LWPOLYLINE")
            self.assertTrue(outline.closed)
            self.assertGreater(len(outline), 8)
        self.assertGreater(len(space.query('*[layer=="vernier-piece"]')), 21)

    def test_svg_outlines_are_closed_paths_dashed_unless_a_hairline(self):
        for hairline in ([], ["--hairline"]):
            with self.subTest(hairline=bool(hairline)):
                svg = ElementTree.parse(export(self.OPTIONS + hairline, "svg")).getroot()
                cut = next(g for g in svg.iter(SVG + "g") if g.get("id") == "cut")
                paths = list(cut)
                self.assertEqual(len(paths), 2)
                for path in paths:
                    self.assertEqual(path.tag, SVG + "path")
                    data = path.get("d")
                    self.assertTrue(data.startswith("M") and data.endswith("Z"), data)
                    self.assertEqual(data.count("M"), 1)
                    self.assertEqual(path.get("stroke-dasharray") is None, bool(hairline))


class PrinterCorrection(unittest.TestCase):
    """A correction below one shrinks the drawing but not its labels: large labels drawn as
    strokes still keep the spare, as corrected, inside A4's printable area, on a sheet of the
    paper's own size."""

    CORRECTION = 0.9345
    OPTIONS = ["--exact", "--instrument", "sextant", "--font-size", "100", "--text", "stroke",
               "--scale-x", str(CORRECTION), "--scale-y", str(CORRECTION)]

    def assert_inside(self, points, page):
        margin = 10 * 25.4 / 72 + 5 * self.CORRECTION - TOLERANCE
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.assertGreaterEqual(min(xs), margin)
        self.assertLessEqual(max(xs), page[0] - margin)
        self.assertGreaterEqual(min(ys), margin)
        self.assertLessEqual(max(ys), page[1] - margin)

    def test_svg_ink_stays_inside_the_printable_area(self):
        svg = ElementTree.parse(export(self.OPTIONS, "svg")).getroot()
        self.assertEqual((svg.get("width"), svg.get("height")), ("210mm", "297mm"))
        self.assertEqual(svg.get("viewBox"), "0 0 210 297")
        points = []
        for line in svg.iter(SVG + "line"):
            points += [(float(line.get("x1")), float(line.get("y1"))),
                       (float(line.get("x2")), float(line.get("y2")))]
        for polyline in svg.iter(SVG + "polyline"):
            points += [tuple(map(float, p.split(","))) for p in polyline.get("points").split()]
        for circle in svg.iter(SVG + "circle"):
            x, y, r = (float(circle.get(k)) for k in ("cx", "cy", "r"))
            points += [(x - r, y - r), (x + r, y + r)]
        self.assertTrue(list(svg.iter(SVG + "polyline")), "the labels are strokes")
        self.assert_inside(points, (210, 297))

    def test_dxf_ink_stays_inside_the_printable_area(self):
        space = ezdxf.readfile(export(self.OPTIONS, "dxf")).modelspace()
        points = []
        for line in space.query("LINE"):
            points += [tuple(line.dxf.start)[:2], tuple(line.dxf.end)[:2]]
        for polyline in space.query("LWPOLYLINE"):
            points += [(x, y) for x, y, *_ in polyline.get_points()]
        for circle in space.query("CIRCLE"):
            x, y, _ = circle.dxf.center
            r = circle.dxf.radius
            points += [(x - r, y - r), (x + r, y + r)]
        self.assertTrue(space.query("LWPOLYLINE"), "the labels are strokes")
        self.assert_inside(points, (210, 297))


class FaceNames(unittest.TestCase):
    """A face name is written escaped, or refused before anything is written."""

    def test_names_are_escaped_where_the_format_can_hold_them(self):
        face = 'Åland "x" & <y>'
        style = ezdxf.readfile(export(["--exact", "--font", face], "dxf")).styles.get("Standard")
        self.assertIn((1000, '\\U+00E5land"x"&<y>.ttf'), list(style.get_xdata("ACAD")))
        ElementTree.parse(export(["--exact", "--font", face], "svg"))
        ElementTree.parse(export(["--font", "Åland"], "svg"))

    def test_names_a_file_cannot_hold_are_refused(self):
        cases = [("dxf", ["--exact"], "Arial\n  0\nLINE"), ("svg", ["--exact"], "Arial\tx"),
                 ("trace", [], "Arial\nx"), ("svg", [], 'A"B'), ("svg", [], "A&B"),
                 ("svg", [], "A<B")]
        for suffix, options, face in cases:
            with self.subTest(format=suffix, face=face):
                path = os.path.join(WORK.name, "refused." + suffix)
                run = subprocess.run([EXPORTER, "--format", suffix, "-o", path, "--font", face] +
                                     options, capture_output=True, text=True)
                self.assertEqual(run.returncode, 2, run.stderr)
                self.assertIn("--font: ", run.stderr)
                self.assertFalse(os.path.exists(path))

if __name__ == "__main__":
    unittest.main(verbosity=2)
