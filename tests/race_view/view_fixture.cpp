// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/race_view/view_fixture.h"

#include "race/race_hooks.h"
#include "race/race_preparation.h"
#include "race/race_random.h"
#include "race/race_state.h"

#include <QString>

namespace kestrova::test {
namespace {

// The alpha byte is dropped and six hex digits are kept, for failure messages.
QString Colour(QRgb rgb) { return QString::asprintf("#%06x", rgb & 0xffffffu); }

}  // namespace

::testing::AssertionResult SamePixels(const QImage& actual, QPoint at, const QImage& expected, QRect from)
{
    // Compares the from rectangle of expected row by row and stops at the first differing pixel,
    // which it reports in actual's coordinates. An empty rectangle compares nothing and succeeds.
    for (int y = 0; y < from.height(); ++y) {
        for (int x = 0; x < from.width(); ++x) {
            const QRgb want = expected.pixel(from.x() + x, from.y() + y);
            const QRgb got = actual.pixel(at.x() + x, at.y() + y);
            if (want == got) continue;
            return ::testing::AssertionFailure() << "pixel (" << at.x() + x << ", " << at.y() + y << ") is "
                                                 << Colour(got).toStdString() << ", expected " << Colour(want).toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult AllPixels(const QImage& image, QRect rect, QRgb colour)
{
    // A plain image of rect's size is filled with the colour and handed to SamePixels, so a
    // failure names the first wrong pixel.
    QImage plain(rect.size(), QImage::Format_RGB32);
    plain.fill(colour);
    return SamePixels(image, rect.topLeft(), plain, plain.rect());
}

void RaceViewTest::SetUp()
{
    // Game and race state are reset both before and after each test, so no test's state reaches
    // the next one.
    ResetGameState();
    ResetRaceState();
}

void RaceViewTest::TearDown()
{
    ResetGameState();
    ResetRaceState();
}

void RaceViewTest::Prepare(int16_t surface, const PerGate<int16_t>& coats)
{
    // dirt is set before preparing, so TrackColour and the tests' picture lookups use the same
    // surface as the race.
    dirt = surface;
    game.raceConditions = {20, surface};
    // Each gate takes its coat from the coats array by gate index, and the seed source always
    // gives 5, so every preparation draws the same race.
    const auto coatSource = ReplaceCoatSource([coats](int16_t gate) { return coats[static_cast<std::size_t>(gate)]; });
    const auto seeds = ReplaceSeedSource([] { return uint64_t{5}; });
    PrepareRace();
}

// The track colour is the top-left pixel of the current surface's track picture.
QRgb RaceViewTest::TrackColour() const { return store.picBaba(dirt).pixel(0, 0); }

}  // namespace kestrova::test
