// Captions wider or longer than their label, as Main's result labels show them: broken at blanks,
// a number carried on after its last character that fits instead of parted at its "." or cut at
// the edge, "…" at the end of what the label holds; and every caption that fits drawn exactly
// as a word-wrapped QLabel draws it, as before.
#include <QImage>
#include <QLabel>
#include <QStringList>

#include "rules/axial_length_power_table.h"
#include "rules/surgical_plan_table.h"
#include "tests/support/window_test.h"
#include "tests/toolkit/drawn_lines.h"
#include "toolkit/text.h"

namespace {

using app::WindowClass;
using drawnlines::ShowsCaption;
using testsupport::WindowTest;

// The two result labels of the SRK II panel, 97 x 33 pixels: two lines of 9.75 pt bold.
const char* const kResultLabels[] = {"Label4", "Label5"};

class LabelWrapTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    app::OpenWindow(WindowClass::Main);
  }

  static toolkit::Label& MainLabel(const char* name) {
    return Control<toolkit::Label>(WindowClass::Main, name);
  }
};

TEST_F(LabelWrapTest, NumberTextsUpTo23CharactersAreShownWholeWithNothingCut) {
  // Results as the panel writes them, every beginning of two of the longest, from one character
  // to 22, and numbers whose point comes just before, at or just after the end of the first line.
  QStringList captions = {QStringLiteral("3.84999999999999"), QStringLiteral("3.07999999999999"),
                          QStringLiteral("0.000000250000013579665")};
  for (const QString& longest :
       {QStringLiteral("-250000000000000000000"), QStringLiteral("-0.00000025000001357966")}) {
    for (qsizetype size = 1; size <= longest.size(); ++size) captions << longest.left(size);
  }
  for (int digits = 11; digits <= 14; ++digits) {
    captions << QString(digits, u'7') + QStringLiteral(".25")
             << QLatin1Char('-') + QString(digits - 1, u'7') + QStringLiteral(".25");
  }
  for (const char* name : kResultLabels) {
    toolkit::Label& label = MainLabel(name);
    for (const QString& caption : captions) {
      label.SetCaption(caption);
      EXPECT_TRUE(ShowsCaption(label, /*elided=*/false)) << name << " " << caption.toStdString();
    }
  }
}

TEST_F(LabelWrapTest, ACaptionTooLongForTheLabelEndsInAnEllipsis) {
  const QString captions[] = {
      QStringLiteral("-25") + QString(200, u'0'),
      QStringLiteral("179769313486232") + QString(294, u'0'),
      QString(400, u'9'),
      QStringLiteral("-0.000000250000013579665000001"),
      QString::fromUtf8(rules::kAxialLengthRangeText),
  };
  for (const char* name : kResultLabels) {
    toolkit::Label& label = MainLabel(name);
    for (const QString& caption : captions) {
      label.SetCaption(caption);
      EXPECT_TRUE(ShowsCaption(label, /*elided=*/true))
          << name << " " << caption.left(40).toStdString();
      EXPECT_EQ(label.Caption(), caption);  // only the drawing is shortened
    }
  }
}

TEST_F(LabelWrapTest, WordsStillBreakAtBlanksAroundARunWiderThanTheLabel) {
  // Label14 holds six lines of 8.25 pt bold: words, then a number too wide for any line.
  toolkit::Label& label = MainLabel("Label14");
  const QString range = QString::fromUtf8(rules::kAxialLengthRangeText);
  for (const QString& caption :
       {range + QStringLiteral(" 3.849999999999999999999999999999999999 D"),
        QStringLiteral("IOL -0.000000250000013579665000000000000125 D ") + range}) {
    label.SetCaption(caption);
    EXPECT_TRUE(ShowsCaption(label, /*elided=*/false)) << caption.toStdString();
  }
}

