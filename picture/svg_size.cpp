// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/svg_size.h"

#include <QHash>
#include <QList>
#include <QXmlStreamReader>

#include <algorithm>
#include <limits>

namespace kestrova {
namespace {

constexpr int64_t kCycle = -1;
constexpr int64_t kEnough = int64_t{1} << 40;  // far beyond any limit, and safe from overflow

// An element with its own elements counted, and the ids its uses (at any depth) name.
struct Subtree {
    int64_t elements = 1;
    QList<QString> uses;
};

QString UseTarget(const QXmlStreamAttributes& attributes)
{
    QStringView href = attributes.value(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("href"));
    if (href.isEmpty()) href = attributes.value(QStringLiteral("href"));
    return href.startsWith(u'#') ? href.mid(1).toString() : QString();
}

class Expansion {
public:
    explicit Expansion(QHash<QString, Subtree> named) : named_(std::move(named)) {}

    // The subtree's size with its uses expanded, memoized; kCycle when it names itself.
    int64_t Of(const Subtree& tree, const QString& id)
    {
        if (!id.isEmpty()) {
            if (const auto done = sizes_.constFind(id); done != sizes_.constEnd()) return *done;
            sizes_.insert(id, kCycle);  // while it is being worked out
        }
        int64_t size = tree.elements;
        for (const QString& target : tree.uses) {
            const auto found = named_.constFind(target);
            const int64_t used = found == named_.constEnd() ? 0 : Of(*found, target);
            if (used == kCycle) return kCycle;
            size = std::min(kEnough, size + used);
        }
        if (!id.isEmpty()) sizes_.insert(id, size);
        return size;
    }

private:
    QHash<QString, Subtree> named_;
    QHash<QString, int64_t> sizes_;
};

}  // namespace

int64_t ExpandedElementCount(const QByteArray& svg)
{
    QXmlStreamReader xml(svg);
    QList<std::pair<QString, Subtree>> open;  // the elements being read, innermost last
    QHash<QString, Subtree> named;
    Subtree document;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            Subtree element;
            if (const QString target = UseTarget(xml.attributes()); !target.isEmpty()) element.uses.append(target);
            open.append({xml.attributes().value(QStringLiteral("id")).toString(), element});
        } else if (token == QXmlStreamReader::EndElement && !open.isEmpty()) {
            const auto [id, element] = open.takeLast();
            if (!id.isEmpty()) named.insert(id, element);
            Subtree& parent = open.isEmpty() ? document : open.last().second;
            parent.elements += element.elements;
            parent.uses += element.uses;
        }
    }
    if (xml.hasError()) return kCycle;
    document.elements -= 1;  // the document is not an element
    return Expansion(std::move(named)).Of(document, {});
}

}  // namespace kestrova
