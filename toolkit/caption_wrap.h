// How a label shows a caption that Qt's word wrap would not show whole: lines broken at blanks, a
// run without blanks that is wider than the label carried on after its last character that
// fits, and the last line the label has room for ending in "…" when more text follows.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QSize>
#include <QString>
#include <optional>

namespace toolkit {

// The caption's lines for an area of this size, joined by line ends, to be drawn without any
// further wrapping; nothing when Qt's own word wrap already shows the whole caption in the area,
// broken only at blanks and line ends, so that such a caption is drawn exactly as before.
std::optional<QString> WrapCaption(const QString& caption, const QFont& font, QPaintDevice* device,
                                   QSize area, Qt::LayoutDirection direction);

}  // namespace toolkit
