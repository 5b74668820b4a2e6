/*
 * Builds the four coloured label bands that edge a window. The title band carries the product
 * title, the footer carries the credit line, and the two side bands carry no text. Each class has
 * its own list of band places. RowFor turns each place into a label row, choosing colours and
 * fonts from the band kind and the window class. BuildStandardFrame builds the whole list in one
 * call directly on the window, and the list's order decides which band lies above another where
 * they overlap.
 */
#include "app/standard_frame.h"

#include <map>
#include <vector>

#include "toolkit/layout.h"

namespace app {

namespace {

using toolkit::Alignment;
using toolkit::Colour;
using toolkit::ControlRow;
using toolkit::FontSpec;
using toolkit::Kind;
using toolkit::kArialUnicode;
using toolkit::kSystemHighlight;
using toolkit::kSystemHighlightText;

// Only Title and Footer get a caption, font and text colour in RowFor; the side bands keep the row
// defaults.
enum class Band { Title, Left, Right, Footer };

// One band's label: its name, its place and size in the window, and its tab index. RowFor supplies
// everything else.
struct BandPlace {
  Band band;
  std::string_view name;
  int left;
  int top;
  int width;
  int height;
  int tabIndex;
};

// Per window, the bands listed top-first: the footer is never covered by a side band.
const std::map<WindowClass, std::vector<BandPlace>>& BandPlaces() {
  // All seven classes in kAllWindowClasses have a list, which matters because
  // RegisterWindowContents adds a frame to each of them. Where bands overlap, order counts. In
  // Main the right band starts at left 12360, top 0, and the title reaches 12375, so both cover
  // 12360..12375 at the top; Right is listed first, so it lies above the title. Invest lists Title
  // before Right, so there the title covers that corner.
  static const std::map<WindowClass, std::vector<BandPlace>> places = {
      {WindowClass::Main,
       {{Band::Footer, "Label15", 0, 8520, 12855, 495, 50},
        {Band::Right, "Label17", 12360, 0, 495, 8775, 52},
        {Band::Left, "Label16", 0, 360, 495, 8415, 51},
        {Band::Title, "Label13", 0, 0, 12375, 495, 49}}},
      {WindowClass::Couns,
       {{Band::Footer, "Label2", 0, 8040, 13815, 495, 4},
        {Band::Right, "Label4", 13320, 120, 495, 8175, 6},
        {Band::Left, "Label3", -120, 360, 495, 8055, 5},
        {Band::Title, "Label1", -120, 0, 13935, 495, 3}}},
      {WindowClass::Invest,
       {{Band::Footer, "Label2", 0, 8040, 11415, 495, 2},
        {Band::Title, "Label1", 0, 0, 11415, 495, 5},
        {Band::Left, "Label3", 0, 360, 495, 8055, 4},
        {Band::Right, "Label4", 10920, 0, 495, 8415, 3}}},
      {WindowClass::Aphakia,
       {{Band::Footer, "Label2", 0, 8040, 11175, 495, 3},
        {Band::Right, "Label4", 10680, 120, 495, 8175, 5},
        {Band::Left, "Label3", 0, 360, 495, 8055, 4},
        {Band::Title, "Label1", 0, 0, 11175, 495, 2}}},
      {WindowClass::Contact,
       {{Band::Footer, "Label2", 0, 8040, 11535, 495, 4},
        {Band::Right, "Label4", 11040, 120, 495, 8295, 6},
        {Band::Left, "Label3", 0, 360, 495, 8175, 5},
        {Band::Title, "Label1", 0, 0, 11535, 495, 3}}},
      {WindowClass::Iol,
       {{Band::Footer, "Label2", 0, 7320, 10815, 495, 3},
        {Band::Right, "Label4", 10440, -120, 495, 7935, 5},
        {Band::Left, "Label3", 0, 360, 495, 7455, 4},
        {Band::Title, "Label1", 0, 0, 10935, 495, 2}}},
      {WindowClass::Ambly,
       {{Band::Footer, "Label5", 0, 8040, 10935, 495, 14},
        {Band::Right, "Label7", 10440, -120, 495, 8535, 16},
        {Band::Left, "Label6", 0, 360, 495, 8175, 15},
        {Band::Title, "Label4", 0, 0, 10935, 495, 13}}},
  };
  return places;
}

ControlRow RowFor(const BandPlace& place, WindowClass windowClass) {
  // Iol alone has a fixed blue frame; elsewhere the frame follows the desktop's highlight.
  const Colour back = windowClass == WindowClass::Iol ? toolkit::kBlue : kSystemHighlight;
  // The trailing {} is the caption, so the row starts with an empty caption. Every member not
  // named here keeps its default until set below.
  ControlRow row{Kind::Label, place.name, place.left, place.top, place.width, place.height, {}};
  row.back = back;
  row.tabIndex = place.tabIndex;
  switch (place.band) {
    case Band::Title:
      row.caption = kProductTitle;
      row.alignment = Alignment::Centre;
      row.fore = kSystemHighlightText;
      // Ambly's title alone uses 12-point bold. Every other class gets 14.25-point regular.
      row.font = windowClass == WindowClass::Ambly ? FontSpec{kArialUnicode, 12, true}
                                                   : FontSpec{kArialUnicode, 14.25, false};
      break;
    case Band::Footer:
      row.caption = kCreditLine;
      row.fore = kSystemHighlightText;
      row.font = FontSpec{kArialUnicode, 12, false};
      break;
    // The side bands keep an empty caption and the default font and text colour, so only their
    // back colour shows.
    case Band::Left:
    case Band::Right:
      break;
  }
  return row;
}

}  // namespace

void BuildStandardFrame(toolkit::Window& window, WindowClass windowClass) {
  std::vector<ControlRow> rows;
  // at() throws std::out_of_range for a class with no list. The rows keep the list's order, and
  // BuildControls reads that order topmost first.
  for (const BandPlace& place : BandPlaces().at(windowClass)) rows.push_back(RowFor(place, windowClass));
  toolkit::BuildControls(window, window, rows);
}

}  // namespace app
