// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/surfaces/PainterCanvas.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// An unmistakable background, so that a white brush shows where it paints.
const QColor Background(40, 90, 200);
// Fill is the brush colour the shape and text tests set. Ink is the colour they expect outlines in
// without ever setting a pen, so the default pen must draw black.
const QColor Fill(200, 200, 0);
const QColor Ink(Qt::black);

using TPixels = std::set<std::pair<int, int>>;

QImage BlankImage(int width = 64, int height = 64) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Background);
    return image;
}

// Collects, in (x, y) order, every pixel whose colour differs from the given one. It serves both
// for ink against the background and for ink inside a filled box.
TPixels PixelsNotOf(const QImage& image, const QColor& color) {
    TPixels pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != color)
                pixels.insert({x, y});
    return pixels;
}

bool Painted(const QImage& image, int x, int y) {
    return image.pixelColor(x, y) != Background;
}

// Draws on a fresh image through a painter canvas.
template <typename Draw> QImage DrawnImage(Draw draw, int width = 64, int height = 64) {
    QImage image = BlankImage(width, height);
    QPainter painter(&image);
    TPainterCanvas canvas(&painter);
    draw(canvas);
    return image;
}

// Draws one segment with the canvas's default pen on a fresh 64 by 64 image and returns the pixels
// it changed.
TPixels LinePixels(QPoint from, QPoint to) {
    const QImage image = DrawnImage([&](TCanvas& c) {
        c.MoveTo(from.x(), from.y());
        c.LineTo(to.x(), to.y());
    });
    return PixelsNotOf(image, Background);
}

TEST(PainterCanvasLine, LeavesOutTheEndPixelInEveryDirection) {
    const QPoint centre(32, 32);
    // The ends cover both axes and all eight octants, from runs of 18 steps down to runs of two,
    // so every slope class is checked.
    const QPoint ends[] = {{50, 32}, {14, 32}, {32, 50}, {32, 14}, {50, 40}, {14, 25},
                           {40, 50}, {25, 14}, {45, 45}, {19, 45}, {45, 19}, {19, 19},
                           {34, 33}, {30, 31}, {33, 34}, {31, 29}, {36, 34}, {28, 30}};
    for (const QPoint& end : ends) {
        SCOPED_TRACE(testing::Message() << "to " << end.x() << "," << end.y());
        const TPixels pixels = LinePixels(centre, end);
        const int dx = end.x() - centre.x(), dy = end.y() - centre.y();
        const bool xMajor = std::abs(dx) >= std::abs(dy);
        // A segment covers as many pixels as its major-axis length. To (50, 40), with dx 18 and dy
        // 8, it paints x 32 through 49: eighteen pixels, start in, end out.
        const int steps = std::max(std::abs(dx), std::abs(dy));
        EXPECT_EQ(pixels.size(), std::size_t(steps));
        EXPECT_TRUE(pixels.count({centre.x(), centre.y()}));
        EXPECT_FALSE(pixels.count({end.x(), end.y()}));
        // One pixel per step along the major axis, each nearest the exact line.
        std::set<int> majors;
        for (const auto& [x, y] : pixels) {
            // t is the pixel's fraction of the way along the major axis. For x = 41 on the way to
            // (50, 40), t is 9/18 = 0.5 and the exact y is 36, so only y = 36 lies within half a
            // pixel.
            const double t = xMajor ? double(x - centre.x()) / dx : double(y - centre.y()) / dy;
            EXPECT_GE(t, 0.0);
            EXPECT_LT(t, 1.0);
            const double exactMinor = xMajor ? centre.y() + t * dy : centre.x() + t * dx;
            EXPECT_LE(std::abs((xMajor ? y : x) - exactMinor), 0.5) << x << "," << y;
            majors.insert(xMajor ? x : y);
        }
        // Equal counts mean no two pixels share a major coordinate, so no step is doubled.
        EXPECT_EQ(majors.size(), pixels.size());
        // Drawn the other way the segment keeps its pixels, the other end left out.
        TPixels forward = pixels, backward = LinePixels(end, centre);
        forward.insert({end.x(), end.y()});
        backward.insert({centre.x(), centre.y()});
        EXPECT_EQ(forward, backward);
    }
}

