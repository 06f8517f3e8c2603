// SPDX-License-Identifier: GPL-3.0-or-later
// Picture formats such as JPEG and GIF are plugins, which Qt finds through its application object.

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
