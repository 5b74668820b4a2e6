#include "toolkit/font.h"

#include "toolkit/text.h"

#include <QString>
#include <QStringList>

namespace toolkit {

QFont MakeFont(const FontSpec& spec) {
  QFont font;
  // Font matching walks the list, so no font database query is needed at start-up.
  font.setFamilies({ToQString(spec.face),
                    QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
  font.setPointSizeF(spec.points);
  font.setBold(spec.bold);
  return font;
}

}  // namespace toolkit