TEST(PainterCanvasLine, ShortSegmentsAndChains) {
    const QImage zero = DrawnImage([](TCanvas& c) {
        c.MoveTo(10, 10);
        c.LineTo(10, 10);
    });
    // A zero-length segment paints nothing, since its only pixel is also its end.
    EXPECT_TRUE(PixelsNotOf(zero, Background).empty());

    const QImage onePixel = DrawnImage([](TCanvas& c) {
        c.MoveTo(10, 10);
        c.LineTo(11, 11);
    });
    EXPECT_EQ(PixelsNotOf(onePixel, Background), (TPixels{{10, 10}}));

    // Each LineTo starts where the last one ended, so a chain has no gaps and the last end
    // pixel alone is missing.
    const QImage chain = DrawnImage([](TCanvas& c) {
        c.MoveTo(10, 10);
        c.LineTo(20, 10);
        c.LineTo(20, 20);
    });
    EXPECT_TRUE(Painted(chain, 20, 10));
    EXPECT_TRUE(Painted(chain, 20, 19));
    EXPECT_FALSE(Painted(chain, 20, 20));
    // Ten pixels along y = 10 from x 10 to 19, then ten down x = 20 from y 10 to 19.
    EXPECT_EQ(PixelsNotOf(chain, Background).size(), 20u);
}

TEST(PainterCanvasLine, StaysWholeUnderAScalingTransform) {
    QImage image = BlankImage();
    {
        QPainter painter(&image);
        // Under a 2x scale the segment lands on device row 4 from x 4 to 20. Every pixel up to 19
        // must be painted with no gaps from the scale, and x 20 stays blank.
        painter.scale(2, 2);
        TPainterCanvas canvas(&painter);
        canvas.MoveTo(2, 2);
        canvas.LineTo(10, 2);
    }
    for (int x = 4; x < 20; ++x)
        EXPECT_TRUE(Painted(image, x, 4)) << x;
    EXPECT_FALSE(Painted(image, 20, 4));
}

TEST(PainterCanvasLine, SegmentsFarBeyondTheDeviceDrawOnlyWhatShows) {
    // A drawing area far larger than the image puts ends billions of pixels away; the visible
    // part is drawn, the end pixel still left out when it lies on the image.
    const TPixels across = LinePixels({-2000000000, 10}, {2000000000, 10});
    // Both ends lie far outside the image yet still fit in an int; only the 64 pixels of row 10
    // appear.
    EXPECT_EQ(across.size(), 64u);
    const TPixels ending = LinePixels({-2000000000, 20}, {30, 20});
    EXPECT_EQ(ending.count({29, 20}), 1u);
    EXPECT_EQ(ending.count({30, 20}), 0u);
    // The run from x 0 to 29 is thirty pixels; x 30 is the end and stays blank.
    EXPECT_EQ(ending.size(), 30u);
}

TEST(PainterCanvasLine, HonoursTheCallersClip) {
    QImage image = BlankImage();
    {
        QPainter painter(&image);
        // The clip keeps x 0 to 19. The first segment therefore shows x 10 to 19, ten pixels, and
        // the second, wholly inside, shows x 10 to 14, five.
        painter.setClipRect(QRect(0, 0, 20, 64));
        TPainterCanvas canvas(&painter);
        canvas.MoveTo(10, 10);
        canvas.LineTo(40, 10);
        canvas.MoveTo(10, 20);
        canvas.LineTo(15, 20);
    }
    EXPECT_EQ(PixelsNotOf(image, Background).size(), 10u + 5u);
    EXPECT_FALSE(Painted(image, 20, 10));
}

