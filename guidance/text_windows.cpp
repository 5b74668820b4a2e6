// The five windows of fixed guidance text: one captioned frame each, holding one read-only box.
#include <span>

#include "guidance/guidance_texts.h"
#include "guidance/guidance_windows.h"
#include "toolkit/controls.h"
#include "toolkit/layout.h"

namespace guidance {

namespace {

using toolkit::Colour;
using toolkit::ControlRow;
using toolkit::FontSpec;
using toolkit::Kind;
using toolkit::kArialUnicode;
using toolkit::kDefaultColour;
using toolkit::kSystemMenu;
using toolkit::kSystemWindow;

using toolkit::kBlue;
using toolkit::kDarkBlue;
using toolkit::kWhite;

constexpr FontSpec kSmallCaptionFont{kArialUnicode, 14.25, true};
constexpr FontSpec kLargeCaptionFont{kArialUnicode, 15.75, true};
constexpr FontSpec kTextFont{kArialUnicode, 12, true};

// The frame in the window, and the text box in the frame. The frame's caption keeps the
// default caption colour; the box's design text is the guidance text. A box keeps its
// selection drawn after the focus has left it, unless it hides it as text boxes usually do.
struct TextWindowLayout {
  ControlRow frame;
  ControlRow text;
  bool hidesSelection = false;
};

void BuildTextWindow(toolkit::Window& window, const TextWindowLayout& layout) {
  toolkit::BuildControls(window, window, std::span(&layout.frame, 1));
  toolkit::BuildControls(window, window.Get<toolkit::Frame>(layout.frame.name),
                         std::span(&layout.text, 1));
  window.Get<toolkit::MultiLineTextBox>(layout.text.name).SetHideSelection(layout.hidesSelection);
}

// kind, name, left, top, width, height, caption or text, font, back, fore, tab index

const TextWindowLayout& CounsellingLayout() {
  static const TextWindowLayout layout{
      {Kind::Frame, "Frame2", 720, 840, 12255, 3495, "Preoperative Counseling", kSmallCaptionFont,
       kWhite, kDefaultColour, 0},
      {Kind::MultiLineTextBox, "Text2", 240, 720, 11775, 2295, kCounsellingText, kTextFont,
       kSystemMenu, kDarkBlue, 1},
  };
  return layout;
}

const TextWindowLayout& InvestigationsLayout() {
  static const TextWindowLayout layout{
      {Kind::Frame, "Frame1", 960, 960, 9735, 5175, "Investigations For Bilateral Cataracts",
       kLargeCaptionFont, kSystemMenu, kDefaultColour, 0},
      {Kind::MultiLineTextBox, "Text1", 600, 600, 7695, 3615, kInvestigationsText, kTextFont,
       kWhite, kBlue, 1},
  };
  return layout;
}

const TextWindowLayout& AphakicGlassesLayout() {
  static const TextWindowLayout layout{
      {Kind::Frame, "Frame1", 840, 600, 9615, 6735, "Aphakic Glasses", kLargeCaptionFont, kWhite,
       kDefaultColour, 0},
      // No back colour of its own: a text box's default, the system window colour.
      {Kind::MultiLineTextBox, "Text1", 50, 720, 9330, 5775, kAphakicGlassesText, kTextFont,
       kDefaultColour, kBlue, 1},
  };
  return layout;
}

const TextWindowLayout& ContactLensLayout() {
  static const TextWindowLayout layout{
      {Kind::Frame, "Frame1", 840, 960, 10095, 4815, "Contact Lense", kLargeCaptionFont, kWhite,
       kDefaultColour, 0},
      {Kind::MultiLineTextBox, "Text1", 360, 720, 9135, 3495, kContactLensText, kTextFont, kWhite,
       kBlue, 1},
      true,
  };
  return layout;
}

const TextWindowLayout& IntraocularLensLayout() {
  static const TextWindowLayout layout{
      {Kind::Frame, "Frame1", 600, 600, 9495, 5055, "Intra ocular Lens ", kSmallCaptionFont,
       kSystemWindow, kDefaultColour, 0},
      {Kind::MultiLineTextBox, "Text1", 120, 480, 9000, 4455, kIntraocularLensText, kTextFont,
       kWhite, kBlue, 1},
  };
  return layout;
}

}  // namespace

void BuildCounsellingContent(toolkit::Window& couns) {
  BuildTextWindow(couns, CounsellingLayout());
}

void BuildInvestigationsContent(toolkit::Window& invest) {
  BuildTextWindow(invest, InvestigationsLayout());
}

void BuildAphakicGlassesContent(toolkit::Window& aphakia) {
  BuildTextWindow(aphakia, AphakicGlassesLayout());
}

void BuildContactLensContent(toolkit::Window& contact) {
  BuildTextWindow(contact, ContactLensLayout());
}

void BuildIntraocularLensContent(toolkit::Window& iol) {
  BuildTextWindow(iol, IntraocularLensLayout());
}

}  // namespace guidance
