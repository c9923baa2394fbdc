// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

#include <functional>
#include <optional>

class QEnterEvent;
class QMouseEvent;

// A label showing a web address that opens it in the default browser when clicked; it can
// underline itself only while the mouse is over it.
class TURLLabel : public QLabel {
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(QObject* sender)>;

    // The address a new label opens until it is given its own.
    static constexpr const char* DefaultURL = "http://www.astrolune.example";

    // The label's ordinary click event, run on a left click released inside the label. The
    // constructor points it at LabelClick; replacing it replaces the opening altogether.
    TNotifyEvent OnClick;

private:
    bool FMouseIsOver;

public:
    QString URL;
    // When assigned, a click calls it in place of opening URL.
    TNotifyEvent OnURLClicked;

private:
    bool FMouseOverUnderline;

public:
    explicit TURLLabel(QWidget* parent = nullptr);

    bool MouseOverUnderline() const { return FMouseOverUnderline; }
    void SetMouseOverUnderline(bool value);
    void SetUnderline(bool value);
    void LabelClick(QObject* sender);

    bool MouseIsOver() const { return FMouseIsOver; }

    // The link's colour as designed; on a dark background it takes a lighter colour of the
    // same hue, so that it stays legible in any theme.
    void SetLinkColour(const QColor& colour);
    // The colour of the designed hue that reads on the background: the design itself where it
    // already does (a contrast of at least 4.5 : 1), otherwise lightened or darkened until it
    // does.
    static QColor LegibleColour(const QColor& design, const QColor& background);

protected:
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool FLeftButtonDown = false;
    std::optional<QColor> FLinkColour;
    bool FApplyingColour = false;

    void ApplyLinkColour();
};
