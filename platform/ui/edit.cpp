/*
 * Implements the edit box. Every change of text goes through ReplaceSelection, which splices the
 * window text and keeps the cached wrapped lines in step. Changed then scrolls the caret into
 * view, repaints and tells the parent with notify::kEditChange. Caret and selection are byte
 * offsets, and the key handling keeps them on UTF-8 character boundaries. Multi-line text is
 * wrapped greedily at spaces into Line ranges, cached for one text width; typing re-wraps only the
 * touched paragraph, and later lines are shifted. Painting draws either one horizontally scrolled
 * line, or the wrapped lines from firstLine_ with an optional scroll bar.
 */
#include "platform/ui/edit.h"

#include <algorithm>

#include "platform/ui/dialog_template.h"
#include "platform/ui/paint_util.h"
#include "platform/ui/spin.h"
#include "platform/ui/system_colours.h"

namespace ui {

namespace {
constexpr int kTextPaddingPx = 2;
constexpr int kLineHeightPx = 13;

// True for UTF-8 continuation bytes (10xxxxxx); skipping them keeps caret moves and deleted ranges
// on whole characters.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The visible text of a range: carriage returns are not drawn.
std::string Shown(const std::string& text, size_t start, size_t end) {
  std::string s;
  for (size_t i = start; i < end && i < text.size(); ++i) {
    if (text[i] != '\r') s += text[i];
  }
  return s;
}

// Encodes a typed code point as one, two or three UTF-8 bytes, chosen by whether it is below 0x80,
// below 0x800, or above.
std::string EncodeUtf8(int ch) {
  std::string s;
  auto c = static_cast<unsigned>(ch);
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}
}  // namespace

bool Edit::IsReadOnly() const { return Style() & kEditReadOnly; }
bool Edit::IsMultiLine() const { return Style() & kEditMultiLine; }
bool Edit::HasScrollBar() const { return IsMultiLine() && (Style() & kEditVScroll); }

gfx::Colour Edit::BackgroundColour() const {
  return IsEnabled() && !IsReadOnly() ? SystemColour(SysColour::Window)
                                      : SystemColour(SysColour::ButtonFace);
}

void Edit::SetText(std::string_view text) {
  Window::SetText(text);
  // Resetting the cached width makes WrappedLines wrap the new text from scratch, since the
  // incremental rewrap only handles splices.
  linesWidth_ = -1;
  caret_ = 0;
  selectionStart_ = 0;
  firstLine_ = 0;
  Invalidate();
}

void Edit::SelectAll() {
  selectionStart_ = 0;
  caret_ = Text().size();
  Invalidate();
}

void Edit::Changed() {
  ScrollCaretIntoView();
  Invalidate();
  NotifyParent(notify::kEditChange);
}

void Edit::ReplaceSelection(std::string_view with) {
  // With no selection this inserts at the caret; either way the caret ends collapsed after the new
  // text, and callers follow with Changed to scroll and notify.
  size_t from = std::min(caret_, selectionStart_);
  size_t to = std::max(caret_, selectionStart_);
  MutableText().replace(from, to - from, with);
  // RewrapAfterReplace reads the new text, so it must run after the splice.
  if (IsMultiLine())
    RewrapAfterReplace(from, to - from, with.size());
  else
    linesWidth_ = -1;  // a later change of style wraps afresh
  Invalidate();
  caret_ = selectionStart_ = from + with.size();
}

void Edit::MoveCaret(size_t to) {
  // Clamped to the text length, so callers may pass offsets past the end; any move drops the
  // selection.
  caret_ = selectionStart_ = std::min(to, Text().size());
  ScrollCaretIntoView();
  Invalidate();
}

bool Edit::TypeCharacter(int ch) {
  if (IsReadOnly() || !IsEnabled()) return false;
  // Enter becomes a CR LF pair in multi-line boxes and is refused in single-line ones.
  if (ch == '\r' || ch == '\n') {
    if (!IsMultiLine()) return false;
    ReplaceSelection("\r\n");
    Changed();
    return true;
  }
  // Other control characters, tab among them, are refused.
  if (ch < 0x20) return false;
  // Number boxes take digits and at most a leading minus: with "-5" and the caret at 0, a typed
  // '-' is refused because a minus remains after the selection, but with the existing "-" selected
  // it replaces it.
  if (Style() & kEditNumber) {
    bool digit = ch >= '0' && ch <= '9';
    size_t from = std::min(caret_, selectionStart_);
    size_t to = std::max(caret_, selectionStart_);
    // A leading minus, and only when no other minus stays beside the selection.
    bool minus = ch == '-' && (Style() & kEditAllowMinus) && from == 0 &&
                 std::string_view(Text()).substr(to).find('-') == std::string_view::npos;
    if (!digit && !minus) return false;
  }
  ReplaceSelection(EncodeUtf8(ch));
  Changed();
  return true;
}

void Edit::OnChar(int ch) {
  if (ch == '\b') {
    if (IsReadOnly()) return;
    // Backspace with no selection first selects back to the previous character boundary, then
    // deletes like any selection.
    if (caret_ == selectionStart_) {
      if (caret_ == 0) return;
      size_t back = caret_ - 1;
      while (back > 0 && IsContinuationByte(Text()[back])) --back;
      // With the caret after "\r\n", back lands on the '\n' and moves once more, so both bytes go
      // together.
      if (back > 0 && Text()[back] == '\n' && Text()[back - 1] == '\r') --back;
      selectionStart_ = back;
    }
    ReplaceSelection("");
    Changed();
    return;
  }
  TypeCharacter(ch);
}

void Edit::OnKeyDown(int key, bool shift) {
  const std::string& t = Text();
  switch (key) {
    case key::kLeft:
      if (caret_ > 0) {
        // Steps back to the lead byte of the previous character.
        size_t to = caret_ - 1;
        while (to > 0 && IsContinuationByte(t[to])) --to;
        MoveCaret(to);
      }
      break;
    case key::kRight:
      if (caret_ < t.size()) {
        size_t to = caret_ + 1;
        while (to < t.size() && IsContinuationByte(t[to])) ++to;
        MoveCaret(to);
      }
      break;
    case key::kHome: MoveCaret(0); break;
    case key::kEnd: MoveCaret(t.size()); break;
    case key::kDelete:
      if (IsReadOnly()) break;
      // Delete with no selection selects forward to the next character boundary; an existing
      // selection is deleted as is.
      if (caret_ == selectionStart_ && caret_ < t.size()) {
        size_t to = caret_ + 1;
        while (to < t.size() && IsContinuationByte(t[to])) ++to;
        selectionStart_ = to;
      }
      ReplaceSelection("");
      Changed();
      break;
    case key::kUp:
    case key::kDown: {
      // Up is +1: it scrolls a multi-line box up one line, or steps each up-down control bound to
      // this box by +1.
      int delta = key == key::kUp ? 1 : -1;
      if (IsMultiLine()) {
        ScrollLines(-delta);
      } else if (Parent()) {
        // An up-down control bound to this box steps it from the keyboard.
        for (Window* w : Parent()->Children()) {
          if (auto* spin = dynamic_cast<Spin*>(w); spin && spin->Buddy() == this) spin->Step(delta);
        }
      }
      break;
    }
    // Page keys move by a screenful; in a single-line box ScrollLines does nothing.
    case key::kPageUp: ScrollLines(-VisibleLineCount()); break;
    case key::kPageDown: ScrollLines(VisibleLineCount()); break;
    default: break;
  }
  (void)shift;
}

void Edit::OnStylusDown(Point p) {
  SetFocus();
  // On the scroll bar, the top and bottom arrow squares move one line and the track above or below
  // its middle moves a page; the caret does not move.
  if (HasScrollBar() && gfx::RectContains(ScrollBarArea(), p)) {
    Rect bar = ScrollBarArea();
    if (p.y < bar.top + kScrollBarWidthPx) {
      ScrollLines(-1);
    } else if (p.y >= bar.bottom - kScrollBarWidthPx) {
      ScrollLines(1);
    } else {
      ScrollLines(p.y < (bar.top + bar.bottom) / 2 ? -VisibleLineCount() : VisibleLineCount());
    }
    return;
  }
  // In a multi-line box a tap elsewhere only takes the focus.
  if (IsMultiLine()) return;
  // Caret to the character boundary nearest the tap.
  Rect area = TextArea();
  const std::string& t = Text();
  size_t best = 0;
  int bestDistance = 1 << 30;
  // Measures the prefix up to each boundary, the end of the text included; e.g. with boundaries at
  // x 10, 18 and 26 and a tap at 20, 18 is nearest and the loop stops after 26.
  for (size_t i = 0; i <= t.size(); ++i) {
    if (i < t.size() && IsContinuationByte(t[i])) continue;
    int x = area.left + TextSize(t.substr(0, i)).cx;
    int d = std::abs(x - p.x);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
    if (x > p.x) break;  // boundaries further right lie further away
  }
  MoveCaret(best);
}

void Edit::OnSetFocus() {
  // A single-line box selects all its text on gaining focus, so typing replaces it.
  if (!IsMultiLine()) SelectAll();
  Invalidate();
  NotifyParent(notify::kSetFocus);
}

void Edit::OnKillFocus() {
  // Losing focus collapses the selection onto the caret.
  selectionStart_ = caret_;
  Invalidate();
  NotifyParent(notify::kKillFocus);
}

Rect Edit::TextArea() const {
  // Insets the client area by the padding sideways and one pixel vertically; with a scroll bar the
  // text ends where the bar begins.
  Rect r = InflateRect(ClientRect(), -kTextPaddingPx, -1);
  if (HasScrollBar()) r.right = ClientRect().right - kScrollBarWidthPx;
  return r;
}

Rect Edit::ScrollBarArea() const {
  Rect c = ClientRect();
  return Rect{c.right - kScrollBarWidthPx, c.top, c.right, c.bottom};
}

void Edit::WrapFrom(size_t start, size_t until, std::vector<Line>& lines) const {
  const std::string& t = Text();
  int width = gfx::RectWidth(TextArea());
  size_t paragraph = start;
  // Walks paragraphs ended by '\n'; their lines exclude the '\n' and a '\r' before it.
  while (paragraph <= t.size()) {
    size_t stop = t.find('\n', paragraph);
    if (stop == std::string::npos) stop = t.size();
    size_t end = stop;
    if (end > paragraph && t[end - 1] == '\r') --end;
    // Greedy wrap at spaces; a word longer than the line is cut where it overflows.
    size_t lineStart = paragraph;
    // The do-while gives every paragraph at least one line, so an empty paragraph yields an empty
    // Line.
    do {
      size_t fit = lineStart;
      size_t lastSpace = std::string::npos;
      // Adds whole characters while the shown prefix fits; the fit > lineStart test keeps at least
      // one character on a line even when it alone is too wide.
      while (fit < end) {
        size_t next = fit + 1;
        while (next < end && IsContinuationByte(t[next])) ++next;
        if (TextSize(Shown(t, lineStart, next)).cx > width && fit > lineStart) break;
        if (t[fit] == ' ') lastSpace = fit;
        fit = next;
      }
      size_t lineEnd = fit;
      size_t nextStart = fit;
      // An overflowing line with a space after its start ends at the last space, which belongs to
      // neither line; e.g. with room for 8 characters, "one two three" gives "one two" and
      // "three". Otherwise the word is cut at fit.
      if (fit < end && lastSpace != std::string::npos && lastSpace > lineStart) {
        lineEnd = lastSpace;
        nextStart = lastSpace + 1;
      }
      lines.push_back(Line{lineStart, lineEnd});
      lineStart = nextStart;
    } while (lineStart < end);
    // Stops after the paragraph holding `until`, or at the end of the text.
    if (stop >= until || stop == t.size()) break;
    paragraph = stop + 1;
  }
}

const std::vector<Edit::Line>& Edit::WrappedLines() const {
  const int width = gfx::RectWidth(TextArea());
  // Wraps everything afresh only when the text area's width differs from the cached one, or the
  // cache was reset to -1.
  if (linesWidth_ != width) {
    lines_.clear();
    WrapFrom(0, Text().size(), lines_);
    linesWidth_ = width;
  }
  return lines_;
}

void Edit::RewrapAfterReplace(size_t from, size_t removed, size_t inserted) {
  if (linesWidth_ != gfx::RectWidth(TextArea())) return;  // wrapped afresh when next needed
  // Greedy wrapping decides a line by the text up to where it overflows, so a change can
  // pull a word back onto the line before; lines before that one stay as they are.
  auto changed = std::upper_bound(lines_.begin(), lines_.end(), from,
                                  [](size_t offset, const Line& line) { return offset < line.start; });
  // Steps back from the first line starting after `from` to the line holding the change, then once
  // more to the line before it, when each exists.
  if (changed != lines_.begin()) --changed;
  if (changed != lines_.begin()) --changed;
  const size_t restart = changed->start;
  // The paragraph end after the change, and where it stood before.
  const std::string& t = Text();
  // The first '\n' at or after the inserted text ends the changed paragraph; before the splice it
  // stood inserted - removed bytes earlier, e.g. "ab\ncd" with "XY" inserted at 1 gives stop 4 and
  // oldStop 2.
  const size_t stop = t.find('\n', from + inserted);
  const bool lastParagraph = stop == std::string::npos;
  const size_t oldStop = lastParagraph ? 0 : stop + removed - inserted;
  // Lines of later paragraphs keep their wrapping and move with the text.
  auto later = lastParagraph ? lines_.end()
                             : std::upper_bound(changed, lines_.end(), oldStop,
                                                [](size_t offset, const Line& line) { return offset < line.start; });
  // Shifts by the size change; for a deletion the unsigned arithmetic wraps around and still
  // yields the smaller offset.
  for (auto it = later; it != lines_.end(); ++it) {
    it->start = it->start + inserted - removed;
    it->end = it->end + inserted - removed;
  }
  std::vector<Line> rewrapped;
  // Rewraps from the restart line to the end of the changed paragraph and puts those lines in
  // place of the old ones from `changed` up to `later`.
  WrapFrom(restart, lastParagraph ? t.size() : stop, rewrapped);
  const auto at = lines_.erase(changed, later);
  lines_.insert(at, rewrapped.begin(), rewrapped.end());
}

int Edit::LineCount() const { return IsMultiLine() ? static_cast<int>(WrappedLines().size()) : 1; }

int Edit::VisibleLineCount() const {
  return std::max(1, gfx::RectHeight(TextArea()) / kLineHeightPx);
}

int Edit::CaretLine(const std::vector<Line>& lines) const {
  // Finds the first line starting after the caret and takes the one before it, so a caret exactly
  // at a wrapped line's start counts on that later line.
  auto after = std::upper_bound(lines.begin(), lines.end(), caret_,
                                [](size_t offset, const Line& line) { return offset < line.start; });
  return after == lines.begin() ? 0 : static_cast<int>(after - lines.begin()) - 1;
}

void Edit::ScrollCaretIntoView() {
  if (!IsMultiLine()) return;
  const auto& lines = WrappedLines();
  int shown = VisibleLineCount();
  int caretLine = CaretLine(lines);
  int maxFirst = std::max(0, static_cast<int>(lines.size()) - shown);
  firstLine_ = std::clamp(std::clamp(firstLine_, caretLine - shown + 1, caretLine), 0, maxFirst);
}

void Edit::ScrollLines(int delta) {
  if (!IsMultiLine()) return;
  int maxFirst = std::max(0, LineCount() - VisibleLineCount());
  // Kept within [0, line count - shown]; repaints only when the first line actually moves.
  int next = std::clamp(firstLine_ + delta, 0, maxFirst);
  if (next == firstLine_) return;
  firstLine_ = next;
  Invalidate();
}

void Edit::OnPaint(gfx::Handle dc) {
  Rect client = ClientRect();
  gfx::Colour ink = IsEnabled() ? SystemColour(SysColour::WindowText) : SystemColour(SysColour::GrayText);
  Rect area = TextArea();
  const std::string& t = Text();
  size_t selFrom = std::min(caret_, selectionStart_);
  size_t selTo = std::max(caret_, selectionStart_);
  bool focused = HasFocus();
  if (!IsMultiLine()) {
    Size full = TextSize(Shown(t, 0, t.size()));
    // Centres one line vertically, taking at least the line height.
    int y = area.top + (gfx::RectHeight(area) - std::max(full.cy, kLineHeightPx)) / 2;
    // Scroll left so the caret stays in view.
    int caretX = TextSize(Shown(t, 0, caret_)).cx;
    // Shifts the text left just enough to keep the caret inside: width 100 and caret x 130 give
    // shift 31, so the caret is drawn at left + 99.
    int shift = std::max(0, caretX - gfx::RectWidth(area) + 1);
    int x = area.left - shift;
    // A selection shows only while focused, drawn in three pieces so the selected part gets
    // highlight colours; the caret shows only when focused, editable and nothing is selected.
    if (focused && selTo > selFrom) {
      int x0 = x + TextSize(Shown(t, 0, selFrom)).cx;
      int x1 = x + TextSize(Shown(t, 0, selTo)).cx;
      FillBox(dc, gfx::IntersectRects(Rect{x0, y, x1, y + kLineHeightPx}, area), SystemColour(SysColour::Highlight));
      DrawLabel(dc, Shown(t, 0, selFrom), Rect{x, y, area.right, y + kLineHeightPx}, ink, gfx::kTextSingleLine | gfx::kTextNoPrefix);
      DrawLabel(dc, Shown(t, selFrom, selTo), Rect{x0, y, area.right, y + kLineHeightPx},
                SystemColour(SysColour::HighlightText), gfx::kTextSingleLine | gfx::kTextNoPrefix);
      DrawLabel(dc, Shown(t, selTo, t.size()), Rect{x1, y, area.right, y + kLineHeightPx}, ink, gfx::kTextSingleLine | gfx::kTextNoPrefix);
    } else {
      DrawLabel(dc, Shown(t, 0, t.size()), Rect{x, y, area.right, y + kLineHeightPx}, ink,
                gfx::kTextSingleLine | gfx::kTextNoPrefix);
      if (focused && !IsReadOnly()) VerticalLine(dc, x + caretX, y, y + kLineHeightPx, ink);
    }
  } else {
    const auto& lines = WrappedLines();
    int caretLine = CaretLine(lines);
    int y = area.top;
    // Draws from firstLine_ until the area is full; the caret shows on its line only when focused
    // and editable.
    for (int i = firstLine_; i < static_cast<int>(lines.size()) && y < area.bottom; ++i) {
      const Line& line = lines[i];
      DrawLabel(dc, Shown(t, line.start, line.end), Rect{area.left, y, area.right, y + kLineHeightPx}, ink,
                gfx::kTextSingleLine | gfx::kTextNoPrefix | gfx::kTextExpandTabs);
      if (focused && !IsReadOnly() && i == caretLine) {
        int cx = area.left + TextSize(Shown(t, line.start, caret_)).cx;
        VerticalLine(dc, cx, y, y + kLineHeightPx, ink);
      }
      y += kLineHeightPx;
    }
    if (HasScrollBar()) {
      Rect bar = ScrollBarArea();
      FillBox(dc, bar, SystemColour(SysColour::ScrollBar));
      Rect up{bar.left, bar.top, bar.right, bar.top + kScrollBarWidthPx};
      Rect down{bar.left, bar.bottom - kScrollBarWidthPx, bar.right, bar.bottom};
      for (const Rect& b : {up, down}) {
        FillBox(dc, b, SystemColour(SysColour::ButtonFace));
        BevelBox(dc, b, true);
      }
      ArrowGlyph(dc, up, false, SystemColour(SysColour::ButtonText));
      ArrowGlyph(dc, down, true, SystemColour(SysColour::ButtonText));
      int total = static_cast<int>(lines.size());
      int shown = VisibleLineCount();
      if (total > shown) {
        // The thumb takes shown/total of the track, at least 8 pixels, and slides over the rest as
        // firstLine_ runs to its maximum: a 100-pixel track with 5 of 20 lines shown gives a
        // 25-pixel thumb, at the bottom when firstLine_ is 15.
        int track = gfx::RectHeight(bar) - 2 * kScrollBarWidthPx;
        int thumb = std::max(8, track * shown / total);
        int top = up.bottom + (track - thumb) * firstLine_ / std::max(1, total - shown);
        Rect t2{bar.left, top, bar.right, top + thumb};
        FillBox(dc, t2, SystemColour(SysColour::ButtonFace));
        BevelBox(dc, t2, true);
      }
    }
  }
  OutlineBox(dc, client, SystemColour(SysColour::WindowFrame));
}

}  // namespace ui
