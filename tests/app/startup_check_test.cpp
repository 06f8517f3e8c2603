// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup_check.h"

#include "foundation/fatal_error.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace kestrova {
namespace {

// What the answering timer copies from a message box before closing it.
struct ShownBox {
    QString title;
    QString text;
    QString details;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool hasParent = true;
};

// Global, because a Qt message handler is a plain function pointer and cannot reach the fixture.
std::vector<QString> logged;

void RecordStartupLog(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    // Only the kestrova.startup category is kept, so other Qt messages leave the counts alone.
    if (QByteArray(context.category) == "kestrova.startup") logged.push_back(text);
}

class StartupCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        logged.clear();
        // The previous handler is kept so TearDown can put it back.
        previous_ = qInstallMessageHandler(RecordStartupLog);
        answerer_.setInterval(5);
        // Every 5 ms the timer records and accepts the active modal message box, so a box opened
        // by the code under test is closed without a user.
        QObject::connect(&answerer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            shown.push_back({box->windowTitle(), box->text(), box->detailedText(), box->icon(), box->parent() != nullptr});
            box->accept();
        });
        answerer_.start();
    }
    void TearDown() override { qInstallMessageHandler(previous_); }

    // Creates an empty file in the temporary folder with the given permissions and returns its
    // full path.
    QString Write(const QString& name, QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner)
    {
        QFile file(folder_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.setPermissions(permissions);
        return file.fileName();
    }
    // The temporary folder as the game folder, with the kestrova-picture path inside it.
    GameFolders Folders() const { return {folder_.path(), folder_.filePath(QStringLiteral("kestrova-picture"))}; }
    QString PathOf(const char* name) const { return folder_.filePath(QLatin1String(name)); }

    std::vector<ShownBox> shown;

private:
    QTemporaryDir folder_;
    QTimer answerer_;
    QtMessageHandler previous_ = nullptr;
};

TEST_F(StartupCheck, AMissingStudBookTakesTheFatalPathNamingTheFiles)
{
    // The picture program gets owner execute permission; only UMA1.dat of the stud book is
    // written.
    Write(QStringLiteral("kestrova-picture"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Write(QStringLiteral("UMA1.dat"));
    EXPECT_EQ(CheckInstall(Folders()), kFatalErrorStatus);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, kFatalErrorTitle);
    EXPECT_EQ(shown[0].text, kFatalErrorText);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(shown[0].hasParent);
    for (const char* missing : {"UMA2.dat", "UMA3.dat"}) {
        EXPECT_TRUE(shown[0].details.contains(PathOf(missing))) << qPrintable(shown[0].details);
        // A single log line must name both missing files.
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_TRUE(logged[0].contains(PathOf(missing))) << qPrintable(logged[0]);
    }
    // A file that is present must not be named.
    EXPECT_FALSE(shown[0].details.contains(PathOf("UMA1.dat")));
}

TEST_F(StartupCheck, AMissingLoaderIsLoggedWithItsPathAndTheGameGoesOn)
{
    for (const char* name : {"UMA1.dat", "UMA2.dat", "UMA3.dat"}) Write(QLatin1String(name));
    // A missing loader is not fatal: no status, no box, one log line.
    EXPECT_EQ(CheckInstall(Folders()), std::nullopt);
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(logged[0].contains(PathOf("kestrova-picture"))) << qPrintable(logged[0]);
}

TEST_F(StartupCheck, ACompleteInstallSaysNothing)
{
    for (const char* name : {"UMA1.dat", "UMA2.dat", "UMA3.dat"}) Write(QLatin1String(name));
    Write(QStringLiteral("kestrova-picture"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(CheckInstall(Folders()), std::nullopt);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(logged.empty());
}

}  // namespace
}  // namespace kestrova
