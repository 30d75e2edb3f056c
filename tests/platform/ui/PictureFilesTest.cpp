// Pictures from files (JPEG through libjpeg, the others through Qt) decoded
// once, names the layer draws, and images as controls.
#include "RunningWindow.h"

#include "support/JpegFile.h"
#include "support/PcxFile.h"
#include "support/TempFolder.h"

#include "platform/fiber/Clock.h"
#include "platform/ui/PictureFiles.h"
#include "platform/ui/WindowView.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/view/Looks.h"

#include <QImage>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace platform;
namespace fs = std::filesystem;

TEST(PictureFiles, EachFormatIsReadAndWhatCannotBeReadShowsNothing) {
    TempFolder folder;
    // The JPEG is written from two colours, and the left edge sampled below must come out red.
    const std::string jpeg = (folder.path() / "red.jpg").string();
    writeJpeg(jpeg, 40, 30, {220, 20, 20}, {20, 20, 220});
    QImage square(8, 6, QImage::Format_RGB32);
    square.fill(QColor(10, 200, 10));
    // Qt writes PNG, BMP and ICO itself; each holds the same 8 by 6 green square.
    for (const char* format : {"png", "bmp", "ico"})
        ASSERT_TRUE(square.save(QString::fromStdString((folder.path() / "green.").string() + format), format))
            << format;
    // Qt reads GIF but writes none: one green pixel.
    const std::string gif = (folder.path() / "green.gif").string();
    std::ofstream(gif, std::ios::binary) << std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\x0a\xc8\x0a\x00\x00\x00"
                                                        ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                                                        35);
    // A file named as a JPEG whose bytes are not a picture.
    const std::string broken = (folder.path() / "broken.jpg").string();
    std::ofstream(broken, std::ios::binary) << "\xFF\xD8\xFF\xE0 not a picture";
    const struct {
        std::string file;
        int width, height;  // 0: nothing shows
        QColor left;
    } cases[] = {
        {jpeg, 40, 30, QColor(220, 20, 20)},
        {(folder.path() / "green.png").string(), 8, 6, QColor(10, 200, 10)},
        {(folder.path() / "green.bmp").string(), 8, 6, QColor(10, 200, 10)},
        {gif, 1, 1, QColor(10, 200, 10)},
        {(folder.path() / "green.ico").string(), 8, 6, QColor(10, 200, 10)},
        {broken, 0, 0, {}},
        {(folder.path() / "missing.png").string(), 0, 0, {}},
        {"", 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // pictureFor gives an empty pixmap, with width and height 0, for a broken file, a missing
        // one and an empty name alike.
        const QPixmap picture = pictureFor(c.file);
        EXPECT_EQ(picture.width(), c.width);
        EXPECT_EQ(picture.height(), c.height);
        if (c.width == 0) continue;
        // The pixel at the left edge, halfway down, is compared within 12 per channel, which
        // allows for JPEG's loss.
        const QColor left = picture.toImage().pixelColor(0, c.height / 2);
        EXPECT_NEAR(left.red(), c.left.red(), 12);
        EXPECT_NEAR(left.green(), c.left.green(), 12);
        EXPECT_NEAR(left.blue(), c.left.blue(), 12);
    }
}

