// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frm_main.h"

#include "assets/asset_pictures.h"
#include "breeding/ability_spans.h"
#include "breeding/debug_sheet_hook.h"
#include "drop/picture_drop.h"
#include "foundation/game_state.h"
#include "foundation/text_helpers.h"
#include "foundation/window_protocol.h"
#include "picture/picture_loader.h"
#include "picture/socket_io.h"
#include "race/courses.h"
#include "race/margin_words.h"
#include "race/race_hooks.h"
#include "race/race_loop.h"
#include "race/race_preparation.h"
#include "translations/game_translation.h"
#include "windows/etched_frame.h"
#include "windows/file_chooser.h"
#include "windows/frm_hyo.h"
#include "windows/frm_race.h"
#include "windows/frm_result.h"
#include "windows/frm_select.h"
#include "windows/horse_card.h"
#include "windows/offered_pictures.h"
#include "windows/window_look.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QStandardPaths>
#include <QtMath>

namespace kestrova {
namespace {

// Gate boxes stand in two rows of four: gate g takes left kGateLefts[g % 4] and top kGateTops[g /
// 4], so gate 5 lands at (176, 160). Each left is 152 past the one before, which is the 131 width
// plus a 21 gap.
constexpr std::array<int, 4> kGateLefts = {24, 176, 328, 480};
constexpr std::array<int, 2> kGateTops = {16, 160};

// Where each of kCourses' choices stands in the course frame.
constexpr std::array<QRect, kCourses.size()> kCourseRects = {{
    {16, 22, 105, 23},
    {16, 48, 105, 20},
    {16, 72, 105, 20},
    {16, 96, 105, 20},
}};

// This is the on-screen size of every gate, and DisplayBox scales it by the device pixel ratio to
// give the box the loader fits pictures into.
constexpr QSize kGateSize(131, 129);
// With 11 pictures left over, the message lists the first 8 names and adds "ほか 3 枚", while the
// details list all 11.
constexpr qsizetype kLeftOverNamed = 8;  // pictures past the last gate named in the message itself

// Keeps the order of the paths, one source per path; an empty list gives an empty list.
QList<PictureSource> FileSources(const QStringList& paths)
{
    QList<PictureSource> files;
    for (const QString& path : paths) files.append(FileSource(path));
    return files;
}

// The player's pictures folder, where there is one, or else the home folder.
QString FirstFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // A location that is empty or is not an existing folder fails isDir, so the dialog opens in
    // the home folder instead.
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

}  // namespace

// Both hooks reach DebugSheet(), which creates the hidden sheet on its first use. Holding them as
// members ties their life to this window.
FrmMain::FrmMain()
    : debugSheetRefresher_(ReplaceDebugSheetRefresher([this] { DebugSheet().Refresh(); })),
      coatSource_(ReplaceCoatSource([this](int16_t gate) { return DebugSheet().CoatCode(gate); }))
{
    MakeFixedWindow(*this, tr("Kestrova２（Ver1.0）"), {638, 457});
    PaintBackground(*this, kWindowGreen);
    setFont(LegacyGothic(12));
    move(2, 22);
    BuildGates();
    BuildCourseChoice();
    BuildPopupMenu();
    command1_ = new QPushButton(tr("レース開始"), this);
    command1_->setGeometry(336, 352, 117, 38);
    MakeWhiteButton(*command1_);
    command1_->setAutoDefault(true);  // Enter on the focused button starts the race
    connect(command1_, &QPushButton::clicked, this, &FrmMain::StartRace);
    SetTabOrder();
    connect(new QShortcut(QKeySequence::Paste, this), &QShortcut::activated, this, &FrmMain::Paste);
    GamePictureLoader();  // the first loader starts now, ahead of the first drop
    MarkWindowLoaded();
}

FrmMain::~FrmMain() = default;

void FrmMain::BuildGates()
{
    // The placeholder is loaded once, for the current pixel ratio and language, and is shared by
    // every empty gate.
    const QPixmap placeholder(gatePlaceholderPath(devicePixelRatio(), ShownLanguage()));
    for (int gate = 0; gate < kGateCount; ++gate) {
        auto* box = new GatePicture(gate, this);
        // For example, gate 2 takes left kGateLefts[2] = 328 and top kGateTops[0] = 16.
        box->setGeometry(QRect(QPoint(kGateLefts[gate % 4], kGateTops[gate / 4]), kGateSize));
        box->setPixmap(placeholder);
        connect(box, &GatePicture::picturesDropped, this, &FrmMain::DropPictures);
        connect(box, &GatePicture::pressed, this, &FrmMain::OnGatePressed);
        connect(box, &GatePicture::chooseRequested, this, &FrmMain::ChooseFile);
        connect(box, &GatePicture::menuRequested, this, &FrmMain::ShowGateMenu);
        connect(box, &GatePicture::cardRequested, this, &FrmMain::ShowCard);
        connect(box, &GatePicture::focusStepRequested, this, &FrmMain::StepFocus);
        image1_[static_cast<std::size_t>(gate)] = box;
        // The name texts are kept, never shown.
        auto* name = new QLabel(this);
        name->hide();
        lblUmaName_[static_cast<std::size_t>(gate)] = name;
        // Gives the gate its post name and the tooltip that matches whether game.gateLoaded marks
        // it as holding a horse.
        DescribeGate(gate);
    }
}

// Tab takes the gates in post order, then the course, then the start button.
void FrmMain::SetTabOrder()
{
    // Must run after the gates, the radio buttons and command1_ exist. Each adjacent pair is
    // chained with setTabOrder, so the order follows the list exactly.
    QList<QWidget*> order(image1_.begin(), image1_.end());
    order << option1_[0] << option1_[1] << option1_[2] << option1_[3] << command1_;
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void FrmMain::BuildCourseChoice()
{
    auto* frame1 = new EtchedFrame(tr("距離"), this);
    frame1->setGeometry(24, 312, 137, 129);
    for (std::size_t i = 0; i < kCourses.size(); ++i) {
        option1_[i] = new QRadioButton(CourseCaption(kCourses[i]), frame1);
        option1_[i]->setGeometry(kCourseRects[i]);
    }
    // With the first course checked from the start, StoreRaceConditions finds a checked button
    // whenever the race starts.
    option1_[0]->setChecked(true);
}

void FrmMain::BuildPopupMenu()
{
    mnuUmaInfo_ = new QMenu(tr("詳細情報"), this);
    QAction* mnuHyo = mnuUmaInfo_->addAction(tr("血統表"));
    connect(mnuHyo, &QAction::triggered, this, &FrmMain::ShowPedigree);
    QAction* abilities = mnuUmaInfo_->addAction(tr("能力"));
    abilities->setShortcut(Qt::CTRL | Qt::Key_I);  // shown beside the item; the gate takes the key
    // WidgetShortcut confines the key to the menu itself, so it does not fire window-wide
    // alongside the gate's own handling.
    abilities->setShortcutContext(Qt::WidgetShortcut);
    // game.menuGate was set by ShowGateMenu just before the menu popped up.
    connect(abilities, &QAction::triggered, this, [this] { ShowCard(game.menuGate); });
}

FrmSelect& FrmMain::DebugSheet()
{
    // Created, hidden, on the first refresh; it lives as long as the main window.
    if (debugSheet_ == nullptr) debugSheet_ = new FrmSelect(this);
    return *debugSheet_;
}

void FrmMain::DropFiles(int gate, const QStringList& paths) { DropPictures(gate, FileSources(paths)); }

void FrmMain::DropPictures(int gate, const QList<PictureSource>& pictures)
{
    if (loading_) return;  // one picture at a time: what comes while one loads is not taken
    // Each override cursor pushed here is popped once, in FinishLoading.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QString> refusal = LoadGate(gate, pictures);
    FinishLoading(refusal ? QStringList{*refusal} : QStringList{});
}

void FrmMain::FillGates(int first, const QList<PictureSource>& pictures)
{
    if (loading_) return;
    // If kGateCount is 8, first = 6 and 5 pictures give fitting = min(5, 2) = 2. Gates 6 and 7 are
    // filled and pictures 2 to 4 are left over.
    const qsizetype fitting = std::min<qsizetype>(pictures.size(), kGateCount - first);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList refusals;
    for (qsizetype i = 0; i < fitting; ++i)
        if (const std::optional<QString> refusal = LoadGate(first + static_cast<int>(i), {pictures[i]})) refusals << *refusal;
    FinishLoading(refusals);
    // The leftover message comes after any refusal message, whether or not some pictures were
    // refused.
    if (fitting < pictures.size()) ShowLeftOver(pictures.mid(fitting));
}

// The gate says it is loading, and the window repaints, while the loader reads the picture;
// the player's input waits.
std::optional<QString> FrmMain::LoadGate(int gate, const QList<PictureSource>& pictures)
{
    GatePicture* box = image1_[static_cast<std::size_t>(gate)];
    // While loading_ is set, DropPictures and FillGates return at once. The scope guard below
    // clears it, and the gate's loading look, on every exit path.
    loading_ = true;
    box->SetLoading(true);
    const auto loaded = qScopeGuard([&] {
        box->SetLoading(false);
        loading_ = false;
    });
    // For this call only, waiting inside the loader processes pending events except user input, so
    // the gate's loading state repaints. The replacement is undone when repaint goes out of scope.
    const auto repaint = ReplaceWaitingHook([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    const DropOutcome outcome = PictureDrop(GamePictureLoader()).Drop(gate, pictures, DisplayBox());
    // On a refusal the gate keeps its earlier picture, name and description, and only the reason
    // goes back.
    if (const auto* refusal = std::get_if<DropRefusal>(&outcome)) return refusal->reason;
    ShowDroppedHorse(gate, std::get<DroppedHorse>(outcome));
    return std::nullopt;
}

void FrmMain::FinishLoading(const QStringList& refusals)
{
    QApplication::restoreOverrideCursor();
    if (!refusals.isEmpty()) ShowDropError(refusals.join(u'\n'));
}

void FrmMain::ShowDroppedHorse(int gate, const DroppedHorse& dropped)
{
    const auto g = static_cast<std::size_t>(gate);
    image1_[g]->setPixmap(QPixmap::fromImage(dropped.picture.display));
    lblUmaName_[g]->setText(dropped.name);
    // The shown picture is kept for the result window through Showing, and the canvas is kept for
    // Picture2.
    gatePictures_[g] = dropped.picture.display;
    picture2_[g] = dropped.picture.canvas;
    DescribeGate(gate);
}

void FrmMain::ChooseFile(int gate)
{
    // lastFolder_ stays empty until a choice succeeds, so the first dialog opens in FirstFolder.
    const QStringList paths = ChoosePictureFiles(this, lastFolder_.isEmpty() ? FirstFolder() : lastFolder_);
    if (paths.isEmpty()) return;
    // The folder of the first chosen file becomes the starting folder for the next dialog.
    lastFolder_ = QFileInfo(paths.front()).absolutePath();
    FillGates(gate, FileSources(paths));
}

void FrmMain::Paste()
{
    const int gate = GateForPaste();
    if (gate < 0) return;
    const QList<PictureSource> pictures = OfferedPictures(QGuiApplication::clipboard()->mimeData(), gate);
    if (!pictures.isEmpty()) FillGates(gate, pictures);
}

int FrmMain::GateForPaste() const
{
    // The pointer position is mapped into each box's own coordinates, and the first box that
    // contains it wins.
    for (const GatePicture* box : image1_)
        if (box->rect().contains(box->mapFromGlobal(QCursor::pos()))) return box->Gate();
    for (const GatePicture* box : image1_)
        if (box->hasFocus()) return box->Gate();
    // With neither a gate under the pointer nor a gate holding focus, Paste does nothing.
    return -1;
}

void FrmMain::StepFocus(int gate, int step)
{
    const int next = gate + step;
    // A step past either end is ignored, so focus stays on the first or last gate and never wraps.
    if (next >= 0 && next < kGateCount) image1_[static_cast<std::size_t>(next)]->setFocus(Qt::TabFocusReason);
}

// What the player and assistive technology learn of a gate: its post, and once it holds a
// horse, the horse's name, sex, coat and parents.
void FrmMain::DescribeGate(int gate)
{
    const auto g = static_cast<std::size_t>(gate);
    // Posts are numbered from 1, so gate 0 is described as "1枠".
    const QString post = tr("%1枠").arg(gate + 1);
    GatePicture* box = image1_[g];
    if (game.gateLoaded[g] != kTrue) {
        box->setAccessibleName(post);
        box->setToolTip(
            tr("画像ファイルをここにドラッグしてください。\n"
               "ダブルクリックか Enter でファイルを選べます。\n"
               "Ctrl+V で貼り付けることもできます。"));
        return;
    }
    const UmaEntry& horse = game.umaEntry[g];
    box->setAccessibleName(tr("%1 %2", "post, horse's name").arg(post, horse.name));
    box->setToolTip(
        tr("%1　%2\n%3・%4\n父 %5 × 母 %6\n%7", "post, name; sex, coat; sire, dam; abilities")
            .arg(post, horse.name, SeiStr(horse.sex), KeiStr(horse.coat), horse.fName, horse.mName, AbilitySummary(horse)));
}

// The gates are the largest boxes that show a horse's picture.
QSize FrmMain::DisplayBox() const
{
    const qreal ratio = devicePixelRatioF();
    // Rounding up covers fractional ratios: at 1.5, 131 x 129 becomes 196.5 x 193.5, which gives a
    // box of 197 x 194.
    return {qCeil(kGateSize.width() * ratio), qCeil(kGateSize.height() * ratio)};
}

// The design's message, with the reason for whoever opens the details.
void FrmMain::ShowDropError(const QString& reason)
{
    // Brings the window forward first, so the message does not stay hidden when the drop came from
    // another application.
    activateWindow();
    QMessageBox box(QMessageBox::Critical, tr("エラー"), tr("このファイルは、読込めません。"), QMessageBox::Ok, this);
    box.setDetailedText(reason);
    box.exec();
}

// Pictures past the last gate are named, the first few in the text and all in the details.
void FrmMain::ShowLeftOver(const QList<PictureSource>& pictures)
{
    QStringList names;
    for (const PictureSource& picture : pictures) names << picture.fileName;
    QString named = names.mid(0, kLeftOverNamed).join(u'\n');
    if (names.size() > kLeftOverNamed) named += u'\n' + tr("ほか %1 枚").arg(names.size() - kLeftOverNamed);
    // With no room left, none of these pictures is loaded; the loaded gates stay as they are.
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    tr("８枠より後ろには枠がないため、次の画像は読み込みませんでした。\n%1").arg(named), QMessageBox::Ok, this);
    box.setDetailedText(names.join(u'\n'));
    box.exec();
}

void FrmMain::OnGatePressed(int gate, Qt::MouseButton button, QPoint globalPosition)
{
    // Buttons other than the right one open nothing here.
    if (button == Qt::RightButton) ShowGateMenu(gate, globalPosition);
}

void FrmMain::ShowGateMenu(int gate, QPoint globalPosition)
{
    if (game.gateLoaded[static_cast<std::size_t>(gate)] != kTrue) return;
    // The pedigree window and the abilities item both read game.menuGate to learn which horse to
    // show.
    game.menuGate = static_cast<int16_t>(gate);
    mnuUmaInfo_->popup(globalPosition);
}

void FrmMain::ShowPedigree()
{
    // Modal and on the stack: it is destroyed as soon as exec returns.
    FrmHyo pedigree(this);
    pedigree.exec();
}

void FrmMain::ShowCard(int gate)
{
    if (game.gateLoaded[static_cast<std::size_t>(gate)] != kTrue) return;
    HorseCard card(gate, StudBookAbilitySpans(), this);
    card.exec();
}

void FrmMain::StoreRaceConditions()
{
    // The first checked button sets the conditions. If none were checked, game.raceConditions
    // would keep its old value.
    for (std::size_t i = 0; i < kCourses.size(); ++i) {
        if (!option1_[i]->isChecked()) continue;
        game.raceConditions = kCourses[i].conditions;
        return;
    }
}

void FrmMain::StartRace()
{
    for (Flag loaded : game.gateLoaded) {
        // Only a gate whose flag is kFalse blocks the start.
        if (loaded != kFalse) continue;
        QMessageBox::warning(this, windowTitle(), tr("画像を８頭分選択してください。"));
        return;
    }
    StoreRaceConditions();
    // Assigning a new window destroys the one from an earlier race. The new window's constructor
    // installs its own view as the race view.
    race_ = std::make_unique<FrmRace>();
    // The hook lasts as long as this call, so it can never reach a window that is gone.
    const auto raceEnd = ReplaceRaceEndHook([this] { FinishRace(*race_); });
    // The conditions are stored before PrepareRace. The main window hides, and the race window
    // opens at the main window's client position.
    PrepareRace();
    hide();
    PlaceClientAt(*race_, ClientTopLeft(*this));
    race_->setWindowTitle(CourseText(game.raceConditions.distance, game.raceConditions.dirt));
    race_->show();
    RunRace();
    // The race window closes through CloseByProgram, so its closeEvent is not treated as the
    // player's own close.
    CloseByProgram([this] { race_->close(); });
}

void FrmMain::FinishRace(FrmRace& race)
{
    // The result window has no parent and deletes itself on close. Its callback places this window
    // at the point it is given and shows it again.
    auto* result = new FrmResult(Showing(), [this](QPoint at) {
        PlaceClientAt(*this, at);
        show();
    });
    // The result window opens at the race window's client position, so each window takes the place
    // of the one before.
    PlaceClientAt(*result, ClientTopLeft(race));
    result->show();
    // race_ still owns the window; this only closes it.
    CloseByProgram([&race] { race.close(); });
}

GateShowing FrmMain::Showing() const
{
    GateShowing showing;
    for (std::size_t g = 0; g < 8; ++g) {
        showing.pictures[g] = gatePictures_[g];
        // The name comes from the hidden label that ShowDroppedHorse filled.
        showing.names[g] = lblUmaName_[g]->text();
    }
    return showing;
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    EndProgramIfClosedByPlayer();
    event->accept();
}

}  // namespace kestrova
