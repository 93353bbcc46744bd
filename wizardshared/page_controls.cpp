/*
 * Creates a page's controls in one uniform way. Each add function builds the widget under its
 * parent, and the placed helper gives it its object name, its parent's font and a position
 * converted from twips. Each function then sets the behaviour its kind of control needs.
 */
#include "page_controls.h"

#include "twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace wizardshared {

namespace {
// The widget must already have a parent, since its font is taken from parentWidget().
template <class W>
W *placed(W *w, const QString &name, TwipsRect at)
{
    w->setObjectName(name);
    // Set outright: a frame's style sheet would otherwise hand the controls
    // inside it the application's font instead of the page's.
    w->setFont(w->parentWidget()->font());
    // Converted with the widget's own logical dpi, which it shares with its screen.
    placeTwips(w, at.left, at.top, at.width, at.height);
    return w;
}
} // namespace

QGroupBox *addFrame(QWidget *parent, const QString &name, const QString &caption, TwipsRect at)
{
    auto *frame = placed(new QGroupBox(caption, parent), name, at);
    // The caption sits on the frame's top line, so the controls inside keep
    // their places below it.
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px;"
        " padding: 0 2px; }"));
    return frame;
}

QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption, TwipsRect at)
{
    auto *button = placed(new QPushButton(caption, parent), name, at);
    // With auto-default off, a focused button does not become the default button.
    button->setAutoDefault(false);
    return button;
}

QCheckBox *addCheckBox(QWidget *parent, const QString &name, const QString &caption, bool ticked,
                       TwipsRect at)
{
    auto *box = placed(new QCheckBox(caption, parent), name, at);
    box->setChecked(ticked);
    return box;
}

QLabel *addLabel(QWidget *parent, const QString &name, const QString &caption, TwipsRect at)
{
    auto *label = placed(new QLabel(caption, parent), name, at);
    // Plain text keeps "<" and "&" in captions from being read as markup or mnemonics.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit *addTextBox(QWidget *parent, const QString &name, const QString &text, TwipsRect at)
{
    return placed(new QLineEdit(text, parent), name, at);
}

QPlainTextEdit *addMultiLineTextBox(QWidget *parent, const QString &name, TwipsRect at)
{
    return placed(new QPlainTextEdit(parent), name, at);
}

QListWidget *addListBox(QWidget *parent, const QString &name, TwipsRect at)
{
    auto *list = placed(new QListWidget(parent), name, at);
    // At most one entry can be selected at a time.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

QComboBox *addDropDownList(QWidget *parent, const QString &name, TwipsRect at)
{
    auto *list = placed(new QComboBox(parent), name, at);
    // Not editable, so the current text is always one of the list's entries.
    list->setEditable(false);
    return list;
}

} // namespace wizardshared
