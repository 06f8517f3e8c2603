// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/gothic_fonts.h"

#include "windows/window_look.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace kestrova {

// Both older face names map to IPAPGothic, so widgets that ask for either get it, and the
// application default becomes 9-point IPAPGothic.
void InstallGothicFonts()
{
    const QString gothic = QStringLiteral("IPAPGothic");
    QFont::insertSubstitution(kLegacyGothic, gothic);
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), gothic);
    QFont font(gothic);
    font.setPointSize(9);
    QApplication::setFont(font);
}

}  // namespace kestrova
