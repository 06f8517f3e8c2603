// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows/shown_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace kestrova {
namespace {

// Adds the text, tooltip and icon text of each action attached to the widget, so menu items count
// as shown texts.
void AddActions(const QWidget& widget, QStringList& texts)
{
    for (const QAction* action : widget.actions()) texts << action->text() << action->toolTip() << action->iconText();
}

// Empty strings for unset titles, tooltips and the like are added here and removed later by
// ShownTexts.
void AddOwnTexts(const QWidget& widget, QStringList& texts)
{
    texts << widget.windowTitle() << widget.toolTip() << widget.accessibleName() << widget.accessibleDescription()
          << widget.statusTip() << widget.whatsThis();
    // qobject_cast gives null for other types, so each of these lines adds texts only for widgets
    // of its own type.
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) texts << button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) texts << group->title();
    if (const auto* menu = qobject_cast<const QMenu*>(&widget)) texts << menu->title();
    if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) texts << line->text() << line->placeholderText();
    if (const auto* box = qobject_cast<const QMessageBox*>(&widget))
        texts << box->text() << box->informativeText() << box->detailedText();
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    AddActions(widget, texts);
}

// The pixels from the start of the text to the right edge of its widest line's ink.
int InkWidth(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    // tightBoundingRect measures the ink, and right() + 1 turns the last inked column into a width
    // from the text's start: ink ending at x 41 needs 42 pixels. For several lines the widest line
    // counts.
    for (const QString& line : text.split(u'\n')) widest = std::max(widest, metrics.tightBoundingRect(line).right() + 1);
    return widest;
}

// The ink of the text and the room the control gives it; nothing for a control not checked.
std::pair<int, int> NeedAndRoom(const QWidget& widget)
{
    // A word-wrapped label falls through to the button check, gets {0, 0} and is never reported.
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label != nullptr && !label->wordWrap())
        return {InkWidth(label->fontMetrics(), label->text()), label->contentsRect().width()};
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    if (button == nullptr) return {0, 0};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    // Radio buttons use the style's radio contents rectangle; every other button uses the
    // push-button one.
    const QRect room =
        button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
    // Ampersands are removed because they mark shortcut keys and are not drawn.
    return {InkWidth(button->fontMetrics(), QString(button->text()).remove(u'&')), room.width()};
}

bool IsJapanese(char16_t c)
{
    // Ranges of UTF-16 code units: CJK symbols with hiragana and katakana, katakana phonetic
    // extensions, CJK extension A, unified ideographs, compatibility ideographs, and half-width
    // and full-width forms.
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

}  // namespace

QStringList ShownTexts(const QWidget& window)
{
    QStringList texts;
    AddOwnTexts(window, texts);
    // findChildren searches all descendants, not just direct children, so texts of nested widgets
    // are included too.
    for (const QWidget* child : window.findChildren<QWidget*>()) AddOwnTexts(*child, texts);
    texts.removeAll(QString());
    return texts;
}

QStringList TextsThatDoNotFit(const QWidget& window)
{
    QStringList overflowing;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Only widgets visible relative to the window are checked, so the window itself need not
        // be shown.
        if (!widget->isVisibleTo(&window)) continue;
        const auto [need, room] = NeedAndRoom(*widget);
        // Each report quotes the widget's "text" property.
        if (need > room)
            overflowing
                << QStringLiteral("\"%1\" needs %2 pixels, has %3").arg(widget->property("text").toString()).arg(need).arg(room);
    }
    return overflowing;
}

QStringList JapaneseOutside(const QStringList& texts, QStringList names)
{
    // The longest first, so that a name holding another goes whole.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QStringList japanese;
    for (const QString& text : texts) {
        QString rest = text;
        for (const QString& name : names)
            if (!name.isEmpty()) rest.remove(name);
        // Any Japanese character left over reports the whole original text.
        if (std::any_of(rest.cbegin(), rest.cend(), [](QChar c) { return IsJapanese(c.unicode()); })) japanese << text;
    }
    return japanese;
}

}  // namespace kestrova