// Two hundred colours (palette indexes above BFh among them, which are
// written as runs), then a run longer than one count holds.
TEST(PictureFiles, PcxFilesOfEitherKindAreReadAndOnesCutShortOrOfFewerBitsShowNothing) {
    TempFolder folder;
    // Below x = 200 each column has its own colour (x, x/2, 200 - x), so x = 5 gives (5, 2, 195);
    // the remaining 70 columns up to 270 are one green.
    const auto colourAt = [](int x, int) {
        return x < 200 ? Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x / 2),
                             static_cast<std::uint8_t>(200 - x)}
                       : Rgb{10, 200, 10};
    };
    const std::string paletted = folder.file("paletted.pcx"), trueColour = folder.file("true.pcx");
    writePcx(paletted, 270, 3, PcxKind::Paletted, colourAt);
    writePcx(trueColour, 270, 3, PcxKind::TrueColour, colourAt);
    // The cut file keeps only the first half of the true-colour file's bytes.
    const std::string whole = bytesOf(trueColour);
    writeBytes(folder.path() / "cut.pcx", whole.substr(0, whole.size() / 2));
    std::string fourBits = whole;
    // The other copy differs only in byte 3, set to 4, and must show nothing.
    fourBits[3] = 4;
    writeBytes(folder.path() / "four.pcx", fourBits);
    const struct {
        std::string file;
        bool shows;
    } cases[] = {{paletted, true}, {trueColour, true}, {folder.file("cut.pcx"), false}, {folder.file("four.pcx"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // pictureFile is read directly and converted to an image; an unreadable file gives a null
        // image.
        const QImage picture = pictureFile(c.file).toImage();
        if (!c.shows) {
            EXPECT_TRUE(picture.isNull());
            continue;
        }
        ASSERT_EQ(picture.size(), QSize(270, 3));
        // x = 5 and 199 lie in the graded part, and 260 lies in the green run.
        for (const int x : {5, 199, 260}) {
            const Rgb expected = colourAt(x, 1);
            EXPECT_EQ(picture.pixelColor(x, 1), QColor(expected.r, expected.g, expected.b)) << x;
        }
    }
}

TEST(PictureFiles, AFileIsDecodedOnceUntilItChanges) {
    TempFolder folder;
    const std::string file = (folder.path() / "back.jpg").string();
    writeJpeg(file, 30, 20, {0, 0, 0});
    // picturesDecoded counts decodes; two requests for an unchanged file decode it only once.
    const std::size_t before = picturesDecoded();
    pictureFor(file);
    pictureFor(file);
    EXPECT_EQ(picturesDecoded(), before + 1);
    writeJpeg(file, 50, 20, {0, 0, 0});
    // The write time is moved two seconds on so the rewritten file counts as changed even where
    // the file system keeps coarse times; the next request then decodes it again and shows the new
    // width.
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(2));
    EXPECT_EQ(pictureFor(file).width(), 50) << "read again";
    EXPECT_EQ(picturesDecoded(), before + 2);
}

TEST(PictureFiles, NamesWithATildeAreTheProgramsOwnPicturesBesideIt) {
    // Each of the program's own picture names, resolved by programPictureFile, loads as a picture.
    for (const char* ours : {"~Arrowup2.ico", "~Arrowdn2.ico", "~ArrowLeft.ico", "~ArrowRight.ico", "~MentavoLogo.png"})
        EXPECT_FALSE(pictureFile(programPictureFile(ours)).isNull()) << ours << " beside the program";

    TempFolder folder;
    fs::create_directory(folder.path() / "inner");
    QImage square(5, 5, QImage::Format_RGB32);
    square.fill(Qt::blue);
    for (const char* file : {"own.png", "inner/deeper.png"})
        ASSERT_TRUE(square.save(QString::fromStdString(folder.file(file))));
    // TABLOOM_RESOURCES points the program's pictures at the temporary folder for the checks that
    // follow, and it is removed again after them.
    setenv("TABLOOM_RESOURCES", folder.path().c_str(), 1);
    EXPECT_EQ(pictureFor("~own.png").width(), 5) << "the file of the bare name among the program's";
    const auto cursor = cursorFor("~own.png");
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->pixmap().width(), 5) << "cursors too";
    // ~Finger.cur maps to Qt's pointing hand without any file.
    EXPECT_EQ(cursorFor("~Finger.cur")->shape(), Qt::PointingHandCursor) << "the program's hand needs no file";
    // A tilde name with a folder part, a parent step or a leading dot resolves to an empty path.
    for (const char* outside : {"~inner/deeper.png", "~../own.png", "~.hidden.png"})
        EXPECT_EQ(programPictureFile(outside), "") << outside << " would leave the folder";
    unsetenv("TABLOOM_RESOURCES");

    // Each of these names, even ~Unknown.ico, gives a picture without a file.
    for (const char* drawn : {"~ZelCloseApplication.ico", "~Application.ico", "~EXCLAMATION", "~Unknown.ico"})
        EXPECT_FALSE(pictureFor(drawn).isNull()) << drawn;
    EXPECT_NE(pictureFor("~ZelCloseApplication.ico").toImage(), pictureFor("~Unknown.ico").toImage())
        << "the close button is drawn, not a letter";
}

