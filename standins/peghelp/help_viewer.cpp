/*
 * Shows one parsed and laid-out help page at a time, scrolls it, and moves between pages through
 * links, Contents and Back. Every move goes through Show, which reads and parses a file only when
 * the file asked for differs from the one shown, then applies the anchor. Open and FollowLink push
 * the place being left, with its scroll offset, onto history_. Back pops that place, shows it
 * again and restores its scroll. A stylus press records press_, pressPoint_ and pressScrollY_ in
 * OnStylusDown; OnStylusMove drags the page or the thumb from those values, and OnStylusUp follows
 * a link only if the press never became a drag.
 */
#include "standins/peghelp/help_viewer.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gfx/gfx.h"
#include "platform/system/ascii_case.h"
#include "platform/ui/message.h"
#include "platform/ui/paint_util.h"
#include "platform/ui/shell.h"
#include "platform/ui/shell_metrics.h"
#include "platform/ui/system_colours.h"
#include "platform/ui/window_system.h"
#include "standins/peghelp/help_button_images.h"
#include "standins/peghelp/help_messages.h"
#include "standins/peghelp/help_parser.h"

namespace help {

namespace {

// Used as the window text when the page's document has no title.
constexpr std::string_view kDefaultTitle = "Help";
// A press that moves farther than this is a drag that scrolls, not a tap.
constexpr int kDragThresholdPx = 4;
// A track no taller than this gets no thumb at all.
constexpr int kSmallestThumbPx = 12;
// Room kept above a link that a key brought into view.
constexpr int kFocusMarginPx = 4;

constexpr gfx::Colour kHeadingColour = gfx::Rgb(0, 0, 128);
constexpr gfx::Colour kLinkColour = gfx::Rgb(0, 0, 204);
constexpr gfx::Colour kRuleColour = gfx::Rgb(160, 160, 160);
// Smallest luma difference from the page for the heading or link blue to be kept.
constexpr int kMinInkContrast = 60;

// The page is the device's window colour and the text its window text, so a tinted device
// (red mode: a dark red page) keeps the page readable and dim.
gfx::Colour PageColour() { return ui::SystemColour(ui::SysColour::Window); }

// Weighted brightness, 0 to 255: white gives 255, and kHeadingColour (0,0,128) gives 128*11/100 =
// 14.
int Luma(gfx::Colour c) { return (gfx::RedOf(c) * 30 + gfx::GreenOf(c) * 59 + gfx::BlueOf(c) * 11) / 100; }

// Headings and links in their blue while it stands out from the page, else in the text colour.
gfx::Colour InkColour(RunInk ink) {
  const gfx::Colour text = ui::SystemColour(ui::SysColour::WindowText);
  const gfx::Colour own = ink == RunInk::Heading ? kHeadingColour : ink == RunInk::Link ? kLinkColour : text;
  // On a white page the heading blue differs by 255-14 = 241 >= 60, so the blue is kept.
  return std::abs(Luma(own) - Luma(PageColour())) >= kMinInkContrast ? own : text;
}

}  // namespace

HelpViewer::HelpViewer(platform::MachineRoot device) : device_(std::move(device)) {}

HelpViewer::~HelpViewer() {
  // The window is destroyed before the button bitmap made in OnCreate is freed, if one was made.
  Destroy();
  if (buttonImages_ != gfx::kNoHandle) gfx::DeleteObject(buttonImages_);
}

bool HelpViewer::CreateViewer(ui::WindowSystem& system, const HelpLocation& start) {
  home_ = start;
  const ui::Size screen = system.ScreenSize();
  // If creation fails, no page is opened and false is returned.
  if (!Create(system, nullptr, ui::Rect{0, ui::kTaskbarHeightPx, screen.cx, screen.cy}, kDefaultTitle)) return false;
  if (ui::Shell* shell = ui::Shell::Current()) shell->FullScreen(this, ui::kShowTaskbar | ui::kHideSipButton);
  SetFocus();
  // Not remembered, so the start page leaves history empty and Back disabled.
  Open(start, false);
  return true;
}

bool HelpViewer::OnCreate() {
  if (!commandBar_.CreateBar(*this)) return false;
  commandBar_.InsertMenuBar({ui::Menu{"View",
                                      {ui::MenuCommand("Contents", kCmdContents), ui::MenuCommand("Back", kCmdBack),
                                       ui::MenuSeparator(), ui::MenuCommand("Exit", kCmdExit)}}});
  // The viewer owns this bitmap; the destructor deletes it.
  buttonImages_ = DrawHelpButtonImages();
  commandBar_.AddBitmap(buttonImages_, kHelpButtonImageCount);
  commandBar_.AddButtons({ui::CommandBarButton{kCmdBack, kImageBack}, ui::CommandBarButton{kCmdContents, kImageContents}});
  commandBar_.SetToolTips({"", "Back", "Contents"});
  return true;
}

ui::Rect HelpViewer::PageArea() const {
  const ui::Rect c = ClientRect();
  // The scroll bar takes the right edge and the menu bar height is taken off the bottom.
  return ui::Rect{c.left, c.top, c.right - kScrollBarWidthPx, c.bottom - ui::kMenuBarHeightPx};
}

ui::Rect HelpViewer::ScrollBarArea() const {
  const ui::Rect page = PageArea();
  return ui::Rect{page.right, page.top, ClientRect().right, page.bottom};
}

int HelpViewer::MaxScrollY() const {
  // Zero when the whole layout fits, which disables scrolling and the thumb.
  return std::max(0, page_.layout.heightPx - gfx::RectHeight(PageArea()));
}

int HelpViewer::LineStepPx() const { return 2 * fonts_.LineHeight(RunFont::Body); }

int HelpViewer::PageStepPx() const {
  // One body line of the old view stays visible after a page step; at least 1 so a tiny area still
  // moves.
  return std::max(1, gfx::RectHeight(PageArea()) - fonts_.LineHeight(RunFont::Body));
}

void HelpViewer::ShowPage(std::string file, HelpDocument document) {
  page_.file = std::move(file);
  page_.document = std::move(document);
  // Laid out at the page area's width; ShowPage also resets scroll and focus for the new page.
  page_.layout = LayoutHelpDocument(page_.document, gfx::RectWidth(PageArea()), fonts_);
  SetText(page_.document.title.empty() ? std::string(kDefaultTitle) : page_.document.title);
  scrollY_ = 0;
  focusedLink_ = -1;
}

// A message page has an empty file, so Show skips anchor handling for it and reads the file again
// on the next move.
void HelpViewer::ShowMessage(const std::string& markup) { ShowPage({}, ParseHelpText(markup)); }

void HelpViewer::Open(const HelpLocation& location, bool remember) {
  // The place left is saved with its current scroll offset so Back can return to the same view.
  if (remember) history_.push_back(Here());
  Show(Place{location, {}, 0});
}

void HelpViewer::FollowLink(int link) {
  if (link < 0 || link >= static_cast<int>(page_.document.links.size())) return;
  // Copied by value because Show replaces page_.document, which would leave a reference dangling.
  const std::string target = page_.document.links[static_cast<std::size_t>(link)];
  history_.push_back(Here());
  // Relative targets resolve against the file as asked for in shown_, not page_.file, which is
  // empty while a message is shown.
  if (IsOutsideHelp(target)) Show(Place{{}, target, 0});
  else Show(Place{ResolveHelpTarget(target, shown_.location.file), {}, 0});
}

bool HelpViewer::Back() {
  if (history_.empty()) return false;
  // Copied before pop_back destroys the element.
  const Place place = history_.back();
  history_.pop_back();
  Show(place);
  // Show has reset the scroll to 0 or to an anchor, so the saved offset is applied after it.
  ScrollTo(place.scrollY);
  return true;
}

HelpViewer::Place HelpViewer::Here() const { return Place{shown_.location, shown_.outsideTarget, scrollY_}; }

void HelpViewer::Show(const Place& place) {
  const HelpLocation& location = place.location;
  if (!place.outsideTarget.empty()) {
    ShowMessage(OutsideHelpPage(place.outsideTarget));
  } else if (location.file.empty()) {
    ShowMessage(NoTopicPage());
  } else if (page_.file.empty() || !platform::EqualsIgnoringCase(page_.file, location.file)) {
    const platform::Result<std::string> text = ReadHelpFile(device_, location.file);
    if (text) ShowPage(location.file, ParseHelpText(*text));
    else ShowMessage(UnreadableFilePage(location.file, text.status.code));
  }
  // Recorded even when a message page was shown instead, so Here and Back see the place that was
  // asked for.
  shown_ = place;
  if (!page_.file.empty()) {
    // Reset here too, because a move within the same file skipped ShowPage.
    scrollY_ = 0;
    focusedLink_ = -1;
    if (!location.anchor.empty()) {
      if (const std::optional<int> top = AnchorTop(page_.layout, page_.document, location.anchor)) {
        // The anchor's top lands kPageMarginPx below the top of the view; ScrollTo clamps it.
        ScrollTo(*top - kPageMarginPx);
      } else {
        // A missing anchor replaces the page with a message, so page_.file becomes empty.
        ShowMessage(MissingAnchorPage(location.file, location.anchor));
      }
    }
  }
  NavigationChanged();
}

void HelpViewer::NavigationChanged() {
  commandBar_.EnableButton(kCmdBack, !history_.empty());
  Invalidate();
}

void HelpViewer::ScrollTo(int y) {
  // No repaint when the clamped offset equals the current one.
  const int clamped = std::clamp(y, 0, MaxScrollY());
  if (clamped == scrollY_) return;
  scrollY_ = clamped;
  Invalidate();
}

void HelpViewer::ScrollBy(int dy) { ScrollTo(scrollY_ + dy); }

void HelpViewer::ScrollIntoView(const gfx::Rect& box) {
  const int height = gfx::RectHeight(PageArea());
  // With a 200 px view at scrollY 0, a box ending at 250 scrolls to 250-200+4 = 54.
  if (box.top < scrollY_) ScrollTo(box.top - kFocusMarginPx);
  else if (box.bottom > scrollY_ + height) ScrollTo(box.bottom - height + kFocusMarginPx);
}

void HelpViewer::MoveFocus(int direction) {
  const int count = static_cast<int>(page_.document.links.size());
  int link = focusedLink_;
  // The start index is chosen so that the loop's first step lands on the first link in view. With
  // link tops at 10, 300 and 600, scrollY 250 and a 200 px view, forwards gives link 0 and the
  // loop tries 1. Backwards, links 0 and 1 end by 450, so link becomes 2 and the loop tries 1.
  if (link < 0) {
    // Without a focused link, start from the view: forwards from its top, backwards from its bottom.
    const int viewTop = scrollY_;
    const int viewBottom = scrollY_ + gfx::RectHeight(PageArea());
    link = direction > 0 ? -1 : 0;
    for (int i = 0; i < count; ++i) {
      const std::vector<gfx::Rect> boxes = LinkBoxes(page_.layout, i);
      if (boxes.empty()) continue;
      if (direction > 0 && boxes.front().top < viewTop) link = i;
      if (direction < 0 && boxes.front().bottom <= viewBottom) link = i + 1;
    }
  }
  // Links without boxes are skipped; past either end nothing changes, so focus does not wrap.
  for (int i = link + direction; i >= 0 && i < count; i += direction) {
    const std::vector<gfx::Rect> boxes = LinkBoxes(page_.layout, i);
    if (boxes.empty()) continue;
    focusedLink_ = i;
    ScrollIntoView(boxes.front());
    Invalidate();
    return;
  }
}

bool HelpViewer::OnCommand(int id, int, ui::WindowHandle) {
  switch (id) {
    case kCmdBack: Back(); return true;
    case kCmdContents: Open(home_, true); return true;
    // Exit and closing the window both end the message loop.
    case kCmdExit: System().PostQuit(0); return true;
    default: return false;
  }
}

bool HelpViewer::OnUpdateCommand(ui::CommandState& state) {
  // Only the Back command's state is decided here; other commands are left to the default.
  if (state.id != kCmdBack) return false;
  state.Enable(!history_.empty());
  return true;
}

void HelpViewer::OnClose() { System().PostQuit(0); }

gfx::Colour HelpViewer::BackgroundColour() const { return PageColour(); }

void HelpViewer::OnKeyDown(int key, bool shift) {
  switch (key) {
    case ui::key::kUp: ScrollBy(-LineStepPx()); break;
    case ui::key::kDown: ScrollBy(LineStepPx()); break;
    case ui::key::kPageUp: ScrollBy(-PageStepPx()); break;
    case ui::key::kPageDown: ScrollBy(PageStepPx()); break;
    case ui::key::kSpace: ScrollBy(shift ? -PageStepPx() : PageStepPx()); break;
    case ui::key::kHome: ScrollTo(0); break;
    case ui::key::kEnd: ScrollTo(MaxScrollY()); break;
    case ui::key::kLeft:
    // Left falls through to Back.
    case ui::key::kBack: Back(); break;
    case ui::key::kTab: MoveFocus(shift ? -1 : 1); break;
    case ui::key::kEnter: FollowLink(focusedLink_); break;
    default: break;
  }
}

ui::Rect HelpViewer::ThumbRect() const {
  const ui::Rect bar = ScrollBarArea();
  // The arrow buttons are squares as tall as the bar is wide, one at each end.
  const int track = gfx::RectHeight(bar) - 2 * kScrollBarWidthPx;
  const int maximum = MaxScrollY();
  // An empty rect means no thumb; callers check it with RectIsEmpty.
  if (maximum == 0 || track <= kSmallestThumbPx) return ui::Rect{};
  const int page = gfx::RectHeight(PageArea());
  // The thumb is proportional to the share of the page in view: track 200, page 250, layout 1000
  // gives 50. At scrollY 375 of a maximum of 750, it sits (200-50)*375/750 = 75 below the top
  // arrow.
  const int thumb = std::clamp(track * page / std::max(1, page_.layout.heightPx), kSmallestThumbPx, track);
  const int top = bar.top + kScrollBarWidthPx + (track - thumb) * scrollY_ / maximum;
  return ui::Rect{bar.left, top, bar.right, top + thumb};
}

void HelpViewer::PressScrollBar(ui::Point p) {
  const ui::Rect bar = ScrollBarArea();
  const ui::Rect thumb = ThumbRect();
  // Top arrow, bottom arrow, thumb (starts a drag), then the rest of the track pages towards the
  // press; the track does nothing when there is no thumb.
  if (p.y < bar.top + kScrollBarWidthPx) {
    ScrollBy(-LineStepPx());
  } else if (p.y >= bar.bottom - kScrollBarWidthPx) {
    ScrollBy(LineStepPx());
  } else if (gfx::RectContains(thumb, p)) {
    press_ = Press::Thumb;
    pressPoint_ = p;
    pressScrollY_ = scrollY_;
  } else if (!gfx::RectIsEmpty(thumb)) {
    ScrollBy(p.y < thumb.top ? -PageStepPx() : PageStepPx());
  }
}

void HelpViewer::OnStylusDown(ui::Point p) {
  SetFocus();
  // Cleared on every press so a press outside both areas starts nothing.
  press_ = Press::None;
  if (gfx::RectContains(ScrollBarArea(), p)) {
    PressScrollBar(p);
    return;
  }
  if (!gfx::RectContains(PageArea(), p)) return;
  press_ = Press::Page;
  pressPoint_ = p;
  pressScrollY_ = scrollY_;
  dragging_ = false;
  // Hit-tested in layout coordinates, which add the scroll offset to the stylus y.
  pressedLink_ = LinkAt(page_.layout, ui::Point{p.x, p.y + scrollY_});
  if (pressedLink_ >= 0) Invalidate();
}

void HelpViewer::OnStylusMove(ui::Point p) {
  if (press_ == Press::Thumb) {
    const ui::Rect bar = ScrollBarArea();
    const int travel = gfx::RectHeight(bar) - 2 * kScrollBarWidthPx - gfx::RectHeight(ThumbRect());
    // The thumb's free travel maps onto the whole scroll range: with travel 150 and a maximum of
    // 750, 10 px of stylus moves the page 50 px.
    if (travel > 0) ScrollTo(pressScrollY_ + (p.y - pressPoint_.y) * MaxScrollY() / travel);
    return;
  }
  if (press_ != Press::Page) return;
  // Within the threshold on both axes the press is still a tap.
  if (!dragging_ && std::abs(p.y - pressPoint_.y) <= kDragThresholdPx && std::abs(p.x - pressPoint_.x) <= kDragThresholdPx)
    return;
  if (!dragging_) {
    dragging_ = true;
    // Once a drag starts, the pressed link is dropped so the release cannot follow it.
    pressedLink_ = -1;
    Invalidate();
  }
  // The page follows the stylus.
  ScrollTo(pressScrollY_ - (p.y - pressPoint_.y));
}

void HelpViewer::OnStylusUp(ui::Point p) {
  const Press press = press_;
  press_ = Press::None;
  if (press != Press::Page) return;
  const int link = pressedLink_;
  pressedLink_ = -1;
  if (link >= 0) Invalidate();
  // Follows only a tap released over the same link it began on; keyboard focus is cleared first.
  if (!dragging_ && link >= 0 && LinkAt(page_.layout, ui::Point{p.x, p.y + scrollY_}) == link) {
    focusedLink_ = -1;
    FollowLink(link);
  }
}

std::string HelpViewer::VisibleText() const {
  // Lines of one block joined by blanks, blocks by line breaks, so that a phrase can be
  // found wherever the page wrapped it.
  const int top = scrollY_;
  const int bottom = scrollY_ + gfx::RectHeight(PageArea());
  std::string text;
  const PlacedRun* previous = nullptr;
  for (const PlacedRun& run : page_.layout.runs) {
    if (run.lineTop + run.lineHeight <= top || run.lineTop >= bottom) continue;
    // Runs on the same line are joined with nothing between them.
    if (previous && run.block != previous->block) text += '\n';
    else if (previous && run.lineTop != previous->lineTop) text += ' ';
    text += run.text;
    previous = &run;
  }
  return text;
}

void HelpViewer::OnPaint(gfx::Handle dc) {
  PaintPage(dc);
  PaintScrollBar(dc);
}

void HelpViewer::PaintPage(gfx::Handle dc) {
  const ui::Rect area = PageArea();
  ui::FillBox(dc, area, PageColour());
  // A link held by the stylus is highlighted in place of the keyboard-focused one.
  const int highlighted = pressedLink_ >= 0 ? pressedLink_ : focusedLink_;
  gfx::SetBackgroundMode(dc, gfx::BackgroundMode::Transparent);
  for (const PlacedRun& run : page_.layout.runs) {
    // Layout y is moved to window y by the page's top and the scroll offset.
    const int y = area.top + run.lineTop - scrollY_;
    if (y + run.lineHeight <= area.top || y >= area.bottom) continue;
    const ui::Rect box{area.left + run.x, y, area.left + run.x + run.width, y + run.lineHeight};
    gfx::Colour ink = InkColour(run.ink);
    if (run.link >= 0 && run.link == highlighted) {
      ui::FillBox(dc, box, ui::SystemColour(ui::SysColour::Highlight));
      ink = ui::SystemColour(ui::SysColour::HighlightText);
    }
    gfx::Select(dc, fonts_.Font(run.font));
    gfx::SetTextColour(dc, ink);
    const int textY = area.top + run.textTop - scrollY_;
    gfx::DrawTextAt(dc, box.left, textY, run.text);
    // The link underline sits one pixel below the baseline, in the run's ink.
    if (run.link >= 0) ui::HorizontalLine(dc, box.left, box.right, textY + fonts_.Ascent(run.font) + 1, ink);
  }
  for (const PlacedRule& rule : page_.layout.rules) {
    const int y = area.top + rule.y - scrollY_;
    // Rules are drawn only when their y falls inside the page area.
    if (y >= area.top && y < area.bottom) ui::HorizontalLine(dc, area.left + rule.left, area.left + rule.right, y, kRuleColour);
  }
}

void HelpViewer::PaintScrollBar(gfx::Handle dc) {
  const ui::Rect bar = ScrollBarArea();
  ui::FillBox(dc, bar, ui::SystemColour(ui::SysColour::ScrollBar));
  const ui::Rect up{bar.left, bar.top, bar.right, bar.top + kScrollBarWidthPx};
  const ui::Rect down{bar.left, bar.bottom - kScrollBarWidthPx, bar.right, bar.bottom};
  for (const ui::Rect& arrow : {up, down}) {
    ui::FillBox(dc, arrow, ui::SystemColour(ui::SysColour::ButtonFace));
    ui::BevelBox(dc, arrow, true);
  }
  const gfx::Colour arrowInk =
      ui::SystemColour(MaxScrollY() > 0 ? ui::SysColour::ButtonText : ui::SysColour::GrayText);
  ui::ArrowGlyph(dc, up, false, arrowInk);
  ui::ArrowGlyph(dc, down, true, arrowInk);
  const ui::Rect thumb = ThumbRect();
  if (!gfx::RectIsEmpty(thumb)) {
    ui::FillBox(dc, thumb, ui::SystemColour(ui::SysColour::ButtonFace));
    ui::BevelBox(dc, thumb, true);
  }
}

}  // namespace help
