// SPDX-License-Identifier: GPL-3.0-or-later
// How light the game is on the machine, measured the way a player runs it, on the offscreen
// platform: CPU and step pacing of a real-clock race with the waiting event pump against a
// spinning one, start-up of a fresh process to the main window's first paint, and memory after
// a race. What pictures cost is picture_bench's.

#include "bench/bench_measures.h"
#include "foundation/fatal_error.h"
#include "foundation/game_state.h"
#include "foundation/program_end.h"
#include "foundation/window_protocol.h"
#include "race/race_hooks.h"
#include "race/race_random.h"
#include "race/race_state.h"
#include "windows/frm_main.h"
#include "windows/frm_result.h"
#include "windows/gothic_fonts.h"
#include "windows/window_event_pump.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <sys/resource.h>
#include <vector>

namespace kestrova {
namespace {

using bench::Clock;
using bench::Ms;
using bench::ResidentMb;
constexpr const char* kStartupChild = "--startup-child";
constexpr int kStartupRuns = 7;

double CpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double Quantile(std::vector<double> values, double q)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

double Median(const std::vector<double>& values) { return Quantile(values, 0.5); }

QString WriteGatePicture(const QTemporaryDir& folder, int gate)
{
    QImage picture(120, 90, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(gate * 45, 150, 200));
    QPainter(&picture).fillRect(10 + gate * 5, 10, 40, 50, QColor::fromHsv(gate * 70 % 360, 220, 110));
    const QString path = folder.filePath(QStringLiteral("馬%1.png").arg(gate));
    picture.save(path);
    return path;
}

struct RaceFigures {
    double wallMs = 0, cpuMs = 0;
    std::vector<double> stepIntervalsMs;
    int steps = 0;
};

// One race from the start button to the result window's back button, on the real clock.
// The pump is wrapped to note the time of each step: a pass that follows a step is the
// first to see the new frame count.
RaceFigures RunOneRace(FrmMain& frmMain, const EventPump& pump)
{
    RaceFigures figures;
    int seenSteps = 0;
    Clock::time_point lastStep{};
    const auto stepTimes = ReplaceEventPump([&](const StepDue& due) {
        if (race.frameCount != seenSteps) {
            const Clock::time_point now = Clock::now();
            if (seenSteps > 0) figures.stepIntervalsMs.push_back(Ms(now - lastStep));
            seenSteps = race.frameCount;
            lastStep = now;
        }
        pump(due);
    });
    const double cpuBefore = CpuMs();
    const Clock::time_point start = Clock::now();
    frmMain.Command1()->click();
    figures.wallMs = Ms(Clock::now() - start);
    figures.cpuMs = CpuMs() - cpuBefore;
    figures.steps = race.frameCount;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* result = qobject_cast<FrmResult*>(widget); result && result->isVisible()) result->Command1()->click();
    QApplication::processEvents();
    return figures;
}

void PrintRace(const char* pump, const RaceFigures& f)
{
    std::printf("  %-9s %6d steps %8.0f ms wall %7.0f ms CPU %6.1f %% of a core   step median %5.2f ms  p99 %5.2f ms\n", pump,
                f.steps, f.wallMs, f.cpuMs, 100.0 * f.cpuMs / f.wallMs, Median(f.stepIntervalsMs),
                Quantile(f.stepIntervalsMs, 0.99));
}

void BenchRaces(FrmMain& frmMain)
{
    frmMain.Option1(1)->setChecked(true);
    std::printf("Real-clock race, %s, the same seeded race with each pump:\n", qPrintable(frmMain.Option1(1)->text()));
    const RaceFigures waiting = RunOneRace(frmMain, ProcessWindowEvents);
    std::printf("  resident memory after the race: %.1f MB\n", ResidentMb());
    const RaceFigures spinning = RunOneRace(frmMain, [](const StepDue&) { QCoreApplication::processEvents(); });
    PrintRace("waiting", waiting);
    PrintRace("spinning", spinning);
}

// Start-up is timed from before the fork of a fresh process to the moment that process
// sees its main window's first paint; the child runs the game's own start-up sequence.
void BenchStartup(const QString& self)
{
    std::vector<double> ms;
    for (int run = 0; run < kStartupRuns; ++run) {
        QProcess child;
        const Clock::time_point start = Clock::now();
        child.start(self, {QString::fromLatin1(kStartupChild)});
        if (!child.waitForReadyRead(10000)) {
            std::printf("  the start-up child did not report\n");
            return;
        }
        ms.push_back(Ms(Clock::now() - start));
        child.waitForFinished();
    }
    std::printf("Start-up of a fresh process to the main window's first paint, median of %d: %.0f ms (min %.0f, max %.0f)\n",
                kStartupRuns, Median(ms), Quantile(ms, 0), Quantile(ms, 1));
}

// Reports the first paint of the window it watches and ends the process there.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

// The game's main, watched.
int StartupChild(int argc, char** argv)
{
    QApplication application(argc, argv);
    InstallGothicFonts();
    const auto reporter =
        ReplaceFatalErrorReporter([](const QString& title, const QString& text) { QMessageBox::critical(nullptr, title, text); });
    const auto pump = ReplaceEventPump(ProcessWindowEvents);
    FrmMain frmMain;
    FirstPaint firstPaint;
    frmMain.installEventFilter(&firstPaint);
    Main([&] { frmMain.show(); });
    return application.exec();
}

int Bench(int argc, char** argv)
{
    QApplication application(argc, argv);
    InstallGothicFonts();
    const auto programEnd =
        ReplaceProgramEndHook([](int status) { std::printf("the game asked to end with status %d\n", status); });
    const auto seeds = ReplaceSeedSource([] { return uint64_t{20261211}; });
    QTemporaryDir folder;
    FrmMain frmMain;
    Main([&] { frmMain.show(); });
    for (int gate = 0; gate < kGateCount; ++gate) frmMain.DropFiles(gate, {WriteGatePicture(folder, gate)});
    BenchRaces(frmMain);
    BenchStartup(QCoreApplication::applicationFilePath());
    return 0;
}

}  // namespace
}  // namespace kestrova

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::string_view(argv[1]) == kestrova::kStartupChild) return kestrova::StartupChild(argc, argv);
    return kestrova::Bench(argc, argv);
}