TEST(PictureFiles, ANameOfNoFileTakesTheProgramsDrawingOfThatName) {
    std::vector<QImage> drawings;
    // Each name must give a drawing that differs from the unknown one and from every name before
    // it, and the same drawing without the tilde and in capitals.
    for (const char* name : {"Genie.ico", "Move Toolbox.ico", "Pauze.ico", "ZelCloseApplication.ico", "ZelUp.ico",
                             "ZelDown.ico", "ZelMenuItem.ico", "ZelApp.ico", "ZelMinimize.ico", "ZelMaximize.ico"}) {
        const QImage drawing = pictureFor(std::string("~") + name).toImage();
        EXPECT_NE(drawing, pictureFor("~Unknown.ico").toImage()) << name << " is drawn, not a letter";
        EXPECT_EQ(std::find(drawings.begin(), drawings.end(), drawing), drawings.end()) << name << " has its own drawing";
        drawings.push_back(drawing);
        EXPECT_EQ(pictureFor(name).toImage(), drawing) << name << " without the tilde";
        EXPECT_EQ(pictureFor(upper(name)).toImage(), drawing) << "whatever the case";
    }
    // Without the tilde, a name with neither a file nor a drawing gives a null pixmap.
    EXPECT_TRUE(pictureFor("Unknown.ico").isNull()) << "no file and no drawing: nothing, not a letter";
    EXPECT_NE(pictureFor("~ZelUp.ico").toImage(), pictureFor("~ZelDown.ico").toImage()) << "open and closed differ";

    TempFolder folder;
    QImage square(5, 5, QImage::Format_RGB32);
    square.fill(Qt::blue);
    // A real file named Pauze.ico, holding PNG data, is read in place of the drawing.
    const std::string own = folder.file("Pauze.ico");
    ASSERT_TRUE(square.save(QString::fromStdString(own), "png"));
    EXPECT_EQ(pictureFor(own).width(), 5) << "a file of that name comes first";
}

TEST(PictureFiles, ACursorFileClicksAtItsHotSpot) {
    TempFolder folder;
    QImage arrow(16, 16, QImage::Format_ARGB32);
    arrow.fill(Qt::black);
    const std::string icon = folder.file("arrow.ico"), cursorFile = folder.file("arrow.cur");
    ASSERT_TRUE(arrow.save(QString::fromStdString(icon), "ico"));
    // A cursor file is an icon file of type 2 whose entry holds the hot spot.
    std::ifstream in(icon, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The three bytes make the file type 2 with a hot spot of 3, 5, as checked below.
    bytes[2] = 2, bytes[10] = 3, bytes[12] = 5;
    std::ofstream(cursorFile, std::ios::binary) << bytes;

    const auto cursor = cursorFor(cursorFile);
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->pixmap().width(), 16);
    EXPECT_EQ(cursor->hotSpot(), QPoint(3, 5));
    // An icon carries no hot spot, so its cursor takes the middle: 16 / 2 = 8 each way.
    EXPECT_EQ(cursorHotSpot(icon), std::nullopt) << "an icon has none";
    EXPECT_EQ(cursorFor(icon)->hotSpot(), QPoint(8, 8)) << "its middle";
}

