/*
 * Picks the parent for the standard dialogs and holds the running fiber on a dialog until it
 * finishes or is destroyed.
 */
#include "platform/ui/DialogWait.h"

#include "platform/fiber/Scheduler.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowView.h"

#include <QDialog>
#include <QPointer>

namespace platform {

QWidget* dialogParent() {
    Window* target = TARGET();
    return target && target->isOpen() && target->view() ? target->view()->outer() : nullptr;
}

void openAndWait(QDialog* opened) {
    QPointer<QDialog> dialog = opened;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    struct Closed {
        QPointer<QDialog>& dialog;
        // Runs on every way out; disconnecting first keeps the finished handler, which refers to a
        // local, from firing during close.
        ~Closed() {
            if (!dialog) return;
            QObject::disconnect(dialog, nullptr, nullptr, nullptr);
            dialog->close();
        }
    } closed{dialog};
    bool answered = false;
    QObject::connect(dialog, &QDialog::finished, [&answered](int) { answered = true; });
    dialog->open();
    // QPointer reads null once the dialog is deleted, which also ends the wait.
    Scheduler::instance().waitUntil([&] { return answered || !dialog; });
}

}  // namespace platform
