// What the layer's standard dialogs (file, colour, font) share: the window
// they open over and the wait for their answer.
//
// Rules:
// - A dialog opens over the running thread's TARGET() window.
// - `openAndWait` opens the dialog (deleted once closed) with open() and
//   lets the running fiber wait until it is answered; every other fiber and
//   the windows go on meanwhile. A fiber ended while it waits takes its
//   dialog along. What the dialog answers is taken by the caller's own
//   connections to its signals, made before.
#pragma once

class QDialog;
class QWidget;

namespace platform {

QWidget* dialogParent();
void openAndWait(QDialog* dialog);

}  // namespace platform
