// COLORDIALOG and FONTDIALOG, answered through the dialogs' own widgets as a
// user answers them.
#include "platform/drive/Driver.h"
#include "platform/fiber/Scheduler.h"
#include "platform/text/Codepage.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/FontDialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace platform;

namespace {

// Returns the first visible top-level widget of the given dialog type, or nullptr if none is up.
template <class Dialog>
Dialog* shownDialog() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<Dialog*>(top); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

// `asking` runs on a thread of its own; `answer` acts while its dialog is up.
template <class Dialog>
std::optional<bool> ask(const std::function<bool()>& asking, const std::function<void(Dialog&)>& answer) {
    std::optional<bool> chosen;  // none while the dialog is up
    // Settling gives the thread time to open its dialog; because `asking` waits for the answer,
    // `chosen` must still be empty at that point.
    START([&] { chosen = asking(); });
    drive::settle();
    Dialog* dialog = shownDialog<Dialog>();
    // Throwing stops the test before `answer` is handed a null dialog.
    if (!dialog) throw std::runtime_error("no dialog is up");
    EXPECT_FALSE(chosen.has_value()) << "the thread waits for the answer";
    answer(*dialog);
    drive::settle();
    // After the answer and a settle, the dialog must be gone; `chosen` stays empty if `asking` has
    // not yet returned.
    EXPECT_EQ(shownDialog<Dialog>(), nullptr);
    return chosen;
}

// The values a font dialog starts from. Color 0x0000FF shows as "Red" in the dialog, so its low
// byte is red, and 400 is the style of regular type.
struct Font {
    std::string typeface = "Arial";
    Long size = 10, color = 0x0000FF, style = 400, charset = 0;
};

std::optional<bool> askFont(Font& font, const std::function<void(QFontDialog&)>& answer) {
    return ask<QFontDialog>(
        [&] { return FONTDIALOG("Select a font", font.typeface, font.size, font.color, font.style, font.charset); },
        answer);
}

}  // namespace

TEST(ColorDialog, TheChosenColourComesBackAsItsBgrNumber) {
    // 0x00FF00 reads the same in BGR and RGB, so the dialog opens on pure green.
    Long color = 0x00FF00;
    const auto chosen = ask<QColorDialog>([&] { return COLORDIALOG("Choose a mark color", color); },
                                          [](QColorDialog& dialog) {
                                              EXPECT_EQ(dialog.windowTitle(), "Choose a mark color");
                                              EXPECT_EQ(dialog.currentColor(), QColor(0, 255, 0)) << "opens on it";
                                              EXPECT_TRUE(drive::answerColorDialog(0x336699));
                                          });
    EXPECT_EQ(chosen, true);
    // The colour comes back as the same number the driver answered in the dialog.
    EXPECT_EQ(color, 0x336699);
}

TEST(ColorDialog, CancelLeavesTheColourAsItWas) {
    // On cancel, -1 is kept as it was.
    Long color = -1;
    const auto chosen = ask<QColorDialog>([&] { return COLORDIALOG("Choose a color", color); },
                                          [](QColorDialog&) { EXPECT_TRUE(drive::cancelColorDialog()); });
    EXPECT_EQ(chosen, false);
    EXPECT_EQ(color, -1);
    EXPECT_FALSE(drive::cancelColorDialog()) << "none is up any more";
}

TEST(FontDialog, OpensOnTheMappedFamilyAndAnswersWhatWasChosen) {
    // charset 1 is passed in only to check that it comes back untouched.
    Font font{.charset = 1};
    const auto chosen = askFont(font, [](QFontDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Select a font");
        EXPECT_EQ(dialog.currentFont().family(), "Liberation Sans") << "Arial is mapped";
        EXPECT_EQ(dialog.currentFont().pointSize(), 10);
        EXPECT_EQ(dialog.findChild<QComboBox*>("colorList")->currentText(), "Red");
        EXPECT_TRUE(drive::answerFontDialog(
            {.family = "Liberation Serif", .size = 14, .style = "Bold Italic", .underline = true, .color = "Navy"}));
    });
    EXPECT_EQ(chosen, true);
    EXPECT_EQ(font.typeface, "Liberation Serif");
    EXPECT_EQ(font.size, 14);
    // Bold gives weight 700, italic adds 0x1000 and underline adds 0x2000.
    EXPECT_EQ(font.style, 700 | 0x1000 | 0x2000);
    // Navy is blue 128, which in BGR lies in the third byte: 0x800000.
    EXPECT_EQ(font.color, 0x800000);
    EXPECT_EQ(font.charset, 1) << "goes back as it came";
}

TEST(FontDialog, AColourNotAmongTheSixteenIsOfferedAndKept) {
    // 0x123456 is not one of the sixteen named colours, so the dialog offers it as "Custom";
    // choosing that keeps the number, and strikeout adds 0x4000 to the regular 400.
    Font font{.color = 0x123456};
    const auto chosen = askFont(font, [](QFontDialog&) {
        EXPECT_TRUE(drive::answerFontDialog({.family = "Liberation Sans", .size = 9, .style = "Regular",
                                             .strikeout = true, .color = "Custom"}));
    });
    EXPECT_EQ(chosen, true);
    EXPECT_EQ(font.color, 0x123456);
    EXPECT_EQ(font.style, 400 | 0x4000);
}

TEST(FontDialog, CancelChangesNothing) {
    Font font;
    // A cancelled font dialog returns false and leaves every field at its starting value.
    const auto chosen = askFont(font, [](QFontDialog&) { EXPECT_TRUE(drive::cancelFontDialog()); });
    EXPECT_EQ(chosen, false);
    EXPECT_EQ(font.typeface, "Arial");
    EXPECT_EQ(font.size, 10);
    EXPECT_EQ(font.style, 400);
    EXPECT_EQ(font.color, 0x0000FF);
}
