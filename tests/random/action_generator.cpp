#include "tests/random/action_generator.h"

#include <array>
#include <vector>

namespace randomuse {

namespace {

// Lengths, readings and constants near every bound of the tables, and a few typical ones.
constexpr std::array kNumbers = {
    "16.99", "17",     "17.99", "17.995", "18",     "19.5", "19.99",  "19.999", "20",   "20.995",
    "21",    "21.001", "21.5",  "21.99",  "21.995", "22",   "22.001", "23",     "24.5", "24.501",
    "24.51", "25",     "26.6",  "30",     "35",     "0",    "00",     "-5",     "-0.5", "43",
    "44",    "45",     "46.83", "43.38",  "118.5",  "119",  "1.5",    "21.5mm", "0.1",  "100"};

constexpr std::array kWords = {"abc", "mm", "Text1", "e5",  "x",    "E",           "inf",
                               "nan", "+5", "1e5",   "1,5", "0x1A", "Out of range"};

constexpr std::array kPunctuation = {"-", ".", "-.", "..", "--", ".5", "-.5", "5.", "-0"};

// Letters and digits from other scripts (the Arabic-Indic and full-width digits are no
// digits to the program), combining and joining marks, and characters outside the BMP.
constexpr std::array kForeign = {
    u"é", u"ü", u"ß", u"Ω", u"ж", u"中", u"文", u"😀", u"٣", u"１",
    u"\u0301", u"\u200d", u"€", u"½", u"²", u"𝟙", u"ﬁ"};

}  // namespace

WindowClass ActionGenerator::SomeWindow(const ProgramModel& model) {
  std::vector<WindowClass> choices;
  for (WindowClass windowClass : app::kAllWindowClasses) {
    if (!model.Of(windowClass).loaded) continue;
    // Main holds nearly everything there is to do.
    const int weight = windowClass == WindowClass::Main ? 6 : 1;
    for (int i = 0; i < weight; ++i) choices.push_back(windowClass);
  }
  return choices[static_cast<std::size_t>(Below(static_cast<int>(choices.size())))];
}

Action ActionGenerator::SomeClick(const ProgramDriver& driver, WindowClass window) {
  const QStringList shown = driver.ShownControls(window);
  // Weights in tenths: "Quit" seldom, so that runs get long; the working controls often;
  // labels, frames and bands now and then.
  std::vector<int> weights;
  int total = 0;
  for (const QString& name : shown) {
    int weight = 3;
    switch (ProgramModel::KindOf(window, name)) {
      case ControlKind::Inert: weight = 3; break;
      case ControlKind::MultiLineTextBox: weight = 10; break;
      case ControlKind::TextBox: weight = 40; break;
      case ControlKind::OptionButton: weight = 20; break;
      case ControlKind::CommandButton: weight = window == WindowClass::Main ? 25 : 10; break;
    }
    if (window == WindowClass::Main) {
      if (name == QLatin1String("Command9"))
        weight = 1;  // "Quit"
      else if (name == QLatin1String("Command3") || name == QLatin1String("Command4"))
        weight = 40;
      else if (name == QLatin1String("Command10"))
        weight = 4;  // "IOL"
      else if (name.startsWith(QLatin1String("Command")) && name.mid(7).toInt() >= 5)
        weight = 6;  // the other windows
    }
    weights.push_back(weight);
    total += weight;
  }
  int pick = Below(total);
  std::size_t i = 0;
  while (pick >= weights[i]) pick -= weights[i++];
  return Click(window, shown[static_cast<qsizetype>(i)], Fraction(), Fraction());
}

QString ActionGenerator::Digits(int count) {
  QString digits;
  for (int i = 0; i < count; ++i) digits += QLatin1Char(static_cast<char>('0' + Below(10)));
  return digits;
}

QString ActionGenerator::SomeText(bool intoTextBox) {
  // Often a person types a plain number over what the box holds, often the bounds matter.
  if (intoTextBox && Below(5) < 2) {
    return (Below(3) != 0 ? kSelectAll : QString()) +
           QLatin1String(kNumbers[static_cast<std::size_t>(Below(kNumbers.size()))]);
  }
  QString text = intoTextBox && Below(3) == 0 ? kSelectAll : QString();
  const int pieces = 1 + Below(intoTextBox ? 3 : 2);
  for (int piece = 0; piece < pieces; ++piece) {
    const int kind = Below(100);
    if (kind < 30) {
      text += QLatin1String(kNumbers[static_cast<std::size_t>(Below(kNumbers.size()))]);
    } else if (kind < 50) {
      if (Below(6) == 0) text += QLatin1Char('-');
      text += Digits(1 + Below(3));
      if (Below(2) == 0) text += QLatin1Char('.') + Digits(Below(6));
    } else if (kind < 60) {
      text += QLatin1String(kWords[static_cast<std::size_t>(Below(kWords.size()))]);
    } else if (kind < 67) {
      text += QString(1 + Below(3), QLatin1Char(' '));
    } else if (kind < 74) {
      text += QLatin1String(kPunctuation[static_cast<std::size_t>(Below(kPunctuation.size()))]);
    } else if (kind < 82) {
      // Long digit runs: past the range of a double, or into its subnormal end.
      QString run = Below(5) == 0
                        ? QStringLiteral("0.") + QString(300 + Below(30), QLatin1Char('0')) +
                              Digits(1 + Below(20))
                        : Digits(16 + Below(400));
      if (Below(3) == 0) run.insert(Below(static_cast<int>(run.size())), QLatin1Char('.'));
      if (Below(4) == 0) run.prepend(QLatin1Char('-'));
      text += run;
    } else if (kind < 86) {
      const QString keys[] = {kHome, kEnd, kEnter, kEscape};
      text += keys[Below(4)];
    } else if (kind < 96) {
      // From the keyboard, or committed by an input method.
      if (Below(2) == 0) text += kInputMethod;
      text += QString::fromUtf16(kForeign[static_cast<std::size_t>(Below(kForeign.size()))]);
    } else {
      text += QString(1 + Below(3), QLatin1Char('\b'));
    }
  }
  return text;
}

Action ActionGenerator::Next(const ProgramDriver& driver) {
  const ProgramModel& model = driver.Model();
  const WindowClass window = SomeWindow(model);
  const ControlKind focused = ProgramModel::KindOf(window, model.Of(window).focus);
  const int roll = Below(1000);
  if (roll < 420) return SomeClick(driver, window);
  if (roll < 690) {
    // Typing goes mostly into a box; keys on a button or option do little, blanks press it.
    if (focused != ControlKind::TextBox && Below(3) != 0) return SomeClick(driver, window);
    return Keys(window, SomeText(focused == ControlKind::TextBox));
  }
  if (roll < 740) return Keys(window, QString(1 + Below(4), QLatin1Char('\b')));
  if (roll < 755) return Keys(window, Below(2) == 0 ? kCut : kSelectAll + kCut);
  if (roll < 770) {
    // A pasted text arrives whole, in one change; now and then a very long one.
    QString text = Below(4) == 0 ? Digits(1000 + Below(9000)) : SomeText(false);
    text.removeIf([](QChar c) { return c.unicode() < 0x20; });
    return Paste(window, text);
  }
  if (roll < 870) return Below(3) == 0 ? BackTab(window) : Tab(window);
  if (roll < 940) return Keys(window, QStringLiteral(" "));
  if (roll < 950) return CloseBox(window);
  if (roll < 960) return Move(window, Below(201) - 100, Below(201) - 100);
  return SomeClick(driver, WindowClass::Main == window ? window : SomeWindow(model));
}

}  // namespace randomuse
