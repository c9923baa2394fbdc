// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scale/DrawingExtent.h"

#include "engine/scale/GoldenSection.h"
#include "engine/surfaces/ScaledCanvas.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

// The length of (x, y). Lengths here are millimetres of a page, far from where squaring
// overflows: the plain root is several times cheaper than std::hypot, and the clearance rule
// measures hundreds of thousands of them while a scale is laid out.
double Norm(double x, double y) {
    return std::sqrt(x * x + y * y);
}

} // namespace

void TDrawingExtent::Include(const QPointF& point) {
    if (Empty_) {
        Bounds_ = QRectF(point, point);
        Empty_ = false;
        return;
    }
    Bounds_.setLeft(std::min(Bounds_.left(), point.x()));
    Bounds_.setRight(std::max(Bounds_.right(), point.x()));
    Bounds_.setTop(std::min(Bounds_.top(), point.y()));
    Bounds_.setBottom(std::max(Bounds_.bottom(), point.y()));
}

void TDrawingExtent::BeginPart(int part, TInkClearance clearance, const QString& name) {
    Part_ = part;
    Clearance_ = clearance;
    PartName_ = name;
}

// The ink is made in place, at the end of the list: the layout adds thousands of pieces.
void TDrawingExtent::FinishInk(TInk& ink, bool text) {
    ink.Part = Part_;
    ink.Free =
        Clearance_ == TInkClearance::Free || (text && Clearance_ == TInkClearance::FreeTexts);
    if (ink.What.isEmpty())
        ink.What = PartName_;
    QRectF box;
    if (ink.Points.empty())
        box = QRectF(ink.Centre - QPointF(ink.Radius, ink.Radius),
                     ink.Centre + QPointF(ink.Radius, ink.Radius));
    else {
        double left = ink.Points[0].x(), right = left, top = ink.Points[0].y(), bottom = top;
        for (const QPointF& point : ink.Points) {
            left = std::min(left, point.x());
            right = std::max(right, point.x());
            top = std::min(top, point.y());
            bottom = std::max(bottom, point.y());
        }
        box = QRectF(QPointF(left, top), QPointF(right, bottom));
    }
    const double w = ink.HalfWidth;
    ink.Box = box.adjusted(-w, -w, w, w);
}

void TDrawingExtent::Reserve(std::size_t lines, std::size_t texts) {
    if (BoundsOnly_)
        return;
    Lines_.reserve(Lines_.size() + lines);
    Cells_.reserve(Cells_.size() + texts);
    Ink_.reserve(Ink_.size() + lines + texts);
}

void TDrawingExtent::AddInk(TInk ink, bool text) {
    FinishInk(Ink_.emplace_back(std::move(ink)), text);
}

void TDrawingExtent::Merge(const TDrawingExtent& other) {
    if (!other.Empty_) {
        Include(other.Bounds_.topLeft());
        Include(other.Bounds_.bottomRight());
    }
    Lines_.insert(Lines_.end(), other.Lines_.begin(), other.Lines_.end());
    Cells_.insert(Cells_.end(), other.Cells_.begin(), other.Cells_.end());
    Ellipses_.insert(Ellipses_.end(), other.Ellipses_.begin(), other.Ellipses_.end());
    Ink_.insert(Ink_.end(), other.Ink_.begin(), other.Ink_.end());
}

void TDrawingExtent::AddLine(const QPointF& from, const QPointF& to) {
    const QPointF a = InMm(from), b = InMm(to);
    Include(a);
    Include(b);
    if (BoundsOnly_)
        return;
    Lines_.emplace_back(a, b);
    // Lines end flat: a line of a width is the rectangle about it.
    TInk& ink = Ink_.emplace_back();
    const QPointF along = b - a;
    const double length = Norm(along.x(), along.y());
    if (length > 0 && HalfWidthMm_ > 0) {
        const QPointF side = QPointF(-along.y(), along.x()) * (HalfWidthMm_ / length);
        ink.Points.append(a + side);
        ink.Points.append(b + side);
        ink.Points.append(b - side);
        ink.Points.append(a - side);
    } else {
        ink.Points.append(a);
        ink.Points.append(b);
    }
    FinishInk(ink, false);
}

void TDrawingExtent::AddBox(const QPointF& corner1, const QPointF& corner2) {
    Include(InMm(corner1));
    Include(InMm(corner2));
}

