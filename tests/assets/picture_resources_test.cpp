// SPDX-License-Identifier: GPL-3.0-or-later
// The library alone must make the pictures reachable: a program that links it and asks for a
// path gets a picture, without registering anything itself.

#include "assets/asset_pictures.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(PictureResources, EveryPathOpensThroughTheResourceSystem)
{
    QStringList paths = {gatePlaceholderPath(1), gatePlaceholderPath(2)};
    for (int s = 0; s <= 1; ++s) paths << picBabaPath(s) << picSakuPath(s) << picGoalPath(s) << picUmaAllPath(s);
    for (const QString& path : paths) {
        EXPECT_TRUE(path.startsWith(":/pictures/")) << path.toStdString();
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    }
}

TEST(PictureResources, SurfaceSelectsTurfOrDirt)
{
    EXPECT_EQ(picSakuPath(0), ":/pictures/saku_turf.png");
    EXPECT_EQ(picSakuPath(1), ":/pictures/saku_dirt.png");
    EXPECT_NE(picUmaAllPath(0), picUmaAllPath(1));
}

// As Qt picks a @2x picture: by the ratio rounded to a whole number.
TEST(PictureResources, PlaceholderFollowsTheDevicePixelRatio)
{
    const std::pair<qreal, const char*> cases[] = {{1.0, ":/pictures/gate_placeholder.png"},
                                                   {1.25, ":/pictures/gate_placeholder.png"},
                                                   {1.5, ":/pictures/gate_placeholder@2x.png"},
                                                   {2.0, ":/pictures/gate_placeholder@2x.png"},
                                                   {3.0, ":/pictures/gate_placeholder@2x.png"}};
    for (const auto& [ratio, path] : cases) EXPECT_EQ(gatePlaceholderPath(ratio), path) << "ratio " << ratio;
}
