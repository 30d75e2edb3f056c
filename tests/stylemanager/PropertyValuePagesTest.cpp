// The restyle editor's value pages: each kind of value edited on its page as
// a user edits it, the dialogs answered, and the value stored in the layout
// restyling reads.
#include "RestyleEditorFixture.h"

#include "platform/text/Text.h"

#include <filesystem>
#include <fstream>
#include <functional>

using namespace editortest;

namespace {

// A property of the catalogue no catalogue row gives these editors.
constexpr Long kShortProperty = 0x7FF1, kLongProperty = 0x7FF2;
// These numbers are used as property numbers alongside PROP values: SetUp stores a setting for
// each, and the cases choose them in the active property list.
constexpr Long kMark = -5, kMenuLook = -10, kFade = -4, kPosition = -16, kResize = -17, kImageOnControl = -18;

// Stored values are compared at a width of 512 characters, padded with spaces; resize would also
// cut a longer value down to 512.
std::string blankTo512(std::string value) {
    value.resize(512, ' ');
    return value;
}

// Pads text to a fixed width so that an expected value can be built field by field, e.g.
// filled("255", 19) gives "255" followed by 16 spaces.
std::string filled(std::string_view text, std::size_t width) {
    std::string part(text);
    part.resize(width, ' ');
    return part;
}

class PropertyValuePagesTest : public ConfigureRestyleTest {
protected:
    // Adds the two extra catalogue rows, then stores a setting in the button type's group for each
    // property listed here, so every property appears in the active property list.
    void SetUp() override {
        ConfigureRestyleTest::SetUp();
        addCatalogueRow(kShortProperty, "SHORTVALUE", 3);
        addCatalogueRow(kLongProperty, "LONGVALUE", 4);
        for (const Long property : {PROP::Disable, PROP::FontColor, PROP::WallPaper, PROP::Icon, PROP::Cursor, PROP::Font,
                                    kMark, kMenuLook, kFade, kPosition, kResize, kImageOnControl, kShortProperty,
                                    kLongProperty, -6, PROP::Fill})
            unconditional_ = storeSetting(StyleManager, {.group = restyle::controlTypeGroup(CREATE::button),
                                                         .controlType = CREATE::button, .property = property});
    }
    // Puts one row with the given name, property number and type into the style manager's
    // catalogue; types 3 and 4 are used for the Short and Long pages.
    static void addCatalogueRow(Long property, const char* name, Byte type) {
        PropertyCatalogue& catalogue = StyleManager.CLARIONCONTROLPROPERTIESQUEUE;
        catalogue.clear();
        catalogue.rec.PROPERTY = name;
        catalogue.rec.PROPERTYDESCRIPTION = name;
        catalogue.rec.PROPERTYEQUATE = property;
        catalogue.rec.TYPE = type;
        catalogue.add();
    }
    // Gets the catalogue name for a property, so the list row can be found by the same text the
    // editor shows.
    static std::string nameOf(Long property) {
        return clip(StyleManager.CLARIONCONTROLPROPERTIESQUEUE.at(static_cast<std::size_t>(catalogueRowOf(property)))
                        .PROPERTY.view());
    }
    static void chooseProperty(Window& w, Long property) {
        drive::chooseRow(w, "?ACTIVEPROPERTYLIST", rowOf(w, "?ACTIVEPROPERTYLIST", 2, nameOf(property)));
    }
    // "(none)" stands apart from a blank stored value, so a missing row cannot pass as an empty
    // value.
    std::string storedValue(Long property) const {
        const std::optional<PROPERTYSETTINGRecord> setting = stored(unconditional_, property);
        return setting ? std::string(setting->VALUE.view()) : "(none)";
    }
    // Writes a one-character file under the fixture's folder, so the file dialogs have an existing
    // file to pick.
    std::string picture(const char* name) const {
        const std::string path = folder() + "/" + name;
        std::ofstream(path) << "x";
        return path;
    }
    // The click opens the dialog, answer handles it, and settle lets the editor process the result
    // before anything is checked.
    static void clickAnswering(Window& w, const char* button, const std::function<void()>& answer) {
        drive::click(w, button);
        answer();
        drive::settle();
    }
    // Leaving the control is what makes the editor store the typed text.
    static void typeAndLeave(Window& w, const char* label, const std::string& text) {
        drive::typeOver(w, label, text);
        drive::leave(w, label);
    }

