#include "SextantScaleMaker.h"

#include "Rounding.h"
#include "Settings.h"

#include <QByteArray>
#include <QRawFont>

#include <limits>

// Every coordinate expression below is evaluated in long double (the 64-bit significand of the
// x87 unit) and rounded once to a pixel, while the working values of the drawing are kept in
// double: the pixels of a scale depend on exactly this mix.

namespace {

constexpr long double DegToRad = 0.017453292519943295769L;

// Tick radii as fractions of the arc radius: main ticks run inwards from the arc, vernier ticks
// outwards. The CD layout uses longer ticks for its smaller radius.
struct TTickFactors {
    long double Subdivision, WholeDegree, FiveDegrees, TenDegrees;
    long double VernierShort, VernierFive, VernierTen;
};
constexpr TTickFactors NormalTicks{0.995L, 0.992L, 0.985L, 0.98L, 1.01L, 1.015L, 1.02L};
constexpr TTickFactors CDTicks{0.99L, 0.984L, 0.97L, 0.96L, 1.02L, 1.03L, 1.04L};

double HalfArcOf(TInstrumentType type) {
    switch (type) {
    case 0:
        return 30;
    case 1:
        return 45;
    case 2:
        return 22.5;
    default:
        throw EScaleError("Invalid instrument type");
    }
}

// A 32-bit sum or difference of settings, refused where the original arithmetic would wrap.
std::int32_t Checked(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw EScaleError("Drawing size out of range: the drawing does not fit the device");
    return static_cast<std::int32_t>(value);
}

// Stores an extended-precision result in a double working value.
double Stored(long double value) {
    return static_cast<double>(value);
}

struct TPoint {
    std::int32_t X, Y;
};

// The direction of drawing angle a (degrees, 0 straight down), computed once per tick.
struct TDirection {
    long double Sin, Cos;
    explicit TDirection(double a) : Sin(SinDeg(a)), Cos(CosDeg(a)) {}
};

// The point at radius r from the centre in that direction.
TPoint PolarPoint(const TDirection& d, double r, double cx, double cy) {
    return {Round(d.Sin * r + cx), Round(d.Cos * r + cy)};
}

// The top-left corner of a label centred on a tick along the tangent, its top at radius r.
TPoint LabelOrigin(const TDirection& d, double r, double cx, double cy, std::int32_t halfWidth) {
    return {Round(d.Sin * r + cx - d.Cos * halfWidth), Round(d.Cos * r + cy + d.Sin * halfWidth)};
}

// Everything one DrawScale works with; nothing of it outlives the call.
class TScaleDrawing {
public:
    TScaleDrawing(const TSextantScaleMaker& maker, TCanvas& canvas)
        : M(maker), C(canvas), Ticks(maker.CDSextant ? CDTicks : NormalTicks) {}

    void Draw() {
        C.FontAssign(M.Font);
        H = HalfArcOf(M.InstrumentType);
        if (M.CDSextant)
            H = 45;
        CheckDivisions();
        IW = Checked(std::int64_t{M.Width} - 2 * std::int64_t{M.Margin});
        IH = Checked(std::int64_t{M.Height} - 2 * std::int64_t{M.Margin});
        ClearArea();
        TH = C.TextHeight(QStringLiteral("0"));
        PlaceArc();
        DrawCentreMark();
        if (M.MirrorSextant)
            H = 2 * H;
        if (M.CDSextant)
            R = Stored(M.PixelsPerCm * 12.0L / 2);
        SavedSize = C.FontSize();
        DrawMainGraduation();
        if (M.PaintVernier)
            DrawVernier();
        if (M.CDSextant)
            DrawDiscOutline();
        DrawCaption();
        C.SetFontSize(SavedSize);
    }

private:
    const TSextantScaleMaker& M;
    TCanvas& C;
    const TTickFactors& Ticks;
    double H = 0, R = 0, CX = 0, CY = 0;
    std::int32_t IW = 0, IH = 0, G = 0, TH = 0, SavedSize = 0;