// On a plain image the canvas sets line pixels itself; with a clip (any clip) Qt paints them.
// Both must store the same values in every format, whatever the colour, off the image's edges
// and under a translation.
TEST(PainterCanvasLine, PixelsSetDirectlyMatchQtsOwn) {
    const auto draw = [](QImage::Format format, bool clipped) {
        QImage image(40, 30, format);
        image.fill(Background);
        QPainter painter(&image);
        if (clipped)
            painter.setClipRect(image.rect().adjusted(-5, -5, 5, 5));
        // Shifting by (3, -2) checks that directly set pixels follow the painter's transform.
        painter.translate(3, -2);
        TPainterCanvas canvas(&painter);
        // A half-transparent blue is among the colours, so blending has to agree too.
        const QColor colours[] = {Qt::black, QColor(200, 30, 60), QColor(128, 128, 128),
                                  QColor(0, 0, 255, 100)};
        // k shifts each start within a small box and each end further right, so the sixteen
        // segments cross at different slopes and several leave the image.
        int k = 0;
        for (const QColor& colour : colours)
            for (const QPoint end :
                 {QPoint(-20, 5), QPoint(60, 45), QPoint(20, -9), QPoint(7, 7)}) {
                canvas.SetPenColor(colour);
                canvas.MoveTo(10 + k % 7, 12 + k % 5);
                canvas.LineTo(end.x() + k, end.y());
                ++k;
            }
        return image;
    };
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_Grayscale8, QImage::Format_ARGB32_Premultiplied})
        EXPECT_EQ(draw(format, false), draw(format, true)) << "format " << format;
}

struct TShapeCase {
    const char* Name;
    bool Ellipse;
    bool ClearBrush;
};

void PrintTo(const TShapeCase& shape, std::ostream* out) {
    *out << shape.Name;
}

class PainterCanvasShape : public testing::TestWithParam<TShapeCase> {};

TEST_P(PainterCanvasShape, FillsWhileSolidAndLeavesOutRightAndBottomEdges) {
    const TShapeCase& shape = GetParam();
    const QRect box(QPoint(8, 10), QPoint(40, 30)); // corners (8, 10) and (41, 31)
    const QImage image = DrawnImage([&](TCanvas& c) {
        c.SetBrushColor(Fill);
        if (shape.ClearBrush)
            c.SetBrushStyle(TBrushStyle::Clear);
        // Both shapes take the exclusive corner (41, 31), so ink reaches x 40 and y 30 but never
        // 41 or 31.
        if (shape.Ellipse)
            c.Ellipse(8, 10, 41, 31);
        else
            c.Rectangle(8, 10, 41, 31);
    });
    const TPixels painted = PixelsNotOf(image, Background);
    ASSERT_FALSE(painted.empty());
    // Each bound starts past the opposite edge of the 64-pixel image, so the first pixel sets all
    // four.
    int left = 64, right = -1, top = 64, bottom = -1;
    for (const auto& [x, y] : painted) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    EXPECT_EQ(QRect(QPoint(left, top), QPoint(right, bottom)), box);
    // The centre (24, 20) shows whether the inside was filled: Fill with a solid brush, background
    // with a clear one.
    const QColor centre = image.pixelColor(box.center());
    EXPECT_EQ(centre, shape.ClearBrush ? Background : Fill);
    // The middle of the top edge, (24, 10), and of the right edge, (40, 20), are pen-coloured for
    // every shape.
    EXPECT_EQ(image.pixelColor(box.center().x(), box.top()), Ink);
    EXPECT_EQ(image.pixelColor(box.right(), box.center().y()), Ink);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PainterCanvasShape,
                         testing::Values(TShapeCase{"SolidRectangle", false, false},
                                         TShapeCase{"ClearRectangle", false, true},
                                         TShapeCase{"SolidEllipse", true, false},
                                         TShapeCase{"ClearEllipse", true, true}),
                         [](const testing::TestParamInfo<TShapeCase>& info) {
                             return info.param.Name;
                         });

// Setting a brush colour after choosing the clear style makes the brush solid again.
TEST(PainterCanvasShape, BrushColourMakesAClearBrushSolid) {
    const QImage image = DrawnImage([](TCanvas& c) {
        c.SetBrushStyle(TBrushStyle::Clear);
        c.SetBrushColor(Fill);
        c.Rectangle(10, 10, 30, 30);
    });
    EXPECT_EQ(image.pixelColor(20, 20), Fill);
}

struct TTextBox {
    QImage Image;
    QRect Cell;
};

