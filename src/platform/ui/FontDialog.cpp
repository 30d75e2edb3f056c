/*
 * Builds a non-native Qt font dialog seeded from the runtime's typeface, size, style and BGR
 * colour, adds the colour list the Qt dialog lacks, and on acceptance writes the chosen family,
 * point size, style flags and colour back through the references. The list's item data carry the
 * BGR numbers, so the chosen colour is read straight from its current item.
 */
#include "platform/ui/FontDialog.h"

#include "platform/text/Codepage.h"
#include "platform/ui/DialogWait.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/view/Looks.h"

#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <optional>

namespace platform {

const NamedColor kFontDialogColors[16] = {
    {"Black", 0x000000}, {"Maroon", 0x000080}, {"Green", 0x008000},   {"Olive", 0x008080},
    {"Navy", 0x800000},  {"Purple", 0x800080}, {"Teal", 0x808000},    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},   {"Lime", 0x00FF00},    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},  {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},   {"White", 0xFFFFFF},
};

namespace {

QIcon swatch(Long color) {
    QPixmap pixmap(16, 12);
    // A negative number, no colour, gives a transparent swatch.
    pixmap.fill(color >= 0 ? colorFromNumber(color) : QColor(Qt::transparent));
    return QIcon(pixmap);
}

// The colour list under the dialog's effects (strike out, underline).
QComboBox* addColorList(QFontDialog& dialog, Long color) {
    auto* list = new QComboBox(&dialog);
    list->setObjectName("colorList");
    for (const NamedColor& named : kFontDialogColors) list->addItem(swatch(named.color), named.name, named.color);
    int current = list->findData(color);
    // findData matches exact numbers only; a colour outside the sixteen, such as -1, is appended
    // as a "Custom" item so it is kept when the user leaves the list alone.
    if (current < 0) {
        list->addItem(swatch(color), "Custom", color);
        current = list->count() - 1;
    }
    list->setCurrentIndex(current);
    auto* label = new QLabel("&Color", &dialog);
    label->setBuddy(list);
    const QList<QGroupBox*> boxes = dialog.findChildren<QGroupBox*>();
    // The first group box found is taken as the effects box; with none, the list goes into the
    // dialog's own layout.
    QLayout* effects = boxes.isEmpty() ? nullptr : boxes.front()->layout();
    QLayout* into = effects ? effects : dialog.layout();
    into->addWidget(label);
    into->addWidget(list);
    return list;
}

Long styleOf(const QFont& font) {
    // The weight is ORed with the FONT italic, underline and strikeout flags.
    return font.weight() | (font.italic() ? FONT::italic : 0) | (font.underline() ? FONT::underline : 0) |
           (font.strikeOut() ? FONT::strikeout : 0);
}

}  // namespace

bool FONTDIALOG(std::string_view title, std::string& typeface, Long& size, Long& color, Long& style, Long&) {
    QFont current = mappedFont(typeface, size);
    applyFontStyle(current, style);
    // Non-native, so that it is the same dialog everywhere and tests can answer it.
    auto* dialog = new QFontDialog(dialogParent());
    dialog->setWindowTitle(toQString(title));
    dialog->setOption(QFontDialog::DontUseNativeDialog);
    dialog->setCurrentFont(current);
    QComboBox* colors = addColorList(*dialog, color);
    std::optional<QFont> chosen;
    Long chosenColor = color;
    QObject::connect(dialog, &QFontDialog::fontSelected, [&](const QFont& font) {
        chosen = font;
        // The colour is read inside the handler because the dialog, and the list with it, is
        // deleted once closed.
        chosenColor = colors->currentData().toInt();
    });
    openAndWait(dialog);
    if (!chosen) return false;
    typeface = fromQString(chosen->family());
    size = chosen->pointSize();
    style = styleOf(*chosen);
    color = chosenColor;
    return true;
}

}  // namespace platform
