// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVarLengthArray>

#include <cstdint>
#include <unordered_map>
#include <vector>

// What the clearance of a made-to-measure page asks of the ink of a part of it.
enum class TInkClearance {
    // Lines ask nothing; texts (the labels) keep a tenth of their size from any other ink.
    Labels,
    // As Labels, and the texts keep FreeGapMm from the ink of every other part: the check ruler.
    FreeTexts,
    // Everything keeps FreeGapMm from the ink of every other part, its texts a tenth of their
    // size from its own too: a register mark, a page label, the caption.
    Free,
};

// The shortest distance between two segments, 0 where they meet.
double SegmentDistance(const QLineF& a, const QLineF& b);

// What a drawing covers, in millimetres: its lines, circle outlines and text cells, the box
// around all of them, and whether an area is clear of them. Coordinates handed in are in the
// drawing's own units and multiplied by UnitsToMm.
//
// It also keeps the ink itself, for the rule an instrument maker typesets by: no text's glyphs
// come nearer any other ink than a tenth of the text's size, and nothing free-standing nearer
// the ink of another part than FreeGapMm. Lines are kept with their width, texts by the box of
// their glyphs.
class TDrawingExtent {
public:
    static constexpr double FreeGapMm = 1;
    static constexpr double TextGapPerSize = 0.1;

    explicit TDrawingExtent(double unitsToMm = 1) : UnitsToMm_(unitsToMm) {}

    // The part the following ink belongs to, by an id of the caller's; ink added before any
    // part is named belongs to part 0, of labels.
    void BeginPart(int part, TInkClearance clearance, const QString& name);
    // The width of the following lines and outlines, in the drawing's units.
    void SetLineWidth(double width) { HalfWidthMm_ = width * UnitsToMm_ / 2; }
    // The drawing is to be stretched by these factors across and down (a printer's
    // correction, through a TScaledCanvas) while its texts keep their size: a text's width and
    // height then come in as that canvas measures them, and its cell is kept as it lands,
    // brought back into the drawing's units.
    void SetTextStretch(double x, double y) {
        StretchX_ = x;
        StretchY_ = y;
    }

    // Keeps only the bounds of what is added from now on, not its ink: for a layout that asks
    // only where the drawing reaches.
    void KeepBoundsOnly() { BoundsOnly_ = true; }
    // Room for so many more lines and texts, asked once before they are added.
    void Reserve(std::size_t lines, std::size_t texts);
    void AddLine(const QPointF& from, const QPointF& to);
    void AddBox(const QPointF& corner1, const QPointF& corner2);
    void AddEllipse(const QPointF& corner1, const QPointF& corner2);
    // A text cell of the given size, turned counter-clockwise about its top-left corner, and
    // mirrored left to right about it where asked.
    void AddText(double angleDegrees, const QPointF& origin, double width, double height,
                 bool mirrored = false);
    // The same with its ink: the box of its glyphs in the cell's own frame (x along the text
    // from the cell's corner, y down), for a text of sizeMm.
    void AddText(double angleDegrees, const QPointF& origin, double width, double height,
                 const QRectF& glyphBox, double sizeMm, const QString& text);

    // Takes in the other extent's ink, in its parts.
    void Merge(const TDrawingExtent& other);

    QRectF Bounds() const { return Bounds_; }
    // What was added, in millimetres: the lines and the text cells.
    const std::vector<QLineF>& Lines() const { return Lines_; }
    const std::vector<QPolygonF>& Cells() const { return Cells_; }
    // Whether any line, outline or text cell reaches into the area.
    bool Touches(const QRectF& area) const;

    // Every two pieces of ink nearer each other than the rule allows, said in words; at most
    // the number given.
    std::vector<QString> Clashes(std::size_t most = SIZE_MAX) const;
    // Whether the candidate's ink keeps the rule with this ink.
    bool Admits(const TDrawingExtent& candidate) const;
    // What is left of a line of that width once it keeps the rule with the texts here: the
    // pieces of it, in order, none where a text stands in its way (measured as if its ends were
    // round, which leaves a flat end a little more room).
    std::vector<QLineF> ClearPieces(const QLineF& line, double width) const;

    // A piece of ink in millimetres: a segment, a convex polygon (a line of a width, a text's
    // glyph box) or a circle outline, with what the rule asks of it.
    // Two for a segment, four for a line of a width or a glyph box: kept in the ink itself, for
    // the layout adds thousands of pieces each time it plans a radius.
    using TInkPoints = QVarLengthArray<QPointF, 4>;
    struct TInk {
        TInkPoints Points; // two for a segment, more for a polygon; none for a circle
        QPointF Centre;
        double Radius = 0;
        double HalfWidth = 0;
        // A text's: a tenth of its size; 0 for lines.
        double TextGap = 0;
        bool Free = false;
        int Part = 0;
        QString What;
        QRectF Box; // about the ink, its width included
    };

private:
    double UnitsToMm_;
    double StretchX_ = 1;
    double StretchY_ = 1;
    QRectF Bounds_;
    bool Empty_ = true;
    bool BoundsOnly_ = false;
    std::vector<QLineF> Lines_;
    std::vector<QPolygonF> Cells_;
    std::vector<QRectF> Ellipses_;
    std::vector<TInk> Ink_;
    double HalfWidthMm_ = 0;
    int Part_ = 0;
    TInkClearance Clearance_ = TInkClearance::Labels;
    QString PartName_ = QStringLiteral("drawing");
    // Where the ink lies, for Admits: each piece under the cells of a grid that its box covers,
    // the long ones apart; built once a few candidates have been measured (before, the pieces
    // are gone through, as the index would cost more than it saves), and brought up to the ink
    // as it grows.
    struct TInkIndex {
        static constexpr double CellMm = 8;
        static constexpr int MostCells = 64;
        static constexpr int QueriesBeforeIndex = 8;
        int Queries = 0;
        std::unordered_map<std::int64_t, std::vector<std::uint32_t>> Cells;
        std::vector<std::uint32_t> Long;
        std::size_t Indexed = 0;
        double LargestTextGap = 0;
    };
    mutable TInkIndex Index_;

    QPointF InMm(const QPointF& point) const { return point * UnitsToMm_; }
    void Include(const QPointF& point);
    void AddInk(TInk ink, bool text);
    void FinishInk(TInk& ink, bool text);
    void UpdateIndex() const;
    // Whether every piece whose box may reach into the area keeps the test.
    template <typename TTest> bool AllNear(const QRectF& area, TTest test) const;
    // The box, given about a text's origin as the text was measured, where the text lands.
    QPolygonF LandedBox(double angleDegrees, const QPointF& origin, const QRectF& box,
                        bool mirrored) const;
};
