/*
 * Shows a non-native Qt colour dialog over the target window, starting on the caller's BGR colour,
 * and turns the accepted QColor back into that number.
 */
#include "platform/ui/ColorDialog.h"

#include "platform/text/Codepage.h"
#include "platform/ui/DialogWait.h"
#include "platform/ui/SystemMetrics.h"

#include <QColorDialog>
#include <optional>

namespace platform {

bool COLORDIALOG(std::string_view title, Long& color) {
    // Non-native, so that it is the same dialog everywhere and tests can answer it.
    auto* dialog = new QColorDialog(dialogParent());
    dialog->setWindowTitle(toQString(title));
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    // A negative number, no colour, opens on black.
    const QColor current = color >= 0 ? colorFromNumber(color) : QColor(Qt::black);
    dialog->setCurrentColor(current);
    std::optional<QColor> chosen;
    QObject::connect(dialog, &QColorDialog::colorSelected, [&](const QColor& picked) { chosen = picked; });
    openAndWait(dialog);
    // colorSelected fires only on acceptance, so a cancel leaves chosen empty.
    if (!chosen) return false;
    color = numberFromColor(*chosen);
    return true;
}

}  // namespace platform