    Long unconditional_ = 0;
};

// Each int is narrowed to a char, so values above 127, such as 150 or 0xF6, keep their low eight
// bits as one byte.
std::string positionBytes(std::initializer_list<int> bytes) {
    std::string value;
    for (int b : bytes) value += static_cast<char>(b);
    return value;
}

}  // namespace

TEST_F(PropertyValuePagesTest, EachPageStoresWhatTheUserSetsInTheLayoutRestylingReads) {
    Window& w = openEditor();
    // All three files are written before the cases are built, because the lambdas capture their
    // paths.
    const std::string image = picture("wall.jpg"), icon = picture("icon.ico"), cursor = picture("hand.ico");
    const struct {
        Long property;
        const char* page;
        std::function<void()> act;
        std::string value;
    } cases[] = {
        {PROP::Disable, "True/False", [&] { drive::click(w, "?TRUEFALSEPROPERTY:YES"); }, "1"},
        {-6, "Byte", [&] { typeAndLeave(w, "?BYTEPROPERTYENTRY", "200"); }, "200"},
        {kShortProperty, "Short", [&] { typeAndLeave(w, "?SHORTPROPERTYENTRY", "1234"); }, "1234"},
        {kLongProperty, "Long", [&] { typeAndLeave(w, "?LONGPROPERTYENTRY", "123456789"); }, "123456789"},
        {PROP::FontColor, "Color",
         [&] { clickAnswering(w, "?COLORPROPERTYBUTTON", [] { EXPECT_TRUE(drive::answerColorDialog(0x336699)); }); },
         "3368601"},
        {PROP::Icon, "Icon",
         [&] { clickAnswering(w, "?ICONENTRYLOOKUPBUTTON", [&] { EXPECT_TRUE(drive::answerFileDialog(icon)); }); },
         icon},
        {PROP::Cursor, "Cursor",
         [&] { clickAnswering(w, "?CURSORENTRYLOOKUPBUTTON", [&] { EXPECT_TRUE(drive::answerFileDialog(cursor)); }); },
         cursor},
        {kMark, "Mark",
         [&] {
             // The mark value is the colour (0x0000FF stored as "255") in 19 characters, then the
             // symbol "187" in 10, then "2" for the box choice.
             clickAnswering(w, "?MARKCOLORBUTTON", [] { EXPECT_TRUE(drive::answerColorDialog(0x0000FF)); });
             typeAndLeave(w, "?MARKSYMBOL", "187");
             drive::click(w, "?MARKCONFIGURATION:BOX");
         },
         filled("255", 19) + filled("187", 10) + "2"},
        {PROP::Font, "Font",
         [&] {
             // The font value is the colour in 19 characters, the family in 32, the size in 2,
             // then the weight (Bold stored as "700") in 12 and "0" in 12.
             clickAnswering(w, "?FONTENTRYLOOKUPBUTTON", [] {
                 EXPECT_TRUE(drive::answerFontDialog(
                     {.family = "Liberation Sans", .size = 12, .style = "Bold", .color = "Red"}));
             });
         },
         filled("255", 19) + filled("Liberation Sans", 32) + "12" + filled("700", 12) + filled("0", 12)},
        {kPosition, "Control position and size",
         [&] {
             // Only the X position and width switches are clicked, each with its amount and
             // processing choice; the other rows stay zero in the 16 stored bytes.
             drive::click(w, "?CHANGEXPOS");
             typeAndLeave(w, "?XPOS", "-10");
             drive::chooseFromDropList(w, "?XPOSPROCESSING", "Shift");
             drive::click(w, "?CHANGEWIDTH");
             typeAndLeave(w, "?WIDTH", "150");
             drive::chooseFromDropList(w, "?WIDTHPROCESSING", "Percentage");
         },
         positionBytes({1, 0xF6, 0xFF, 1, 0, 0, 0, 0, 1, 150, 0, 2, 0, 0, 0, 0})},
        {kResize, "Resize strategy",
         [&] {
             // The height strategy and the keep-font switch together store "21".
             drive::click(w, "?RESIZESTRATEGY:HEIGHT");
             drive::click(w, "?RESIZEKEEPFONT");
         },
         "21"},
        {kImageOnControl, "Image on control",
         [&] {
             // The image path is padded to 510 characters, followed by two characters set by the
             // centred mode and the flat style chosen.
             clickAnswering(w, "?IMAGEENTRYLOOKUPBUTTON", [&] { EXPECT_TRUE(drive::answerFileDialog(image)); });
             drive::click(w, "?IMAGEONCONTROLMODE:CENTERED");
             drive::click(w, "?PARENTCONTROLSTYLE:FLAT");
         },
         filled(image, 510) + "23"},
        {kMenuLook, "Custom menu look",
         [&] {
             drive::click(w, "?CUSTOMMENULOOK:TREE");
             typeAndLeave(w, "?CUSTOMMENUFONTSIZE", "10");
             clickAnswering(w, "?CUSTOMMENUITEMCOLORBUTTON", [] { EXPECT_TRUE(drive::answerColorDialog(0xFF)); });
             // After the item colour is answered, the stored value briefly reads "210 255"; the
             // default-colour button then takes it back to "210".
             EXPECT_EQ(storedValue(kMenuLook).substr(0, 15), "210 255        ");
             drive::click(w, "?CUSTOMMENUDEFAULTCOLORBUTTON");
         },
         "210"},
        {kFade, "Fade",
         [&] {
             // The fade switch, a speed of 25 and the expanding effect together store "125 1".
             drive::click(w, "?USEFADEWINDOW:YES");
             typeAndLeave(w, "?FADESPEED", "25");
             drive::click(w, "?USEFADEEFFECT:EXPANDING");
         },
         "125 1"},
    };
    // Each page's controls are pressed where the user sees them: only the property's page shows.
    for (const auto& c : cases) {
        // Choosing the property shows only its page, so each case's clicks reach controls that the
        // user would see.
        chooseProperty(w, c.property);
        c.act();
        EXPECT_EQ(storedValue(c.property), blankTo512(c.value)) << c.page;
    }
}

