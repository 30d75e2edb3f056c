// The layer's standard dialogs answered through their own widgets.
#include "platform/drive/Driver.h"

#include "platform/text/Codepage.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace platform::drive {
namespace {

// Returns the first visible top-level widget of the dialog type, skipping a hidden one left from
// an earlier use; when none is shown it returns null, and callers then report false.
template <class Dialog>
Dialog* shown() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<Dialog*>(top); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

// Clicks through QTest directly at the widget, not through the screen as the driver's own clicks
// do.
void clickCentre(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center()); }

// Throws logic_error when the dialog has no button box or the box lacks that standard button;
// settles afterwards so the dialog's reaction has run before the caller checks it.
void pressDialogButton(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QPushButton* button = buttons ? buttons->button(which) : nullptr;
    if (!button) throw std::logic_error("the dialog has no such button");
    clickCentre(*button);
    settle();
}

// Selecting all first makes the typed text replace whatever the line held.
void typeInto(QLineEdit& edit, const QString& text) {
    clickCentre(edit);
    edit.selectAll();
    QTest::keyClicks(&edit, text);
    settle();
}

template <class Dialog>
bool cancel() {
    Dialog* dialog = shown<Dialog>();
    if (!dialog) return false;
    pressDialogButton(*dialog, QDialogButtonBox::Cancel);
    return true;
}

// Success means the dialog is no longer shown; a dialog that rejects its input stays up, and this
// returns false.
template <class Dialog>
bool pressOk(Dialog& dialog) {
    pressDialogButton(dialog, QDialogButtonBox::Ok);
    return shown<Dialog>() == nullptr;
}

// The item of the dialog's lists that reads `text`, clicked.
void clickListItem(QDialog& dialog, const QString& text) {
    for (auto* view : dialog.findChildren<QAbstractItemView*>()) {
        const QModelIndexList found =
            view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchFixedString);
        // Only the first view whose model holds the text is used, and MatchFixedString matches it
        // without regard to case; scrolling first gives the item an on-screen rect to click.
        if (found.isEmpty()) continue;
        view->scrollTo(found.front());
        settle();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(found.front()).center());
        settle();
        return;
    }
    throw std::logic_error("the dialog lists no " + fromQString(text));
}

void setTicked(QDialog& dialog, const QString& caption, bool ticked) {
    for (auto* box : dialog.findChildren<QCheckBox*>()) {
        // Captions are compared with their mnemonic ampersands removed; a box already in the
        // wanted state is not clicked, so the click only ever toggles it toward that state.
        if (box->text().remove('&') != caption) continue;
        // On its box: the centre of a wide check box may lie beside its text.
        if (box->isChecked() != ticked) QTest::mouseClick(box, Qt::LeftButton, {}, {box->height() / 2, box->height() / 2});
        settle();
        return;
    }
    throw std::logic_error("the dialog has no check box " + fromQString(caption));
}

// The one line the user types into that is not part of a spin box.
QLineEdit* typedLine(QDialog& dialog) {
    // Spin boxes and combo boxes hold line edits of their own; skipping them leaves the dialog's
    // free text entry.
    for (auto* edit : dialog.findChildren<QLineEdit*>())
        if (!edit->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(edit->parent()) &&
            !qobject_cast<QComboBox*>(edit->parent()))
            return edit;
    throw std::logic_error("the dialog has no line to type into");
}

// Moves through the combo with keys from Home instead of setting the index, so the change arrives
// as a user's selection; e.g. index 3 means Home and then three Down presses.
void chooseColorName(QDialog& dialog, const QString& name) {
    auto* list = dialog.findChild<QComboBox*>("colorList");
    const int wanted = list ? list->findText(name) : -1;
    if (wanted < 0) throw std::logic_error("the font dialog lists no colour " + fromQString(name));
    list->setFocus();
    settle();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < wanted; ++i) QTest::keyClick(list, Qt::Key_Down);
    settle();
}

}  // namespace

// After the path is typed into the name line and Open is pressed, true means the dialog closed.
bool answerFileDialog(std::string_view path) {
    QFileDialog* dialog = shown<QFileDialog>();
    if (!dialog) return false;
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (!name) throw std::logic_error("the file dialog has no name to type");
    typeInto(*name, toQString(path));
    pressDialogButton(*dialog, QDialogButtonBox::Open);
    return shown<QFileDialog>() == nullptr;
}

bool cancelFileDialog() { return cancel<QFileDialog>(); }

bool answerColorDialog(Long color) {
    QColorDialog* dialog = shown<QColorDialog>();
    if (!dialog) return false;
    // The Long holds red in its low byte, green in the next and blue in the third; e.g. 0x0000FF
    // gives red 255, which name() types as #ff0000.
    const QColor wanted(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    typeInto(*typedLine(*dialog), wanted.name());
    return pressOk(*dialog);
}

bool cancelColorDialog() { return cancel<QColorDialog>(); }

bool answerFontDialog(const FontAnswer& answer) {
    QFontDialog* dialog = shown<QFontDialog>();
    if (!dialog) return false;
    // Family comes before style because the style list offered depends on the chosen family.
    clickListItem(*dialog, toQString(answer.family));
    clickListItem(*dialog, toQString(answer.style));
    typeInto(*typedLine(*dialog), QString::number(answer.size));
    setTicked(*dialog, "Underline", answer.underline);
    setTicked(*dialog, "Strikeout", answer.strikeout);
    chooseColorName(*dialog, toQString(answer.color));
    return pressOk(*dialog);
}

bool cancelFontDialog() { return cancel<QFontDialog>(); }

}  // namespace platform::drive