// Writes "08" at (10, 12) and takes its cell from the same canvas's measures, so the box checks
// use the font that drew it.
TTextBox DrawnText(bool clearBrush) {
    TTextBox result;
    result.Image = DrawnImage([&](TCanvas& c) {
        c.SetBrushColor(Fill);
        if (clearBrush)
            c.SetBrushStyle(TBrushStyle::Clear);
        c.TextOut(10, 12, QStringLiteral("08"));
        result.Cell =
            QRect(10, 12, c.TextWidth(QStringLiteral("08")), c.TextHeight(QStringLiteral("08")));
    });
    return result;
}

TEST(PainterCanvasText, OpaqueBoxWhileTheBrushIsSolid) {
    const TTextBox text = DrawnText(false);
    const QImage& image = text.Image;
    const QRect& cell = text.Cell;
    EXPECT_EQ(image.pixelColor(cell.topLeft()), Fill);
    EXPECT_EQ(image.pixelColor(cell.bottomRight()), Fill);
    // One pixel past the right edge, below the bottom and before the left edge must stay
    // untouched, so the box is exactly the measured cell.
    EXPECT_EQ(image.pixelColor(cell.right() + 1, cell.top()), Background);
    EXPECT_EQ(image.pixelColor(cell.left(), cell.bottom() + 1), Background);
    EXPECT_EQ(image.pixelColor(cell.left() - 1, cell.top()), Background);
    EXPECT_FALSE(PixelsNotOf(image.copy(cell), Fill).empty()) << "no ink on the box";
}

TEST(PainterCanvasText, NoBoxWhileTheBrushIsClear) {
    const TTextBox text = DrawnText(true);
    const QImage& image = text.Image;
    EXPECT_EQ(image.pixelColor(text.Cell.topLeft()), Background);
    EXPECT_EQ(image.pixelColor(text.Cell.bottomRight()), Background);
    // Ink must exist and stay inside the measured cell even with no box behind it.
    EXPECT_FALSE(PixelsNotOf(image, Background).empty()) << "no ink";
    for (const auto& [x, y] : PixelsNotOf(image, Background))
        EXPECT_TRUE(text.Cell.contains(x, y)) << x << "," << y;
}

TEST(PainterCanvasText, TextOutMovesTheCurrentPointPastTheText) {
    int width = 0;
    const QImage image = DrawnImage([&](TCanvas& c) {
        c.SetBrushStyle(TBrushStyle::Clear);
        c.TextOut(5, 5, QStringLiteral("Ab"));
        width = c.TextWidth(QStringLiteral("Ab"));
        // The line must start where the text ended, (5 + width, 5), so it runs down that column
        // through row 50.
        c.LineTo(5 + width, 60);
    });
    EXPECT_TRUE(Painted(image, 5 + width, 50));
}

TEST(PainterCanvasText, RotatedAtZeroIsTextOut) {
    auto draw = [](bool rotated) {
        return DrawnImage([&](TCanvas& c) {
            c.SetBrushColor(Fill);
            if (rotated)
                c.RotatedTextOut(0, 7, 9, QStringLiteral("Scale 42"));
            else
                c.TextOut(7, 9, QStringLiteral("Scale 42"));
        });
    };
    // Angle zero must give the very same pixels as plain TextOut, box included.
    EXPECT_EQ(draw(true), draw(false));
}

TEST(PainterCanvasText, RotatedByNinetyReadsUpwards) {
    const QPoint anchor(20, 70);
    int width = 0, height = 0;
    const QImage image = DrawnImage(
        [&](TCanvas& c) {
            c.SetBrushStyle(TBrushStyle::Clear);
            c.RotatedTextOut(90, anchor.x(), anchor.y(), QStringLiteral("Hello"));
            width = c.TextWidth(QStringLiteral("Hello"));
            height = c.TextHeight(QStringLiteral("Hello"));
        },
        80, 80);
    const TPixels ink = PixelsNotOf(image, Background);
    ASSERT_FALSE(ink.empty());
    // The turned cell runs from the anchor up by the text width and right by the cell height.
    const QRect turnedCell(anchor.x() - 1, anchor.y() - width - 1, height + 2, width + 2);
    for (const auto& [x, y] : ink)
        EXPECT_TRUE(turnedCell.contains(x, y)) << x << "," << y;
    // The text starts at the anchor: its first letter lies in the lower part.
    int lowest = 0;
    for (const auto& pixel : ink)
        lowest = std::max(lowest, pixel.second);
    // The lowest ink must lie within four rows of the anchor, so the first letter sits at the
    // bottom, as upward text reads.
    EXPECT_GT(lowest, anchor.y() - 4);
}