TEST_F(PropertyValuePagesTest, TheWallpaperModeIsTwoRowsOfItsOwnAndNoneShowsWithoutThem) {
    Window& w = openEditor();
    const std::string image = picture("wall.jpg");
    chooseProperty(w, PROP::WallPaper);
    // Before any mode is stored, no radio of the wallpaper mode is selected.
    EXPECT_EQ(w.numberProperty(w.equate("?WALLPAPERENTRYMODE"), PROP::Selected), 0) << "no mode rows: no radio";
    clickAnswering(w, "?WALLPAPERENTRYLOOKUPBUTTON", [&] { EXPECT_TRUE(drive::answerFileDialog(image)); });
    drive::click(w, "?WALLPAPERENTRYMODE:CENTERED");
    EXPECT_EQ(storedValue(PROP::WallPaper), blankTo512(image));
    // The mode is stored as two rows of its own: Tiled "0" and Centered "1", with Centered
    // switched on.
    EXPECT_EQ(clip(storedValue(PROP::Tiled)), "0");
    EXPECT_EQ(clip(storedValue(PROP::Centered)), "1");
    EXPECT_EQ(stored(unconditional_, PROP::Centered)->ENABLED, 1);

    // Choosing another property and coming back makes the page reload, so the radio shows 2
    // because it is read back from the stored rows.
    chooseProperty(w, PROP::Icon);
    chooseProperty(w, PROP::WallPaper);
    EXPECT_EQ(drive::screenText(w, "?WALLPAPERENTRYMODE"), "2") << "shown from the rows";
    EXPECT_EQ(drive::property(w, "?WALLPAPERIMAGE", PROP::Text), image);
}