TEST(PictureFiles, AnImageOfNaturalSizeIsItsPictureAndLetsClicksThroughToTheControlUnder) {
    TempFolder folder;
    const std::string file = (folder.path() / "stamp.jpg").string();
    writeJpeg(file, 48, 32, {90, 90, 200});
    // The image lies exactly over the button.
    RunningWindow w({.label = "W", .title = "stamp", .at = {0, 0, 200, 100},
                     .controls = {{.type = CREATE::button, .label = "?Press", .text = "Press", .at = {10, 10, 60, 20}},
                                  {.type = CREATE::image, .label = "?Stamp", .text = file, .at = {10, 10, 60, 20}}}});
    const Long stamp = w.number("?Stamp");
    w->setProperty(0, PROP::Pixels, 1);
    // With NoWidth and NoHeight set while the window is in pixels, the image takes the JPEG's
    // natural 48 by 32.
    w->setProperty(stamp, PROP::NoWidth, 1);
    w->setProperty(stamp, PROP::NoHeight, 1);
    drive::settle();
    EXPECT_EQ(w->numberProperty(stamp, PROP::Width), 48);
    EXPECT_EQ(w->numberProperty(stamp, PROP::Height), 32);
    // Writing a width clears NoWidth only, and NoHeight stays "1".
    w->setProperty(stamp, PROP::Width, 20);
    EXPECT_EQ(w->property(stamp, PROP::NoWidth), "") << "a width written is no longer natural";
    EXPECT_EQ(w->property(stamp, PROP::NoHeight), "1");
    // A click on the button reaches it through the image and is accepted by the button.
    drive::click(*w, "?Press");
    ASSERT_EQ(w.taken(EVENT::Accepted).size(), 1u);
    EXPECT_EQ(w.taken(EVENT::Accepted)[0].field, w.number("?Press"));
}

TEST(PictureFiles, AnAnimatedImagePlaysItsFramesOnTheClockLoopingAndAfreshWhenItsTextIsWritten) {
    TempFolder folder;
    // One pixel, red for a tenth of a second, then blue for three tenths.
    const std::string film = (folder.path() / "film.gif").string();
    constexpr char bytes[] =
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\xdc\x14\x14\x14\x14\xdc"
        "\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
        "\x21\xf9\x04\x00\x0a\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00"
        "\x21\xf9\x04\x00\x1e\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x4c\x01\x00;";
    std::ofstream(film, std::ios::binary) << std::string(bytes, sizeof bytes - 1);
    // pictureFileFrames gives each frame together with the time it is shown.
    const PictureFrames frames = pictureFileFrames(film);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].shown, std::chrono::milliseconds(100));
    EXPECT_EQ(frames[1].shown, std::chrono::milliseconds(300));

    // A fake clock advanced by hand makes frame changes fall on exact milliseconds; useReal at the
    // end restores the real clock.
    Clock::useFake();
    RunningWindow w({.label = "W", .title = "film", .at = {0, 0, 200, 100},
                     .controls = {{.type = CREATE::image, .label = "?Film", .text = film, .at = {10, 10, 40, 20}}}});
    QWidget* shown = w->view()->widget(w.number("?Film"));
    // Samples the middle pixel of the grabbed widget.
    const auto colour = [shown] { return shown->grab().toImage().pixelColor(shown->width() / 2, shown->height() / 2); };
    const auto after = [](int ms) {
        Clock::advance(std::chrono::milliseconds(ms));
        drive::settle();
    };
    // The advances add up: at 99 ms frame 1 still shows, at 100 frame 2, at 399 still frame 2, at
    // 400 the film loops to frame 1, and at 500 it is on frame 2 again.
    const struct {
        int advance;
        int frame;
        QColor colour;
    } steps[] = {{0, 1, QColor(220, 20, 20)},  {99, 1, QColor(220, 20, 20)},  {1, 2, QColor(20, 20, 220)},
                 {299, 2, QColor(20, 20, 220)}, {1, 1, QColor(220, 20, 20)}, {100, 2, QColor(20, 20, 220)}};
    for (const auto& s : steps) {
        after(s.advance);
        EXPECT_EQ(drive::pictureFrame(*w, "?Film"), s.frame) << "after " << s.advance << " ms more";
        EXPECT_EQ(colour(), s.colour) << "after " << s.advance << " ms more";
    }
    // Writing the same text again restarts the film at frame 1, and 100 ms later it is on frame 2.
    w->setProperty(w.number("?Film"), PROP::Text, film);
    drive::settle();
    EXPECT_EQ(drive::pictureFrame(*w, "?Film"), 1) << "the same text written again starts it afresh";
    after(100);
    EXPECT_EQ(drive::pictureFrame(*w, "?Film"), 2);
    Clock::useReal();
}