    // The drawing divides by the divisions and the vernier by 60 div D; outside 1 ... 60 the
    // original arithmetic faults or never ends, so it is refused before anything is drawn.
    void CheckDivisions() const {
        if (M.DivPerDegree < 1 || M.DivPerDegree > 60)
            throw EScaleError("Invalid number of divisions per degree (use 1 to 60)");
    }

    bool Mirrored() const { return M.MirrorSextant; }
    double DrawingAngle(double readingAngle) const {
        return Mirrored() ? readingAngle / 2 : readingAngle;
    }

    void ClearArea() {
        C.SetBrushColor(Qt::white);
        C.SetPenColor(Qt::white);
        C.Rectangle(M.Margin, M.Margin, Checked(std::int64_t{M.Width} - M.Margin),
                    Checked(std::int64_t{M.Height} - M.Margin));
        C.SetPenColor(Qt::black);
    }

    void PlaceArc() {
        // The radius whose chord over the reading range fills the inner width, unless the
        // inner height cannot hold it.
        R = Stored(IW / (2 * static_cast<long double>(SinDeg(H))));
        if (IH < R)
            R = Stored(static_cast<long double>(IH) - M.CenterRadius);
        G = M.CenterRadius;
        if (M.CDSextant) {
            R = Stored(M.PixelsPerCm * 2.7L);
            CY = Stored(M.PixelsPerCm * 6.0L + M.Margin);
            G = Trunc(R / 2.0L);
        } else {
            CY = Stored((IH - (static_cast<long double>(G) + R)) / 2 + M.Margin);
            if (M.Margin > static_cast<long double>(CY) - G)
                CY = Stored(static_cast<long double>(M.Margin) + G);
        }
        CX = (IW / 2) + M.Margin;
    }

    void DrawCentreMark() {
        const long double cx = CX, cy = CY, g = G;
        C.Ellipse(Round(cx - g), Round(cy - g), Round(cx + g), Round(cy + g));
        C.MoveTo(Round(cx - g), Round(cy));
        C.LineTo(Round(cx + g), Round(cy));
        C.MoveTo(Round(cx), Round(cy - g));
        C.LineTo(Round(cx), Round(cy + g));
    }

    long double InnerFactor(std::int32_t i, std::int32_t D) const {
        if (i % D != 0)
            return Ticks.Subdivision;
        const std::int32_t d = i / D;
        if (d % 5 != 0)
            return Ticks.WholeDegree;
        if (d % 10 != 0)
            return Ticks.FiveDegrees;
        return Ticks.TenDegrees;
    }

    bool IsRadialLine(std::int32_t i, std::int32_t D) const {
        return i == 0 || i == Round(2.0L * H * D) ||
               (M.CDSextant && i == Round(D * (long double)H));
    }

    QString MainLabel(std::int32_t d) const {
        if (M.CDSextant)
            return QString::number(d);
        return QString::number(Round(2.0L * H - d));
    }

    void DrawMainGraduation() {
        const std::int32_t D = M.DivPerDegree;
        const std::int32_t E = M.CDSextant ? 5 : 9;
        double A = -(E + H);
        std::int32_t i = -E * D;
        bool hasPrevious = false;
        TPoint previous{0, 0};
        while (E + H >= A) {
            const double Ri = Stored(InnerFactor(i, D) * static_cast<long double>(R));
            const double a = DrawingAngle(A);
            const TDirection direction(a);
            if (IsRadialLine(i, D)) {
                C.MoveTo(Round(CX), Round(CY));
                const TPoint end = PolarPoint(direction, R, CX, CY);
                C.LineTo(end.X, end.Y);
            }
            const TPoint inner = PolarPoint(direction, Ri, CX, CY);
            const TPoint outer = PolarPoint(direction, R, CX, CY);
            C.MoveTo(inner.X, inner.Y);
            C.LineTo(outer.X, outer.Y);
            if (hasPrevious)
                C.LineTo(previous.X, previous.Y);
            previous = outer;
            hasPrevious = true;
            if (i % D == 0 && (i / D) % 10 == 0)
                DrawLabel(MainLabel(i / D), a, direction,
                          Stored(static_cast<long double>(Ri) - TH));
            A = Stored(A + 1.0L / D);
            ++i;
        }
    }

