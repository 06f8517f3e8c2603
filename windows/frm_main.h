// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: eight gates that take dropped picture files, the course choice and
// the start button. It also keeps each gate's name text, picture and analysis canvas.

#include "breeding/debug_sheet_hook.h"
#include "foundation/colour_grid.h"
#include "picture/picture_source.h"
#include "race/race_hooks.h"
#include "windows/gate_picture.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QMenu;
class QPushButton;
class QRadioButton;

namespace kestrova {

class FrmRace;
class FrmSelect;
struct DroppedHorse;
struct GateShowing;

class FrmMain : public QWidget {
    Q_OBJECT
public:
    FrmMain();
    ~FrmMain() override;

    // The drop sequence on gate g, for dropped files and pictures: several on one gate each
    // replace the one before, and the last makes the horse. Also reached from tests without a drag.
    void DropPictures(int gate, const QList<PictureSource>& pictures);
    void DropFiles(int gate, const QStringList& paths);
    // One picture to a gate, from gate `first` on, each through the drop sequence; pictures past
    // the last gate are refused by name. For the file dialog's and the clipboard's pictures.
    void FillGates(int first, const QList<PictureSource>& pictures);
    // The file dialog for gate g, starting in the folder last used, or else the pictures folder.
    void ChooseFile(int gate);
    // The clipboard onto the gate under the pointer, or else the gate with the focus.
    void Paste();
    // The start button.
    void StartRace();

    GatePicture* Image1(int gate) const { return image1_.at(static_cast<std::size_t>(gate)); }
    QLabel* LblUmaName(int gate) const { return lblUmaName_.at(static_cast<std::size_t>(gate)); }
    QRadioButton* Option1(int index) const { return option1_.at(static_cast<std::size_t>(index)); }
    QPushButton* Command1() const { return command1_; }
    QMenu* MnuUmaInfo() const { return mnuUmaInfo_; }
    FrmSelect& DebugSheet();
    // What the result window shows of the gates: their pictures and names.
    GateShowing Showing() const;
    const ColourGrid& Picture2(int gate) const { return picture2_.at(static_cast<std::size_t>(gate)); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildGates();
    void BuildCourseChoice();
    void BuildPopupMenu();
    void SetTabOrder();
    void OnGatePressed(int gate, Qt::MouseButton button, QPoint globalPosition);
    void ShowGateMenu(int gate, QPoint globalPosition);
    void StepFocus(int gate, int step);
    void DescribeGate(int gate);
    int GateForPaste() const;
    void ShowPedigree();
    void ShowCard(int gate);
    void ShowDroppedHorse(int gate, const DroppedHorse& dropped);
    std::optional<QString> LoadGate(int gate, const QList<PictureSource>& pictures);
    void FinishLoading(const QStringList& refusals);
    void ShowDropError(const QString& reason);
    void ShowLeftOver(const QList<PictureSource>& pictures);
    void StoreRaceConditions();
    void FinishRace(FrmRace& race);
    QSize DisplayBox() const;

    std::array<GatePicture*, 8> image1_{};
    std::array<QLabel*, 8> lblUmaName_{};
    std::array<QImage, 8> gatePictures_{};  // as the windows show them
    std::array<ColourGrid, 8> picture2_{};
    std::array<QRadioButton*, 4> option1_{};
    QPushButton* command1_ = nullptr;
    QMenu* mnuUmaInfo_ = nullptr;
    FrmSelect* debugSheet_ = nullptr;
    std::unique_ptr<FrmRace> race_;
    // The data sheet and its coats serve the race engine for the window's life, and no longer.
    Seam<DebugSheetRefresher>::Replacement debugSheetRefresher_;
    Seam<CoatSource>::Replacement coatSource_;
    QString lastFolder_;  // where the file dialog opens, for this run only
    bool loading_ = false;
};

}  // namespace kestrova
