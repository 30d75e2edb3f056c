// FONTDIALOG: the user picks a font, its size, style and colour in the
// layer's font dialog.
//
// Rules:
// - The dialog opens over the thread's TARGET() window, titled `title`, on
//   the installed family the layer maps `typeface` to (mappedFont), at
//   `size` points (8 when not positive), in `style` (the runtime's: weight
//   plus italic 1000h, underline 2000h, strikeout 4000h) and `color`; the
//   running fiber waits for the answer while every other fiber and the
//   windows go on.
// - Qt's font dialog has no colour, so the layer adds a "Color" list of the
//   sixteen standard colours to its effects, with `color` among them when
//   it is another (BGR numbers).
// - True with `typeface` the family chosen as the dialog lists it, `size`
//   its points, `style` and `color` as chosen; `charset` goes back as it
//   came. False when the user cancels, every argument untouched.
#pragma once

#include "platform/text/Text.h"

#include <string>
#include <string_view>

namespace platform {

bool FONTDIALOG(std::string_view title, std::string& typeface, Long& size, Long& color, Long& style, Long& charset);

// The names the colour list gives its sixteen colours, and their numbers.
struct NamedColor {
    const char* name;
    Long color;
};
extern const NamedColor kFontDialogColors[16];

}  // namespace platform