    void DrawLabel(const QString& text, double a, const TDirection& direction, double radius) {
        const std::int32_t halfWidth = C.TextWidth(text) / 2;
        const TPoint origin = LabelOrigin(direction, radius, CX, CY, halfWidth);
        DrawRotatedText(C, Round(a), origin.X, origin.Y, text);
    }

    QString VernierLabel(std::int32_t j, std::int32_t N) const {
        if (M.CDSextant)
            return j == N ? QStringLiteral("A") : QString::number(N - j);
        return j == 0 ? QStringLiteral("A") : QString::number(j);
    }

    void DrawVernier() {
        const std::int32_t D = M.DivPerDegree;
        const std::int32_t N = 60 / D;
        C.SetFontSize(M.CDSextant ? 6 : 8);
        double A = H;
        for (std::int32_t j = 0; j <= N; ++j) {
            QString label;
            long double factor = Ticks.VernierShort;
            if (j % 10 == 0) {
                factor = Ticks.VernierTen;
                label = VernierLabel(j, N);
            } else if (j % 5 == 0) {
                factor = Ticks.VernierFive;
            }
            const double Rv = Stored(factor * R);
            const double a = DrawingAngle(A);
            const TDirection direction(a);
            const TPoint outer = PolarPoint(direction, Rv, CX, CY);
            const TPoint onArc = PolarPoint(direction, R, CX, CY);
            C.MoveTo(outer.X, outer.Y);
            C.LineTo(onArc.X, onArc.Y);
            if (!label.isEmpty())
                DrawLabel(label, a, direction, Rv);
            A = Stored(A - (static_cast<long double>(N - 1) / N) / D);
        }
    }

    void DrawDiscOutline() {
        const long double cx = CX, cy = CY, r = R;
        C.SetBrushStyle(TBrushStyle::Clear);
        C.Ellipse(Round(cx - r), Round(cy - r), Round(cx + r), Round(cy + r));
    }

    void DrawCaption() {
        const QString address = QString::fromUtf8(Settings::CreditAddress);
        if (M.CDSextant) {
            C.SetFontSize(7);
            const QString text = QStringLiteral("Astrolune CD-Sextant - ") + address;
            const long double w = C.TextWidth(text);
            C.TextOut(Round(CX - w / 2), Round(CY - 2.0L * R / 3), text);
            C.SetFontSize(8);
        } else {
            C.SetFontSize(8);
            const QString text = QStringLiteral("Astrolune Arc Scale - ") + address;
            const long double w = C.TextWidth(text);
            C.TextOut(Round(CX - w / 2), Round(2.0L * R / 3 + CY), text);
        }
    }
};

} // namespace

double SinDeg(double x) {
    return static_cast<double>(sinl(x * DegToRad));
}

double CosDeg(double x) {
    return static_cast<double>(cosl(x * DegToRad));
}

bool IsTrueTypeFont(const TFont& font) {
    // Judged by the face alone, at a default size and style: a face counts when the font it
    // resolves to has TrueType outlines.
    const QRawFont raw = QRawFont::fromFont(QFont(font.Name));
    return raw.isValid() && !raw.fontTable("glyf").isEmpty();
}

void DrawRotatedText(TCanvas& canvas, std::int32_t angle, std::int32_t x, std::int32_t y,
                     const QString& text) {
    canvas.RotatedTextOut(angle, x, y, text);
}

TSextantScaleMaker::TSextantScaleMaker() = default;

TSextantScaleMaker::~TSextantScaleMaker() = default;

void TSextantScaleMaker::SetFont(const TFont& font) {
    if (!IsTrueTypeFont(font))
        throw EScaleError("Use only true type fonts");
    Font = font;
}

void TSextantScaleMaker::DrawScale() {
    if (Canvas == nullptr)
        throw EScaleError("No drawing surface to draw the scale on");
    TScaleDrawing(*this, *Canvas).Draw();
}
