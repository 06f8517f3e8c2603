// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up message boxes are tested headless, on the offscreen platform, in one application.

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
