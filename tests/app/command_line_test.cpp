// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "foundation/version.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

// The first recognised option wins wherever it stands; unknown arguments and near misses such as
// --helpful are no request.
TEST(CommandLine, FindsTheFirstRequestForHelpOrTheVersion)
{
    using Request = std::optional<InformationRequest>;
    struct Case {
        QStringList arguments;
        Request request;
    };
    // Each row pairs the arguments with the request they must give; the last row shows that -v
    // before --help gives the version.
    const Case cases[] = {
        {{}, std::nullopt},
        {{QStringLiteral("-platform"), QStringLiteral("xcb")}, std::nullopt},
        {{QStringLiteral("--helpful")}, std::nullopt},
        {{QStringLiteral("--help")}, InformationRequest::Help},
        {{QStringLiteral("-h")}, InformationRequest::Help},
        {{QStringLiteral("--version")}, InformationRequest::Version},
        {{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-v")}, InformationRequest::Version},
        {{QStringLiteral("-v"), QStringLiteral("--help")}, InformationRequest::Version},
    };
    // The joined arguments name the failing row.
    for (const Case& c : cases) EXPECT_EQ(FindInformationRequest(c.arguments), c.request) << qPrintable(c.arguments.join(' '));
}

TEST(CommandLine, AnswersWithTheUsageTheVersionAndTheFolders)
{
    // The help must start with the usage line, give the stud book folder as an absolute path and
    // name the picture program's path.
    const QString help = InformationText(InformationRequest::Help);
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: kestrova "))) << qPrintable(help);
    EXPECT_TRUE(help.contains(QStringLiteral("\nStud book: /"))) << qPrintable(help);
    EXPECT_TRUE(help.contains(QStringLiteral("/kestrova-picture\n"))) << qPrintable(help);
    EXPECT_TRUE(InformationText(InformationRequest::Version).startsWith(QStringLiteral("kestrova %1\n").arg(GameVersion())));
    // The refusal is three lines: the rejected argument in quotes, then the usage.
    EXPECT_EQ(RefusalText(QStringLiteral("--fast")).count(QLatin1Char('\n')), 2);
    EXPECT_TRUE(RefusalText(QStringLiteral("--fast")).contains(QStringLiteral("\"--fast\"\nUsage: kestrova ")));
}

}  // namespace
}  // namespace kestrova
