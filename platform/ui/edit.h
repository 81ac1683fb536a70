#pragma once
// Edit box: single line, or multi-line with word wrap and a vertical scroll bar.
// Styles (dialog_template.h): numbers only (optionally a leading minus sign),
// read-only, multi-line, vertical scroll bar. The caret does not blink, so that
// screenshots are reproducible.
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

class Edit : public Control {
 public:
  std::string ClassName() const override { return "Edit"; }
  bool AcceptsFocus() const override { return true; }
  gfx::Colour BackgroundColour() const override;

  void SetText(std::string_view text) override;  // caret to the start, nothing selected
  void SelectAll();
  size_t Caret() const { return caret_; }
  bool IsReadOnly() const;
  bool IsMultiLine() const;

  // What typing a character does (filters, read-only, replacing a selection).
  // Returns false when the character was refused.
  bool TypeCharacter(int ch);

  // Multi-line: index of the first line shown, and the number of wrapped lines.
  int FirstVisibleLine() const { return firstLine_; }
  int LineCount() const;
  int VisibleLineCount() const;
  void ScrollLines(int delta);

 protected:
  void OnPaint(gfx::Handle dc) override;
  void OnChar(int ch) override;
  void OnKeyDown(int key, bool shift) override;
  void OnStylusDown(Point p) override;
  void OnSetFocus() override;
  void OnKillFocus() override;

 private:
  struct Line {
    size_t start;  // byte offsets into the text, end excluded, line break not included
    size_t end;
  };
  // The wrapped lines of the text, kept between changes: typing re-wraps only the lines
  // around the change, so each character costs the same however long the text is.
  const std::vector<Line>& WrappedLines() const;
  // Wraps the text from `start` (the start of a line) to the end of the paragraph that
  // holds `until`, appending the lines to `lines`.
  void WrapFrom(size_t start, size_t until, std::vector<Line>& lines) const;
  // Brings the kept lines up to date after [from, from + removed) became `inserted` bytes.
  void RewrapAfterReplace(size_t from, size_t removed, size_t inserted);
  // The line the caret shows on: where a wrapped line ends the next one begins,
  // and the caret goes with the text that follows it.
  int CaretLine(const std::vector<Line>& lines) const;
  void ScrollCaretIntoView();
  Rect TextArea() const;
  Rect ScrollBarArea() const;
  bool HasScrollBar() const;
  void ReplaceSelection(std::string_view with);
  void MoveCaret(size_t to);
  void Changed();

  size_t caret_ = 0;
  size_t selectionStart_ = 0;  // selection is [min(start, caret), max(start, caret))
  int firstLine_ = 0;
  mutable std::vector<Line> lines_;
  mutable int linesWidth_ = -1;  // text width the lines were wrapped for; -1: not wrapped
};

}  // namespace ui
