/*
 * Keeps one lazily made DefaultInstance per window class and loads its window on demand from two
 * tables. Specs holds each class's fixed window properties, and Contents holds the builders
 * registered for it. OpenWindow either brings a loaded window forward or makes a new one, runs
 * every builder in order and shows it. UnloadWindow asks a loaded window to unload itself.
 * QuitProgram and ReturnToMain are each a fixed pair of those calls.
 */
#include "app/window_set.h"

#include <map>
#include <memory>
#include <vector>

#include "resources/eye_icon.h"
#include "toolkit/program.h"

namespace app {

namespace {

using toolkit::FontSpec;
using toolkit::kArialUnicode;

using toolkit::kWhite;

// Invest alone passes an extra WindowSpec value (the system highlight colour), and Contact alone
// has hasIcon false.
const std::map<WindowClass, WindowClassSpec>& Specs() {
  static const std::map<WindowClass, WindowClassSpec> specs = {
      {WindowClass::Main,
       {{"Main", kProductTitle, 12840, 9000, kWhite, FontSpec{kArialUnicode, 8.25, false}}, true}},
      {WindowClass::Couns,
       {{"Couns", "Counselling", 13740, 8460, kWhite, FontSpec{kArialUnicode, 12, false}}, true}},
      {WindowClass::Invest,
       {{"Invest", "Investigations", 11370, 8520, kWhite, FontSpec{kArialUnicode, 8.25, false},
         toolkit::kSystemHighlight},
        true}},
      {WindowClass::Aphakia,
       {{"Aphakia", "Aphakic Glassess", 11160, 8520, kWhite, FontSpec{kArialUnicode, 8.25, false}},
        true}},
      {WindowClass::Contact,
       {{"Contact", "Contact Lense", 11535, 8520, kWhite, FontSpec{kArialUnicode, 12, false}},
        false}},
      {WindowClass::Iol,
       {{"Iol", "IOL ", 10935, 7815, kWhite, FontSpec{kArialUnicode, 8.25, false}}, true}},
      {WindowClass::Ambly,
       {{"Ambly", "Anti Amblyopia Treatment", 10920, 8460, toolkit::kSystemWindow,
         FontSpec{kArialUnicode, 8.25, false}},
        true}},
  };
  return specs;
}

// Shared and mutable: AddWindowContent and ClearWindowContents change it, and SetVisible reads it
// at each load. A change made while a window is loaded therefore shows only at that window's next
// load.
std::map<WindowClass, std::vector<ContentBuilder>>& Contents() {
  static std::map<WindowClass, std::vector<ContentBuilder>> contents;
  return contents;
}

}  // namespace

const WindowClassSpec& SpecOf(WindowClass windowClass) { return Specs().at(windowClass); }

// operator[] inserts an empty pointer on the first request, which the next line fills. The
// unique_ptr keeps each instance at a fixed address, so returned references stay valid.
DefaultInstance& DefaultInstance::Of(WindowClass windowClass) {
  static std::map<WindowClass, std::unique_ptr<DefaultInstance>> instances;
  auto& instance = instances[windowClass];
  if (!instance) instance.reset(new DefaultInstance(windowClass));
  return *instance;
}

// A QPointer turns null once its window object is destroyed. IsUnloaded covers a window that still
// exists but has been unloaded. Either way the class counts as not loaded.
bool DefaultInstance::IsLoaded() const { return window_ != nullptr && !window_->IsUnloaded(); }

toolkit::Window* DefaultInstance::Window() const { return IsLoaded() ? window_.data() : nullptr; }

void DefaultInstance::SetVisible() {
  if (IsLoaded()) {
    window_->BringForward();
    return;
  }
  const WindowClassSpec& spec = SpecOf(class_);
  // Each load makes a fresh window, so nothing an earlier, unloaded window held carries over.
  auto* window = new toolkit::Window(spec.window);
  // Contact alone sets no icon of its own.
  if (spec.hasIcon) window->setWindowIcon(resources::EyeIcon());
  window_ = window;
  // For a class with no registration, operator[] yields an empty list and the window loads with no
  // controls. The builders all run before LoadAndShow, so any load handler they register sees the
  // fully built window.
  for (const ContentBuilder& build : Contents()[class_]) build(*window);
  window->LoadAndShow();
}

void DefaultInstance::Unload() {
  if (IsLoaded()) window_->Unload();
}

void OpenWindow(WindowClass windowClass) { DefaultInstance::Of(windowClass).SetVisible(); }

void UnloadWindow(WindowClass windowClass) { DefaultInstance::Of(windowClass).Unload(); }

void QuitProgram() {
  UnloadWindow(WindowClass::Main);
  toolkit::program::End(0);
}

// Main is shown before the own window is unloaded, so one window stays open throughout.
void ReturnToMain(WindowClass own) {
  OpenWindow(WindowClass::Main);
  UnloadWindow(own);
}

void AddWindowContent(WindowClass windowClass, ContentBuilder builder) {
  Contents()[windowClass].push_back(std::move(builder));
}

void ClearWindowContents() { Contents().clear(); }

}  // namespace app