TEST_F(PropertyValuePagesTest, CancelledDialogsChangeNothingAndUndoStoresTheLoadedValueBack) {
    // A colour of 255 is stored before the editor opens, so undo has a loaded value to return to.
    storeSetting(StyleManager, {.group = restyle::controlTypeGroup(CREATE::button), .controlType = CREATE::button,
                                .property = PROP::FontColor, .value = "255"});
    Window& w = openEditor();
    chooseProperty(w, PROP::FontColor);
    // Cancelling the colour dialog must leave "255" stored.
    clickAnswering(w, "?COLORPROPERTYBUTTON", [] { EXPECT_TRUE(drive::cancelColorDialog()); });
    EXPECT_EQ(clip(storedValue(PROP::FontColor)), "255");
    // The no-colour button stores "-1" in the first 19 characters; undo then stores the loaded 255
    // and puts it back in the entry.
    drive::click(w, "?NOCOLORPROPERTYBUTTON");
    EXPECT_EQ(storedValue(PROP::FontColor).substr(0, 19), filled("-1", 19));
    drive::click(w, "?UNDOPROPERTYCHANGEBUTTON");
    EXPECT_EQ(clip(storedValue(PROP::FontColor)), "255");
    EXPECT_EQ(drive::screenText(w, "?COLORPROPERTYENTRY"), "255");

    chooseProperty(w, PROP::Font);
    // Cancelled font and file dialogs leave both values as SetUp stored them, 512 blanks.
    clickAnswering(w, "?FONTENTRYLOOKUPBUTTON", [] { EXPECT_TRUE(drive::cancelFontDialog()); });
    chooseProperty(w, PROP::Icon);
    clickAnswering(w, "?ICONENTRYLOOKUPBUTTON", [] { EXPECT_TRUE(drive::cancelFileDialog()); });
    EXPECT_EQ(storedValue(PROP::Font), blankTo512(""));
    EXPECT_EQ(storedValue(PROP::Icon), blankTo512(""));
}

// The colour spins show the property chosen, not the one before it.
TEST_F(PropertyValuePagesTest, TheRedSpinOfTheSecondColourPropertyKeepsItsOwnGreenAndBlue) {
    // 65280 is 255*256, so it fills only the middle byte; 16711680 is 255*65536, which the blue
    // spin shows as 255.
    storeSetting(StyleManager, {.group = restyle::controlTypeGroup(CREATE::button), .controlType = CREATE::button,
                                .property = PROP::FontColor, .value = "65280"});
    storeSetting(StyleManager, {.group = restyle::controlTypeGroup(CREATE::button), .controlType = CREATE::button,
                                .property = PROP::Fill, .value = "16711680"});
    Window& w = openEditor();
    chooseProperty(w, PROP::FontColor);
    // FontColor is chosen first, so the Fill page must not keep FontColor's spins.
    chooseProperty(w, PROP::Fill);
    EXPECT_EQ(drive::screenText(w, "?COLORPROPERTYBLUE"), "255");
    // Red is the low byte: 16711680 + 255 = 16711935, which is stored and also shown in the colour
    // box.
    typeAndLeave(w, "?COLORPROPERTYRED", "255");
    EXPECT_EQ(clip(storedValue(PROP::Fill)), "16711935");
    EXPECT_EQ(drive::property(w, "?COLORPROPERTYBOX", PROP::Fill), "16711935");
}