void TDrawingExtent::AddEllipse(const QPointF& corner1, const QPointF& corner2) {
    const QPointF a = InMm(corner1), b = InMm(corner2);
    Include(a);
    Include(b);
    if (BoundsOnly_)
        return;
    const QRectF ellipse = QRectF(a, b).normalized();
    Ellipses_.push_back(ellipse);
    TInk ink;
    ink.Centre = ellipse.center();
    ink.Radius = (ellipse.width() + ellipse.height()) / 4;
    ink.HalfWidth = HalfWidthMm_;
    AddInk(std::move(ink), false);
}

void TDrawingExtent::AddText(double angleDegrees, const QPointF& origin, double width,
                             double height, bool mirrored) {
    const QPolygonF turned = LandedBox(angleDegrees, origin, QRectF(0, 0, width, height), mirrored);
    for (const QPointF& point : turned)
        Include(point);
    if (!BoundsOnly_)
        Cells_.push_back(turned);
}

void TDrawingExtent::AddText(double angleDegrees, const QPointF& origin, double width,
                             double height, const QRectF& glyphBox, double sizeMm,
                             const QString& text) {
    AddText(angleDegrees, origin, width, height);
    if (glyphBox.isEmpty() || BoundsOnly_)
        return;
    TInk ink;
    const QPolygonF corners = LandedBox(angleDegrees, origin, glyphBox, false);
    // The polygon of a rectangle closes on its first corner; the ink takes each corner once.
    ink.Points = TInkPoints(corners.begin(), corners.begin() + 4);
    ink.TextGap = TextGapPerSize * sizeMm;
    ink.What = QStringLiteral("\"%1\"").arg(text);
    AddInk(std::move(ink), true);
}

// Under a stretch the text lands at its stretched origin, at its own size and turned to the
// stretched direction, as TScaledCanvas draws it; its corners are then taken back out of the
// stretch.
QPolygonF TDrawingExtent::LandedBox(double angleDegrees, const QPointF& origin, const QRectF& box,
                                    bool mirrored) const {
    const bool stretched = StretchX_ != 1 || StretchY_ != 1;
    const double x = stretched ? StretchX_ : UnitsToMm_, y = stretched ? StretchY_ : UnitsToMm_;
    QTransform turn;
    turn.translate(origin.x() * x, origin.y() * y);
    if (mirrored)
        turn.scale(-1, 1);
    turn.rotate(-(stretched ? StretchedTextAngle(angleDegrees, x, y) : angleDegrees));
    const QRectF landed(box.left() * x, box.top() * y, box.width() * x, box.height() * y);
    QPolygonF corners = turn.map(QPolygonF(landed));
    if (stretched)
        for (QPointF& point : corners)
            point = InMm(QPointF(point.x() / x, point.y() / y));
    return corners;
}

namespace {

// Liang-Barsky: whether any part of the segment lies inside the rectangle.
bool SegmentMeets(const QLineF& line, const QRectF& area) {
    double enter = 0, leave = 1;
    const double dx = line.dx(), dy = line.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {line.x1() - area.left(), area.right() - line.x1(), line.y1() - area.top(),
                        area.bottom() - line.y1()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    return true;
}

// An ellipse's outline meets a rectangle when the rectangle holds points both inside and
// outside it (or on it); treated as the circle of its mean radius, which all the drawing's are.
bool OutlineMeets(const QRectF& ellipse, const QRectF& area) {
    const QPointF c = ellipse.center();
    const double r = (ellipse.width() + ellipse.height()) / 4;
    const double nearX = std::clamp(c.x(), area.left(), area.right());
    const double nearY = std::clamp(c.y(), area.top(), area.bottom());
    const double nearest = Norm(nearX - c.x(), nearY - c.y());
    const double farX = std::max(std::abs(area.left() - c.x()), std::abs(area.right() - c.x()));
    const double farY = std::max(std::abs(area.top() - c.y()), std::abs(area.bottom() - c.y()));
    return nearest <= r && Norm(farX, farY) >= r;
}

} // namespace

bool TDrawingExtent::Touches(const QRectF& area) const {
    for (const QLineF& line : Lines_)
        if (SegmentMeets(line, area))
            return true;
    for (const QRectF& ellipse : Ellipses_)
        if (OutlineMeets(ellipse, area))
            return true;
    const QPolygonF box(area);
    const QRectF apart = area.normalized();
    for (const QPolygonF& cell : Cells_) {
        // A cell wholly to one side of the area has nothing in common with it.
        const QRectF bounds = cell.boundingRect();
        if (bounds.right() < apart.left() || apart.right() < bounds.left() ||
            bounds.bottom() < apart.top() || apart.bottom() < bounds.top())
            continue;
        if (!cell.intersected(box).isEmpty())
            return true;
    }
    return false;
}

namespace {

using TInk = TDrawingExtent::TInk;

double Cross(const QPointF& a, const QPointF& b) {
    return a.x() * b.y() - a.y() * b.x();
}

double Length(const QPointF& v) {
    return Norm(v.x(), v.y());
}

double PointToSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF ab = b - a;
    const double squared = QPointF::dotProduct(ab, ab);
    const double t =
        squared > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / squared, 0.0, 1.0) : 0.0;
    return Length(p - (a + t * ab));
}

