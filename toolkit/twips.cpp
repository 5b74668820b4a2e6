#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace toolkit {

namespace {

double LogicalDpi() {
  // Read once: the layout must not shift if a screen comes and goes while windows are open.
  static const double dpi = [] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double value = screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
    return value > 0 ? value : 96.0;
  }();
  return dpi;
}

}  // namespace

int TwipsToPixels(int twips) {
  return static_cast<int>(std::lround(twips * LogicalDpi() / kTwipsPerInch));
}

QRect TwipsToPixels(int left, int top, int width, int height) {
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace toolkit
