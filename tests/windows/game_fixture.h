// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game in a test: the real stud book, a fake clock that the event pump advances,
// recorded program ends, and message boxes answered as soon as they open.

#include "foundation/data_folder.h"
#include "foundation/program_end.h"
#include "foundation/tick_counter.h"
#include "race/race_hooks.h"
#include "race/race_random.h"

#include <QImage>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kestrova {

class FrmMain;

struct SeenMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QString details;
    QStringList shown;  // every text of the box, its buttons' too
};

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A picture file of its own colours, written into the test's folder.
    QString WritePicture(const QString& fileName, int seed);
    QString WriteFile(const QString& fileName, const QByteArray& bytes);
    // Drops one picture of its own on every gate.
    void LoadAllGates(FrmMain& frmMain);

    std::vector<SeenMessage> messages;
    std::vector<int> programEnds;
    uint32_t now = 1000;
    QTemporaryDir folder;

private:
    QTimer messageAnswerer_;
    const Seam<QString>::Replacement dataFolder_ = ReplaceDataFolder(QStringLiteral(KESTROVA_SOURCE_DATA_DIR));
    const Seam<ProgramEndHook>::Replacement programEnd_ =
        ReplaceProgramEndHook([this](int status) { programEnds.push_back(status); });
    const Seam<TickSource>::Replacement ticks_ = ReplaceTickSource([this] { return now; });
    // Each pass of the race loop handles the window events, then the clock moves on to the next step.
    const Seam<EventPump>::Replacement pump_ = ReplaceEventPump([this](const StepDue& due) { PumpEvents(due); });
    const Seam<SeedSource>::Replacement seeds_ = ReplaceSeedSource([] { return uint64_t{20261211}; });

    void PumpEvents(const StepDue& due);
};

}  // namespace kestrova