// Whether two segments have a point in common.
bool SegmentsMeet(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d) {
    const double d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const double d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // Touching or collinear: an end lies on the other segment.
    return PointToSegment(c, a, b) == 0 || PointToSegment(d, a, b) == 0 ||
           PointToSegment(a, c, d) == 0 || PointToSegment(b, c, d) == 0;
}

double SegmentToSegment(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d) {
    if (SegmentsMeet(a, b, c, d))
        return 0;
    return std::min({PointToSegment(a, c, d), PointToSegment(b, c, d), PointToSegment(c, a, b),
                     PointToSegment(d, a, b)});
}

// Whether a point lies inside a convex polygon (on its edge included), whichever way it turns.
bool ConvexHolds(const TDrawingExtent::TInkPoints& polygon, const QPointF& p) {
    if (polygon.size() < 3)
        return false;
    bool left = false, right = false;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const QPointF& a = polygon[k];
        const QPointF& b = polygon[(k + 1) % polygon.size()];
        const double side = Cross(b - a, p - a);
        left = left || side > 0;
        right = right || side < 0;
    }
    return !(left && right);
}

// The edges of a segment (one) or of a closed polygon.
template <typename TVisit>
void ForEachEdge(const TDrawingExtent::TInkPoints& points, TVisit visit) {
    if (points.size() == 2) {
        visit(points[0], points[1]);
        return;
    }
    for (std::size_t k = 0; k < points.size(); ++k)
        visit(points[k], points[(k + 1) % points.size()]);
}

// Between two convex shapes, segments or polygons: 0 where they overlap.
double ConvexToConvex(const TDrawingExtent::TInkPoints& a, const TDrawingExtent::TInkPoints& b) {
    if (ConvexHolds(a, b.front()) || ConvexHolds(b, a.front()))
        return 0;
    double nearest = std::numeric_limits<double>::infinity();
    ForEachEdge(a, [&](const QPointF& p, const QPointF& q) {
        ForEachEdge(b, [&](const QPointF& r, const QPointF& s) {
            nearest = std::min(nearest, SegmentToSegment(p, q, r, s));
        });
    });
    return nearest;
}

double PointToConvex(const QPointF& p, const TDrawingExtent::TInkPoints& shape) {
    if (ConvexHolds(shape, p))
        return 0;
    double nearest = std::numeric_limits<double>::infinity();
    ForEachEdge(shape, [&](const QPointF& a, const QPointF& b) {
        nearest = std::min(nearest, PointToSegment(p, a, b));
    });
    return nearest;
}

// Between a circle's outline and a convex shape: the shape reaches from its nearest to its
// farthest point from the centre, and meets the outline when the radius lies between.
double CircleToConvex(const TInk& circle, const TDrawingExtent::TInkPoints& shape) {
    const double nearest = PointToConvex(circle.Centre, shape);
    double farthest = 0;
    for (const QPointF& point : shape)
        farthest = std::max(farthest, Length(point - circle.Centre));
    if (circle.Radius < nearest)
        return nearest - circle.Radius;
    if (circle.Radius > farthest)
        return circle.Radius - farthest;
    return 0;
}

double CircleToCircle(const TInk& a, const TInk& b) {
    const double between = Length(a.Centre - b.Centre);
    return std::max({0.0, between - a.Radius - b.Radius, std::abs(a.Radius - b.Radius) - between});
}

// The white between two pieces of ink.
double Gap(const TInk& a, const TInk& b) {
    double distance = 0;
    if (a.Points.empty() && b.Points.empty())
        distance = CircleToCircle(a, b);
    else if (a.Points.empty())
        distance = CircleToConvex(a, b.Points);
    else if (b.Points.empty())
        distance = CircleToConvex(b, a.Points);
    else
        distance = ConvexToConvex(a.Points, b.Points);
    return distance - a.HalfWidth - b.HalfWidth;
}