// Each arrow click shows its colour; the file has it at the next accepted event.
TEST_F(PropertyValuePagesTest, TheColourSpinsArrowsShowTheColourAtOnceAndTheNextAcceptedEventStoresIt) {
    storeSetting(StyleManager, {.group = restyle::controlTypeGroup(CREATE::button), .controlType = CREATE::button,
                                .property = PROP::FontColor, .value = "65280"});
    Window& w = openEditor();
    chooseProperty(w, PROP::FontColor);
    // Each up arrow adds 1 to red: 65280 + 2 = 65282. The box and the entry show it at once, while
    // the stored value stays 65280 until the spin is left.
    drive::clickSpinArrow(w, "?COLORPROPERTYRED", drive::SpinArrow::Up);
    drive::clickSpinArrow(w, "?COLORPROPERTYRED", drive::SpinArrow::Up);
    EXPECT_EQ(drive::property(w, "?COLORPROPERTYBOX", PROP::Fill), "65282");
    EXPECT_EQ(drive::screenText(w, "?COLORPROPERTYENTRY"), "65282");
    EXPECT_EQ(clip(storedValue(PROP::FontColor)), "65280");
    drive::leave(w, "?COLORPROPERTYRED");
    EXPECT_EQ(clip(storedValue(PROP::FontColor)), "65282");
}

TEST_F(PropertyValuePagesTest, ANeverStoredPositionShowsZerosAndAnUntouchedRowStaysZero) {
    Window& w = openEditor();
    chooseProperty(w, kPosition);
    // With no position ever stored, every amount shows 0 and the processing shows "Absolute
    // position".
    for (const char* amount : {"?XPOS", "?YPOS", "?WIDTH", "?HEIGHT"}) EXPECT_EQ(drive::screenText(w, amount), "0");
    EXPECT_EQ(drive::screenText(w, "?XPOSPROCESSING"), "Absolute position");
    drive::click(w, "?CHANGEYPOS");
    // Clicking only the Y switch stores 16 bytes holding a single 1; the amounts and the rows left
    // untouched stay zero.
    EXPECT_EQ(storedValue(kPosition), blankTo512(positionBytes({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})));
}

TEST_F(PropertyValuePagesTest, AFontSizeOverNinetyNineIsTakenAsNinetyNine) {
    Window& w = openEditor();
    chooseProperty(w, PROP::Font);
    clickAnswering(w, "?FONTENTRYLOOKUPBUTTON", [] {
        // A size of 150 is asked for in the dialog.
        EXPECT_TRUE(drive::answerFontDialog({.family = "Liberation Sans", .size = 150, .style = "Regular"}));
    });
    // The size field starts at 19 + 32 = 51, after the colour and family fields. It holds "99",
    // and Regular is stored as "400".
    EXPECT_EQ(storedValue(PROP::Font).substr(51, 14), "99" + filled("400", 12));
    // Typing a size afterwards replaces only those two characters; the family stored at offset 19
    // is kept.
    typeAndLeave(w, "?FONTSIZE", "12");
    EXPECT_EQ(storedValue(PROP::Font).substr(51, 2), "12");
    EXPECT_EQ(storedValue(PROP::Font).substr(19, 15), "Liberation Sans");
}

TEST_F(PropertyValuePagesTest, TheExpressionTestSaysWhatFailedAndNoErrorOnlyWhenNothingDid) {
    Window& w = openEditor();
    const struct {
        const char* expression;
        const char* says;
    } cases[] = {
        {"1 + 2", "Clarion value:1 + 2-1 + 2|Uitkomst is: 3No error occured"},
        {"1 +", "|Error:"},
        {"?SELF{PROP:Text} & ?NOPE{PROP:Text}", "|Error:"},
    };
    chooseProperty(w, PROP::Text);
    drive::chooseTab(w, "?CLARIONPROPERTYTAB");
    // The Clarion value switch is clicked on Text's Clarion tab so that the expression entry and
    // the test button can be used.
    drive::click(w, "?PROPERTYCLARIONVALUE");
    for (const auto& c : cases) {
        typeAndLeave(w, "?CLARIONVALUEENTRY", c.expression);
        drive::click(w, "?TESTCLARIONVALUEBUTTON");
        const std::string said = drive::messageText();
        EXPECT_NE(said.find(c.says), std::string::npos) << c.expression << ": " << said;
        // For the failing cases, the message must also not contain the no-error text.
        if (std::string_view(c.says) == "|Error:") {
            EXPECT_EQ(said.find("No error occured"), std::string::npos) << said;
        }
        // Each message is answered with OK so the next case's test button can be clicked.
        EXPECT_TRUE(drive::answerMessage("OK"));
    }
}

