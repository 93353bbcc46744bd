#pragma once
// Controls of a page window made the way every page lays them out: named as
// the page names them (the object name), with their caption, placed at left,
// top, width x height in twips inside their parent (the page or a frame).

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace wizardshared {

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A frame; an empty caption draws the frame without one.
QGroupBox *addFrame(QWidget *parent, const QString &name, const QString &caption, TwipsRect at);
QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption, TwipsRect at);
QCheckBox *addCheckBox(QWidget *parent, const QString &name, const QString &caption, bool ticked,
                       TwipsRect at);
// A label shows its caption as it stands ("&" included).
QLabel *addLabel(QWidget *parent, const QString &name, const QString &caption, TwipsRect at);
QLineEdit *addTextBox(QWidget *parent, const QString &name, const QString &text, TwipsRect at);
// A multi-line text box, its lines wrapped at its width.
QPlainTextEdit *addMultiLineTextBox(QWidget *parent, const QString &name, TwipsRect at);
QListWidget *addListBox(QWidget *parent, const QString &name, TwipsRect at);
// A drop-down list from which the user can only pick an entry.
QComboBox *addDropDownList(QWidget *parent, const QString &name, TwipsRect at);

} // namespace wizardshared