// What the rule asks between two pieces of ink: a text keeps a tenth of its size from any
// other ink, free-standing ink FreeGapMm from the ink of other parts.
double Needed(const TInk& a, const TInk& b) {
    double needed = std::max(a.TextGap, b.TextGap);
    if ((a.Free || b.Free) && a.Part != b.Part)
        needed = std::max(needed, TDrawingExtent::FreeGapMm);
    return needed;
}

bool Demanding(const TInk& ink) {
    return ink.TextGap > 0 || ink.Free;
}

// The gap between two boxes, 0 where they overlap.
double BoxGap(const QRectF& a, const QRectF& b) {
    const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return Norm(dx, dy);
}

// Whether two pieces keep the rule; boxes farther apart than it asks are not measured.
bool Keep(const TInk& a, const TInk& b, double* gap = nullptr) {
    const double needed = Needed(a, b);
    if (needed <= 0)
        return true;
    // The gap between the boxes is no shorter than either of its sides.
    const double dx = std::max({0.0, a.Box.left() - b.Box.right(), b.Box.left() - a.Box.right()});
    const double dy = std::max({0.0, a.Box.top() - b.Box.bottom(), b.Box.top() - a.Box.bottom()});
    if (dx >= needed || dy >= needed || Norm(dx, dy) >= needed)
        return true;
    const double white = Gap(a, b);
    if (gap != nullptr)
        *gap = white;
    return white >= needed;
}

QString Mm(double value) {
    return QString::number(value, 'f', 3);
}

} // namespace

double SegmentDistance(const QLineF& a, const QLineF& b) {
    return SegmentToSegment(a.p1(), a.p2(), b.p1(), b.p2());
}

std::vector<QString> TDrawingExtent::Clashes(std::size_t most) const {
    std::vector<QString> clashes;
    for (std::size_t i = 0; i < Ink_.size(); ++i) {
        if (!Demanding(Ink_[i]))
            continue;
        for (std::size_t j = 0; j < Ink_.size(); ++j) {
            // Two demanding pieces are measured once.
            if (j == i || (Demanding(Ink_[j]) && j < i))
                continue;
            double gap = 0;
            if (!Keep(Ink_[i], Ink_[j], &gap))
                clashes.push_back(
                    QStringLiteral("%1 is %2 mm from %3 (%4 mm asked)")
                        .arg(Ink_[i].What, Mm(gap), Ink_[j].What, Mm(Needed(Ink_[i], Ink_[j]))));
            if (clashes.size() >= most)
                return clashes;
        }
    }
    return clashes;
}

namespace {

// The column in the high half, the row in the low; shifted as unsigned, since a negative
// column shifted left is undefined.
std::int64_t CellKey(std::int64_t column, std::int64_t row) {
    const std::uint64_t key = (static_cast<std::uint64_t>(column) << 32) ^
                              (static_cast<std::uint64_t>(row) & 0xffffffffu);
    return static_cast<std::int64_t>(key);
}

// The cells a box covers, none when it is not finite or too large to count.
bool CellRange(const QRectF& box, double cell, std::int64_t& left, std::int64_t& top,
               std::int64_t& right, std::int64_t& bottom) {
    constexpr double far = 1e9;
    const double x1 = box.left() / cell, x2 = box.right() / cell;
    const double y1 = box.top() / cell, y2 = box.bottom() / cell;
    if (!(std::abs(x1) < far && std::abs(x2) < far && std::abs(y1) < far && std::abs(y2) < far))
        return false;
    left = static_cast<std::int64_t>(std::floor(x1));
    right = static_cast<std::int64_t>(std::floor(x2));
    top = static_cast<std::int64_t>(std::floor(y1));
    bottom = static_cast<std::int64_t>(std::floor(y2));
    return true;
}

} // namespace

void TDrawingExtent::UpdateIndex() const {
    for (; Index_.Indexed < Ink_.size(); ++Index_.Indexed) {
        const auto k = static_cast<std::uint32_t>(Index_.Indexed);
        const TInk& ink = Ink_[Index_.Indexed];
        Index_.LargestTextGap = std::max(Index_.LargestTextGap, ink.TextGap);
        std::int64_t left = 0, top = 0, right = 0, bottom = 0;
        if (!CellRange(ink.Box.normalized(), TInkIndex::CellMm, left, top, right, bottom) ||
            (right - left + 1) * (bottom - top + 1) > TInkIndex::MostCells) {
            Index_.Long.push_back(k);
            continue;
        }
        for (std::int64_t column = left; column <= right; ++column)
            for (std::int64_t row = top; row <= bottom; ++row)
                Index_.Cells[CellKey(column, row)].push_back(k);
    }
}