TEST_F(LabelWrapTest, LinesOfACaptionTooWideKeepTheLabelsAlignment) {
  toolkit::Label& label = MainLabel("Label4");
  for (const QString& caption :
       {QStringLiteral("3.84999999999999"), QStringLiteral("-25") + QString(200, u'0')}) {
    label.SetAlignment(toolkit::Alignment::Left);
    label.SetCaption(caption);
    const auto left = drawnlines::ReadDrawnLines(label);
    ASSERT_TRUE(left.has_value()) << caption.toStdString();
    // Read back against pictures aligned as the label is: the same lines, placed as QLabel
    // places them.
    for (const toolkit::Alignment alignment :
         {toolkit::Alignment::Right, toolkit::Alignment::Centre}) {
      label.SetAlignment(alignment);
      const auto aligned = drawnlines::ReadDrawnLines(label);
      ASSERT_TRUE(aligned.has_value()) << caption.toStdString();
      ASSERT_EQ(aligned->size(), left->size());
      for (std::size_t i = 0; i < left->size(); ++i) EXPECT_EQ((*aligned)[i].text, (*left)[i].text);
    }
  }
}

// The old label was a QLabel with word wrap; a caption it showed whole must look the same.
QImage AsAWordWrappedQLabelDrawsIt(const toolkit::Label& label) {
  QLabel old(label.text());
  old.setTextFormat(Qt::PlainText);
  old.setWordWrap(true);
  old.setAlignment(label.alignment());
  old.setAutoFillBackground(true);
  old.setPalette(label.palette());
  old.setFont(label.font());
  old.resize(label.size());
  return old.grab().toImage();
}

TEST_F(LabelWrapTest, CaptionsThatFitAreDrawnAsAWordWrappedQLabelDrawsThem) {
  for (const WindowClass windowClass : app::kAllWindowClasses) app::OpenWindow(windowClass);
  for (const WindowClass windowClass : app::kAllWindowClasses) {
    const QList<toolkit::Label*> labels = Loaded(windowClass).findChildren<toolkit::Label*>();
    EXPECT_FALSE(labels.isEmpty());
    for (toolkit::Label* label : labels) {
      EXPECT_TRUE(label->grab().toImage() == AsAWordWrappedQLabelDrawsIt(*label))
          << label->objectName().toStdString() << " " << label->Caption().toStdString();
    }
  }

  // The texts the handlers write, in the labels they write them to, in every alignment.
  struct Written {
    const char* label;
    QString caption;
  };
  std::vector<Written> written;
  for (const rules::SurgicalPlanRow& row : rules::kSurgicalPlanTable) {
    written.push_back({"Label1", toolkit::ToQString(row.procedure)});
    written.push_back({"Label2", toolkit::ToQString(row.option1)});
    written.push_back({"Label3", toolkit::ToQString(row.option2)});
  }
  for (const rules::AxialLengthPowerRow& row : rules::kAxialLengthPowerTable) {
    written.push_back({"Label14", toolkit::ToQString(row.text)});
  }
  for (const char* result : {"21.85", "-10", "0", "Out of range", "-250000000000", "0.00000025"}) {
    for (const char* name : kResultLabels) written.push_back({name, QString::fromLatin1(result)});
  }
  written.push_back(
      {"Label14", QStringLiteral("first line\nsecond line\n\nfourth, after an empty one")});
  written.push_back({"Label4", QStringLiteral("1234 5678 9012 3456")});
  for (const toolkit::Alignment alignment :
       {toolkit::Alignment::Left, toolkit::Alignment::Right, toolkit::Alignment::Centre}) {
    for (const Written& w : written) {
      toolkit::Label& label = MainLabel(w.label);
      label.SetAlignment(alignment);
      label.SetCaption(w.caption);
      EXPECT_TRUE(label.grab().toImage() == AsAWordWrappedQLabelDrawsIt(label))
          << w.label << " " << w.caption.toStdString() << " alignment "
          << static_cast<int>(alignment);
    }
  }
}

}  // namespace
