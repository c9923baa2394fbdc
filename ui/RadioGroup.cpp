// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

// Each item's button takes its list position as its id in the group, so ItemIndex and SetItemIndex
// speak in item positions; the group, a child of the box, keeps the buttons exclusive.
TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), Group_(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 4, 0);
    layout->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        Group_->addButton(button, i);
        layout->addWidget(button);
    }
}

// None is checked until SetItemIndex or a click checks one, and checkedId then gives -1.
int TRadioGroup::ItemIndex() const {
    return Group_->checkedId();
}

// An index with no button, negative or past the end, is ignored and the choice stays as it was.
void TRadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* button = Group_->button(index))
        button->setChecked(true);
}

QRadioButton* TRadioGroup::Button(int index) const {
    return static_cast<QRadioButton*>(Group_->button(index));
}

int TRadioGroup::Count() const {
    return static_cast<int>(Group_->buttons().size());
}