QImage ImageAtDpi(int dpi) {
    QImage image(400, 200, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    // Dots per metre are dpi divided by 0.0254 metres per inch; 600 dpi gives 23622, from which
    // QPainter sizes point fonts.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

TEST(PainterCanvasText, FontSizesArePointsAtTheDevicesResolution) {
    TFont font;
    font.Size = 12;
    auto measure = [&](int dpi, int* inkHeight) {
        QImage image = ImageAtDpi(dpi);
        int height = 0;
        {
            QPainter painter(&image);
            TPainterCanvas canvas(&painter);
            canvas.FontAssign(font);
            canvas.SetBrushStyle(TBrushStyle::Clear);
            canvas.TextOut(0, 0, QStringLiteral("H"));
            height = canvas.TextHeight(QStringLiteral("H"));
        }
        int top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        *inkHeight = bottom - top + 1;
        return height;
    };
    int ink96 = 0, ink600 = 0;
    const int cell96 = measure(96, &ink96);
    const int cell600 = measure(600, &ink600);
    // 12 points are 16 pixels at 96 dpi and 100 at 600 dpi; the cell adds the descent.
    EXPECT_GE(cell96, 16);
    EXPECT_LE(cell96, 21);
    EXPECT_GE(cell600, 100);
    EXPECT_LE(cell600, 125);
    // The ink must grow by about 600/96 = 6.25, within 0.6, so the glyph itself follows the
    // resolution and not just its cell.
    EXPECT_NEAR(double(ink600) / ink96, 600.0 / 96.0, 0.6) << ink600 << " / " << ink96;
}

TEST(PainterCanvasState, KeptAcrossPainters) {
    // Built with no painter, the canvas still stores pen, font and current point, and text
    // measures still work.
    TPainterCanvas canvas;
    canvas.SetPenColor(Qt::red);
    canvas.SetFontSize(20);
    canvas.MoveTo(5, 5);
    const int unattachedHeight = canvas.TextHeight(QStringLiteral("0"));
    EXPECT_GT(unattachedHeight, 0);

    QImage image = BlankImage();
    {
        QPainter painter(&image);
        // The stored red pen and the point (5, 5) take effect once a painter is attached.
        canvas.SetPainter(&painter);
        canvas.LineTo(5, 30);
        canvas.SetPainter(nullptr);
    }
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(canvas.FontSize(), 20);

    QImage second = BlankImage();
    {
        QPainter painter(&second);
        canvas.SetPainter(&painter);
        // The current point (5, 30) carries over from the first painter, so the red line starts
        // there on the second image.
        canvas.LineTo(30, 30);
        canvas.SetPainter(nullptr);
    }
    EXPECT_EQ(second.pixelColor(5, 30), QColor(Qt::red));
}

TEST(PainterCanvasVector, SvgGetsTheExactSegmentAndBox) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(100, 80));
    svg.setViewBox(QRect(0, 0, 100, 80));
    {
        QPainter painter(&svg);
        TPainterCanvas canvas(&painter);
        canvas.MoveTo(10, 20);
        canvas.LineTo(70, 50);
        canvas.Rectangle(5, 6, 35, 46);
    }
    const QString text = QString::fromUtf8(buffer.data());
    // The segment must reach the SVG as one polyline with its exact ends, not as separate pixels.
    EXPECT_TRUE(text.contains(QStringLiteral("points=\"10,20 70,50 \""))) << qPrintable(text);
    // Rectangle(5, 6, 35, 46) must become width 30 and height 40, its far corner exclusive as on
    // images.
    EXPECT_TRUE(text.contains(QStringLiteral("<rect x=\"5\" y=\"6\" width=\"30\" height=\"40\"")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("stroke-linecap=\"butt\"")));
}

} // namespace
