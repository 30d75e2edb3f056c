// COLORDIALOG: the user picks a colour in the layer's colour dialog.
//
// Rules:
// - The dialog opens over the thread's TARGET() window, titled `title`, on
//   `color` (a BGR number; none or a system colour opens on black); the
//   running fiber waits for the answer while every other fiber and the
//   windows go on.
// - True with `color` the chosen colour as a BGR number; false when the
//   user cancels, `color` untouched.
#pragma once

#include "platform/text/Text.h"

#include <string_view>

namespace platform {

bool COLORDIALOG(std::string_view title, Long& color);

}  // namespace platform
