// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows/game_fixture.h"

#include "foundation/game_state.h"
#include "race/race_state.h"
#include "tests/windows/shown_texts.h"
#include "windows/frm_main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>

namespace kestrova {

void GameFixture::SetUp()
{
    // Both game and race state are cleared before each test, so nothing carries over from the last
    // one.
    ResetGameState();
    ResetRaceState();
    // Message boxes are modal; answer each one as soon as it is shown.
    messageAnswerer_.setInterval(5);
    QObject::connect(&messageAnswerer_, &QTimer::timeout, [this] {
        // Polled every 5 ms; only a QMessageBox is recorded and accepted, so other modal windows
        // such as the horse card are left for the test to close.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        // Everything is recorded before accepting, because the box is gone afterwards.
        messages.push_back({box->windowTitle(), box->text(), box->icon(), box->detailedText(), ShownTexts(*box)});
        box->accept();
    });
    messageAnswerer_.start();
}

void GameFixture::TearDown()
{
    // The poll stops first, so no box is answered while the state is being reset.
    messageAnswerer_.stop();
    ResetRaceState();
    ResetGameState();
}

void GameFixture::PumpEvents(const StepDue& due)
{
    QApplication::processEvents();
    // The fake clock moves by the wait until the step is due, or by 1 ms when that is zero or
    // less, so the clock always moves forward: 16 gives now + 16, and 0 gives now + 1.
    now += due.msUntilDue > 0 ? due.msUntilDue : 1;
}

QString GameFixture::WriteFile(const QString& fileName, const QByteArray& bytes)
{
    const QString path = QDir(folder.path()).filePath(fileName);
    QFile file(path);
    // A file that cannot be opened marks the test as failed, but the path is still returned.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QString GameFixture::WritePicture(const QString& fileName, int seed)
{
    QImage picture(48, 40, QImage::Format_RGB32);
    QPainter painter(&picture);
    // The background hue is (seed × 47) mod 360, for example 94 for seed 2; the block's left edge
    // moves with seed mod 20, so different seeds give different pictures.
    painter.fillRect(picture.rect(), QColor::fromHsv((seed * 47) % 360, 160, 200));
    painter.fillRect(QRect(5 + seed % 20, 4, 20, 25), QColor::fromHsv((seed * 91) % 360, 220, 120));
    painter.fillRect(QRect(0, 30, 48, 10), QColor(seed * 13 % 256, 90, 30));
    painter.end();
    const QString path = QDir(folder.path()).filePath(fileName);
    EXPECT_TRUE(picture.save(path));
    return path;
}

void GameFixture::LoadAllGates(FrmMain& frmMain)
{
    // Gate n gets file number n + 1 and seed n + 1, so no two gates share a picture or a name.
    for (int gate = 0; gate < kGateCount; ++gate)
        frmMain.DropFiles(gate, {WritePicture(QStringLiteral("ウマ%1号.png").arg(gate + 1), gate + 1)});
}

}  // namespace kestrova