TEST_F(PropertyValuePagesTest, AfterASwitchedOffPropertyTheNextSwitchedOnOneCanBeEdited) {
    Window& w = openEditor();
    chooseProperty(w, PROP::Disable);
    drive::click(w, "?PROPERTYENABLED");
    // Switching Disable off disables the property sheet.
    EXPECT_EQ(w.numberProperty(w.equate("?PROPERTYSHEET"), PROP::Disable), 1);
    chooseProperty(w, PROP::Icon);
    // After choosing Icon, which is switched on, the sheet and its Clarion controls must be
    // enabled again.
    for (const char* control : {"?PROPERTYSHEET", "?PROPERTYCLARIONVALUE", "?CLARIONVALUEENTRY", "?TESTCLARIONVALUEBUTTON"})
        EXPECT_EQ(w.numberProperty(w.equate(control), PROP::Disable), 0) << control;
}

namespace {

// This fixture starts the program itself; its helpers offer properties for buttons and switch each
// one on in the editor.
class PropertyValuePagesAsANewUserTest : public ProgramFixture {
protected:
    // "&Property configuration" offers the properties for buttons.
    static void offerForButtons(Window& configuration, std::initializer_list<Long> properties) {
        drive::click(configuration, "?CONFIGUREPROPERTIESBUTTON");
        Window* offered = drive::waitForWindow("ZelRestyle");
        // If the property configuration does not open, the helper throws, and the test stops
        // before it can use a missing window.
        if (!offered) throw std::runtime_error("the property configuration did not open");
        drive::chooseRow(*offered, "?CONTROLTYPELIST", rowOfType(CREATE::button));
        for (const Long property : properties) drive::doubleClickRow(*offered, "?PROPERTYLIST", catalogueRowOf(property));
        drive::click(*offered, "?CLOSEBUTTON");
    }
    // Finds the property's row by its catalogue name, then switches the property on, so every
    // value set after this is stored as enabled.
    static void choose(Window& editor, Long property) {
        const std::string name =
            clip(StyleManager.CLARIONCONTROLPROPERTIESQUEUE.at(static_cast<std::size_t>(catalogueRowOf(property)))
                     .PROPERTY.view());
        drive::chooseRow(editor, "?ACTIVEPROPERTYLIST",
                         rowOf(editor, "?ACTIVEPROPERTYLIST", 2, name));
        drive::click(editor, "?PROPERTYENABLED");
    }
};

}  // namespace

