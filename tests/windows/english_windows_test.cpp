// SPDX-License-Identifier: GPL-3.0-or-later
// With English chosen, every window of the game, its messages, its menu and Qt's file dialog show
// English, with no Japanese left but in the horses' and their ancestors' names; and in English as
// in Japanese each text fits the control the window gives it.

#include "assets/asset_pictures.h"
#include "breeding/ability_spans.h"
#include "foundation/game_state.h"
#include "foundation/text_helpers.h"
#include "race/margin_words.h"
#include "tests/windows/game_fixture.h"
#include "tests/windows/shown_texts.h"
#include "translations/game_translation.h"
#include "translations/language_choice.h"
#include "windows/file_chooser.h"
#include "windows/frm_hyo.h"
#include "windows/frm_main.h"
#include "windows/frm_race.h"
#include "windows/frm_result.h"
#include "windows/frm_select.h"
#include "windows/horse_card.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace kestrova {
namespace {

template <typename Window>
Window* OpenWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<Window*>(widget); window && window->isVisible()) return window;
    return nullptr;
}

// The names the game keeps as they are: the horses', their parents' and the pedigree's ancestors'.
QStringList KeptNames()
{
    QStringList names;
    for (const UmaEntry& horse : game.umaEntry) names << horse.name << horse.fName << horse.mName;
    for (const QString& ancestor : game.pedigree.hyoName) names << ancestor;
    return names;
}

void ExpectEnglish(const QStringList& shown, const char* where)
{
    const QStringList japanese = JapaneseOutside(shown, KeptNames());
    EXPECT_TRUE(japanese.isEmpty()) << where << ": " << qUtf8Printable(japanese.join(u" | "));
}

using Look = std::function<void(const QWidget& window, const char* which)>;

class WindowsInALanguage : public GameFixture {
protected:
    // Plays a game on the fixture's pictures, the dirt course, and hands each window to `look` as
    // it is shown: the main window before any drop and with eight horses (its menu and data sheet
    // within), a pedigree, three horses' cards, the race and the result.
    void PlayAndLook(const Look& look);
};

void WindowsInALanguage::PlayAndLook(const Look& look)
{
    FrmMain frmMain;
    frmMain.show();
    look(frmMain, "the main window before any drop");
    LoadAllGates(frmMain);
    look(frmMain, "the main window with eight horses");
    game.menuGate = 3;
    {
        FrmHyo pedigree(&frmMain);
        pedigree.show();
        look(pedigree, "the pedigree");
    }
    for (const int gate : {0, 3, 6}) {
        HorseCard card(gate, StudBookAbilitySpans(), &frmMain);
        card.show();
        look(card, "a horse's card");
    }
    frmMain.Option1(3)->setChecked(true);
    bool raceSeen = false;
    const auto pump = ReplaceEventPump([&](const StepDue& due) {
        if (const FrmRace* raceWindow = OpenWindow<FrmRace>(); raceWindow != nullptr && !raceSeen) {
            raceSeen = true;
            look(*raceWindow, "the race");
        }
        QApplication::processEvents();
        now += due.msUntilDue > 0 ? due.msUntilDue : 1;
    });
    frmMain.StartRace();
    EXPECT_TRUE(raceSeen);
    const FrmResult* result = OpenWindow<FrmResult>();
    ASSERT_NE(result, nullptr);
    look(*result, "the result");
    result->Command1()->click();
}

class EnglishGame : public WindowsInALanguage {
protected:
    const GameTranslation english_{kEnglish};
};

TEST_F(EnglishGame, EveryWindowMessageAndMenuIsInEnglish)
{
    {
        FrmMain frmMain;
        const auto pixels = [](const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); };
        EXPECT_EQ(pixels(frmMain.Image1(0)->pixmap().toImage()),
                  pixels(QImage(gatePlaceholderPath(frmMain.devicePixelRatio(), kEnglish))))
            << "the gates' placeholder in English";
        frmMain.Command1()->click();
        frmMain.DropFiles(0, {WriteFile("not-a-picture.png", "just text")});
        frmMain.FillGates(7, {FileSource(WritePicture("last.png", 1)), FileSource(WritePicture("one-too-many.png", 2))});
        ASSERT_EQ(messages.size(), 3u);
        for (const SeenMessage& message : messages) ExpectEnglish(message.shown, "a message");
    }
    PlayAndLook([](const QWidget& window, const char* which) { ExpectEnglish(ShownTexts(window), which); });
}

class TextsFit : public WindowsInALanguage, public ::testing::WithParamInterface<const char*> {};

// Every margin word the result may show, and every sex and coat word of the pedigree, are tried
// in their labels too, not only those of the race the test runs, and every card's kind words.
void TryEveryWord(const QWidget& window, const std::function<void(QLabel*, const QString&)>& show)
{
    if (const auto* result = dynamic_cast<const FrmResult*>(&window))
        for (const int32_t margin : {0, 4, 8, 12, 19, 28, 36, 46, 93, 140, 187, 234, 281, 328, 375, 422, 423})
            show(result->Label6(0), ChakusaText(margin));
    if (const auto* pedigree = dynamic_cast<const FrmHyo*>(&window)) {
        for (int16_t sex = 0; sex < 3; ++sex) show(pedigree->Label2(), SeiStr(sex, Wording::kAbbreviated));
        for (int16_t coat = 0; coat < 8; ++coat) show(pedigree->Label3(), KeiStr(coat, Wording::kAbbreviated));
    }
}

TEST_P(TextsFit, EveryLabelAndButtonHoldsItsText)
{
    const GameTranslation translation(QString::fromLatin1(GetParam()));
    PlayAndLook([](const QWidget& window, const char* which) {
        QStringList overflowing = TextsThatDoNotFit(window);
        TryEveryWord(window, [&](QLabel* label, const QString& word) {
            label->setText(word);
            overflowing << TextsThatDoNotFit(window);
        });
        EXPECT_TRUE(overflowing.isEmpty()) << which << ": " << qUtf8Printable(overflowing.join(u" | "));
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::Values("ja", "en"));

class QtDialogs : public GameFixture {};

// The file dialog is Qt's own; its words follow the game's language as the game's own do.
TEST_F(QtDialogs, TheFileDialogSpeaksTheGamesLanguage)
{
    for (const QString& language : {kEnglish, kJapanese}) {
        const GameTranslation translation(language);
        QStringList shown;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            shown = ShownTexts(*dialog);
            dialog->reject();
        });
        answerer.start(5);
        EXPECT_TRUE(ChoosePictureFiles(nullptr, folder.path()).isEmpty());
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(JapaneseOutside(shown, {}).isEmpty(), language == kEnglish) << qUtf8Printable(shown.join(u" | "));
    }
}

}  // namespace
}  // namespace kestrova