// A piece may be seen more than once, where its box covers several cells of the area's.
template <typename TTest> bool TDrawingExtent::AllNear(const QRectF& area, TTest test) const {
    for (const std::uint32_t k : Index_.Long)
        if (!test(Ink_[k]))
            return false;
    std::int64_t left = 0, top = 0, right = 0, bottom = 0;
    if (!CellRange(area.normalized(), TInkIndex::CellMm, left, top, right, bottom)) {
        for (const TInk& ink : Ink_)
            if (!test(ink))
                return false;
        return true;
    }
    for (std::int64_t column = left; column <= right; ++column)
        for (std::int64_t row = top; row <= bottom; ++row) {
            const auto cell = Index_.Cells.find(CellKey(column, row));
            if (cell == Index_.Cells.end())
                continue;
            for (const std::uint32_t k : cell->second)
                if (!test(Ink_[k]))
                    return false;
        }
    return true;
}

// A piece whose box keeps farther from the candidate's than any rule asks keeps the rule
// unmeasured: only the pieces about the candidate are looked at.
bool TDrawingExtent::Admits(const TDrawingExtent& candidate) const {
    if (Index_.Queries < TInkIndex::QueriesBeforeIndex) {
        ++Index_.Queries;
        for (const TInk& a : candidate.Ink_)
            for (const TInk& b : Ink_)
                if (!Keep(a, b))
                    return false;
        return true;
    }
    UpdateIndex();
    for (const TInk& a : candidate.Ink_) {
        const double reach = std::max({FreeGapMm, a.TextGap, Index_.LargestTextGap});
        const QRectF area = a.Box.normalized().adjusted(-reach, -reach, reach, reach);
        if (!AllNear(area, [&a](const TInk& b) { return Keep(a, b); }))
            return false;
    }
    return true;
}

namespace {

// Where along a line, as t from 0 to 1, its points come nearer a convex shape than the reach:
// the distance to a convex shape is convex along a line, so that is one interval, found about
// the nearest point.
std::optional<std::pair<double, double>>
Blocked(const QLineF& line, const TDrawingExtent::TInkPoints& shape, double reach) {
    const auto distance = [&](double t) { return PointToConvex(line.pointAt(t), shape); };
    // The nearest point, by golden section.
    const TGoldenSection search = GoldenSectionMinimum(0, 1, 1e-13, distance);
    const double nearest = (search.Low + search.High) / 2;
    if (distance(nearest) >= reach)
        return std::nullopt;
    // Each end of the interval by bisection, kept on the side that is clear.
    const auto edge = [&](double blocked, double clear) {
        if (distance(clear) < reach)
            return clear;
        for (int step = 0; step < 100 && std::abs(clear - blocked) > 1e-13; ++step) {
            const double middle = (blocked + clear) / 2;
            (distance(middle) < reach ? blocked : clear) = middle;
        }
        return clear;
    };
    return std::make_pair(edge(nearest, 0.0), edge(nearest, 1.0));
}

} // namespace

std::vector<QLineF> TDrawingExtent::ClearPieces(const QLineF& line, double width) const {
    TInk probe;
    probe.Points = {InMm(line.p1()), InMm(line.p2())};
    probe.HalfWidth = width * UnitsToMm_ / 2;
    probe.Part = -1;
    const QRectF box = QRectF(probe.Points[0], probe.Points[1]).normalized();
    probe.Box = box.adjusted(-probe.HalfWidth, -probe.HalfWidth, probe.HalfWidth, probe.HalfWidth);
    const QLineF inMm(probe.Points[0], probe.Points[1]);
    std::vector<std::pair<double, double>> blocked;
    for (const TInk& ink : Ink_) {
        if (ink.TextGap <= 0)
            continue;
        const double needed = Needed(probe, ink);
        if (BoxGap(probe.Box, ink.Box) >= needed)
            continue;
        if (const auto span = Blocked(inMm, ink.Points, needed + probe.HalfWidth + ink.HalfWidth))
            blocked.push_back(*span);
    }
    std::sort(blocked.begin(), blocked.end());
    // The ends stay where they were, bit for bit.
    const auto point = [&](double t) {
        return t <= 0 ? line.p1() : t >= 1 ? line.p2() : line.pointAt(t);
    };
    std::vector<QLineF> pieces;
    double from = 0;
    const auto keep = [&](double to) {
        if (to > from)
            pieces.emplace_back(point(from), point(to));
    };
    for (const auto& [start, end] : blocked) {
        keep(start);
        from = std::max(from, end);
    }
    keep(1);
    return pieces;
}
