// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PageControls.h"

#include "ui/ControlDescription.h"
#include "ui/ViewMenu.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

QToolButton* CommandButton(QAction* action, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    // Each "Action" in the action's object name becomes "Button", so "ZoomInAction" gives the
    // button "ZoomInButton".
    button->setObjectName(
        action->objectName().replace(QStringLiteral("Action"), QStringLiteral("Button")));
    // The button shows a sign; the screen reader says the command.
    const QString name = action->text().remove(QLatin1Char('&'));
    // The description adds the shortcut in the platform's own notation, as "name (shortcut)"; with
    // no shortcut it is the bare name.
    DescribeControl(button, name,
                    action->shortcut().isEmpty()
                        ? name
                        : QStringLiteral("%1 (%2)").arg(
                              name, action->shortcut().toString(QKeySequence::NativeText)));
    return button;
}

} // namespace

TPageControls::TPageControls(const TViewActions& actions, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PageControls"));
    auto* layout = new QHBoxLayout(this);
    // No margin above or below, so the strip takes no more height than its buttons.
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(2);
    ZoomFigure = new QLabel(this);
    ZoomFigure->setObjectName(QStringLiteral("ZoomFigure"));
    // Room for "12345 %" so that the buttons do not shift as it changes.
    ZoomFigure->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000 %")));
    ZoomFigure->setAlignment(Qt::AlignCenter);
    DescribeControl(ZoomFigure, tr("Zoom"),
                    tr("The zoom of the page, as a share of its actual size on this screen"));
    PageCaption = new QLabel(this);
    PageCaption->setObjectName(QStringLiteral("PageCaption"));
    DescribeControl(PageCaption, tr("Page shown"),
                    tr("The page of the tiled scale that the preview shows"));

    // Left to right: the zoom group, then the stretch, which pushes the page group to the right
    // end.
    layout->addWidget(CommandButton(actions.ZoomOut, this));
    layout->addWidget(ZoomFigure);
    layout->addWidget(CommandButton(actions.ZoomIn, this));
    layout->addWidget(CommandButton(actions.ActualSize, this));
    layout->addWidget(CommandButton(actions.FitPage, this));
    layout->addStretch();
    // The three page widgets are kept together so that Show can hide or show them as one.
    PageWidgets_ = {CommandButton(actions.PreviousPage, this), PageCaption,
                    CommandButton(actions.NextPage, this)};
    for (QWidget* widget : PageWidgets_)
        layout->addWidget(widget);
}

void TPageControls::Show(double zoomPercent, const QString& pageCaption, int pages) {
    // Rounded to a whole per cent, so 87.6 shows as "88 %".
    ZoomFigure->setText(tr("%1 %").arg(qRound(zoomPercent)));
    PageCaption->setText(pageCaption);
    // With one page, or no layout, the page group is hidden and the stretch fills its room, so the
    // zoom group stays where it is.
    for (QWidget* widget : PageWidgets_)
        widget->setVisible(pages > 1);
}