TEST_F(PropertyValuePagesAsANewUserTest, AFontAMarkAPositionAndAnImageSetInTheEditorShowOnTheWindowAfterClose) {
    startProgram();
    StyleManager.USEFADING = 0;
    Window& connection = openWindow(KEY::F2, kConnectionTitle);
    const Long button = connection.equate("?CloseButton");
    // The button's position and width are read before restyling, so the restyled values can be
    // compared with them.
    const Long x = connection.numberProperty(button, PROP::Xpos);
    const Long width = connection.numberProperty(button, PROP::Width);
    const std::string image = folder() + "/button.bmp";
    // The image file must exist before the file dialog picks it.
    std::ofstream(image) << "x";
    drive::pressKey(connection, kConfigureKey);
    Window* configuration = drive::waitForWindow("Zelora maatwerk");
    ASSERT_TRUE(configuration);
    offerForButtons(*configuration, {PROP::Font, kPosition, kMark, kImageOnControl});

    drive::click(*configuration, "?CONFIGURERESTYLEBUTTON");
    Window* editor = drive::waitForWindow("ZelRestyle");
    ASSERT_TRUE(editor);
    drive::chooseRow(*editor, "?CONTROLLIST", 2);
    choose(*editor, PROP::Font);
    drive::click(*editor, "?FONTENTRYLOOKUPBUTTON");
    EXPECT_TRUE(drive::answerFontDialog({.family = "Liberation Serif", .size = 14, .style = "Bold", .color = "Navy"}));
    drive::settle();
    choose(*editor, kPosition);
    drive::click(*editor, "?CHANGEXPOS");
    drive::typeOver(*editor, "?XPOS", "-10");
    drive::leave(*editor, "?XPOS");
    drive::chooseFromDropList(*editor, "?XPOSPROCESSING", "Shift");
    drive::click(*editor, "?CHANGEWIDTH");
    drive::typeOver(*editor, "?WIDTH", "150");
    drive::leave(*editor, "?WIDTH");
    drive::chooseFromDropList(*editor, "?WIDTHPROCESSING", "Percentage");
    choose(*editor, kMark);
    drive::click(*editor, "?MARKCOLORBUTTON");
    EXPECT_TRUE(drive::answerColorDialog(0x0000FF));
    drive::settle();
    drive::click(*editor, "?MARKCONFIGURATION:BOX");
    choose(*editor, kImageOnControl);
    drive::click(*editor, "?IMAGEENTRYLOOKUPBUTTON");
    EXPECT_TRUE(drive::answerFileDialog(image));
    drive::settle();
    drive::click(*editor, "?IMAGEONCONTROLMODE:CENTERED");
    drive::click(*editor, "?OKBUTTON");
    drive::click(*configuration, "?CLOSEBUTTON");
    drive::settle();

    EXPECT_EQ(drive::property(connection, "?CloseButton", PROP::FontName), "Liberation Serif");
    EXPECT_EQ(drive::property(connection, "?CloseButton", PROP::FontSize), "14");
    EXPECT_EQ(drive::property(connection, "?CloseButton", PROP::FontStyle), "700");
    EXPECT_EQ(drive::property(connection, "?CloseButton", PROP::FontColor), std::to_string(0x800000));
    EXPECT_EQ(connection.numberProperty(button, PROP::Xpos), x - 10);
    // With Percentage and 150, the width becomes width * 150 / 100, written as width * 3 / 2 with
    // integer division; for example, 60 becomes 90.
    EXPECT_EQ(connection.numberProperty(button, PROP::Width), width * 3 / 2);
    // Collects the connection window's controls of one type, so the image and the box that
    // restyling creates can be found without knowing their numbers.
    const auto madeOfType = [&](Long type) {
        std::vector<Long> made;
        for (const Long control : connection.controlNumbers())
            if (connection.numberProperty(control, PROP::Type) == type) made.push_back(control);
        return made;
    };
    const std::vector<Long> images = madeOfType(CREATE::image);
    ASSERT_EQ(images.size(), 1U) << "the picture on the button";
    // The one image control must show the chosen file, centred.
    EXPECT_EQ(connection.property(images[0], PROP::Text), image);
    EXPECT_EQ(connection.numberProperty(images[0], PROP::Centered), 1);

    // The red box goes round the control that takes the focus.
    drive::click(connection, "?Username");
    const std::vector<Long> boxes = madeOfType(CREATE::box);
    ASSERT_EQ(boxes.size(), 1U) << "the marker";
    EXPECT_EQ(connection.numberProperty(boxes[0], PROP::Color), 0x0000FF);
    const Long entry = connection.equate("?Username");
    // The box starts 2 to the left of the entry and is 4 wider, leaving 2 on each side.
    EXPECT_EQ(connection.numberProperty(boxes[0], PROP::Xpos), connection.numberProperty(entry, PROP::Xpos) - 2);
    EXPECT_EQ(connection.numberProperty(boxes[0], PROP::Width), connection.numberProperty(entry, PROP::Width) + 4);
}
