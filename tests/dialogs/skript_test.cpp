// The scripted dialogs hold a procedure to the controls of its resource.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "dialogs/readdialog.h"
#include "support/scripted_platform.h"

namespace {

// A minimal procedure whose one variable is the control it writes to in init(). With a fitting id
// it behaves well, with a wrong one it provokes the check of the scripted platform.
class Fehlgriff : public platform::DialogProcedure {
public:
    explicit Fehlgriff(int id) : id_(id) {}
    void init(platform::Dialog& d) override { d.setText(id_, "x"); }
    // The control id is ignored, so pressing 1 or 3 ends the dialog with 1 alike.
    void command(platform::Dialog& d, int, platform::Notify) override { d.end(1); }

private:
    int id_;
};

TEST(ScriptedDialogs, ADescribedDialogStartsAsItsResourceSays) {
    scripted::Platform p;
    Fehlgriff proc(2010);
    p.dialogs.expect("dialog_1", [](scripted::OpenDialog& d) {
        EXPECT_EQ(d.caption, "Planer Vorgaben");
        EXPECT_EQ(d.text(1), "OK");
        d.press(1);
    });
    EXPECT_EQ(ReadDialog(platform::mainWindow, "dialog_1", proc), 1);
}

TEST(ScriptedDialogs, AControlTheResourceLacksOrOfTheWrongKindFailsTheTest) {
    scripted::Platform p;
    Fehlgriff falsch(2011);  // no such edit in "dialog_1"
    p.dialogs.expect("dialog_1", [](scripted::OpenDialog& d) { d.press(3); });
    // The failure comes from setText in init(). It is nonfatal, so the dialog still runs and the
    // queued script closes it with button 3.
    EXPECT_NONFATAL_FAILURE(ReadDialog(platform::mainWindow, "dialog_1", falsch),
                            "dialog_1 has no control 2011");

    Fehlgriff richtig(2010);
    p.dialogs.expect("dialog_1", [](scripted::OpenDialog& d) {
        // Control 2010 takes text but no press, and control 1 takes a press but no text, so each
        // is tried the wrong way round.
        EXPECT_NONFATAL_FAILURE(d.press(2010), "wrong kind to press");
        EXPECT_NONFATAL_FAILURE(d.type(1, "x"), "wrong kind to type into");
        // Button 1 is of the right kind, so once it is disabled only its state can cause the
        // refusal. The dialog stays open and needs button 3 to end.
        d.enable(1, false);
        EXPECT_NONFATAL_FAILURE(d.press(1), "grayed or hidden");
        d.press(3);
    });
    EXPECT_EQ(ReadDialog(platform::mainWindow, "dialog_1", richtig), 1);
}

}  // namespace
