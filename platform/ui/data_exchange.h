#pragma once
// Dialog data exchange: moves members to controls (loading) or controls to members
// (saving) and checks ranges when saving. The first failure shows its message,
// puts the focus on the failing control and turns every later call of the same
// exchange into a no-op, so the dialog stays open.
#include <string>

#include "platform/ui/types.h"

namespace ui {

class Dialog;

// The framework's messages for a field that is not an integer or out of range.
inline constexpr const char* kNotAnIntegerMessage = "Please enter a whole number.";
inline constexpr const char* kIntegerRangeMessage = "Please enter a whole number between %1 and %2.";

class DataExchange {
 public:
  DataExchange(Dialog& dialog, bool saveAndValidate) : dialog_(dialog), saving_(saveAndValidate) {}

  bool Saving() const { return saving_; }
  bool Failed() const { return failed_; }
  Dialog& GetDialog() const { return dialog_; }

  // An edit box holding an integer.
  void Int(int controlId, int& value);
  // Edit or static text.
  void Text(int controlId, std::string& value);
  // Check box: 0 or 1.
  void Check(int controlId, int& value);
  // Radio group starting at firstControlId: index of the checked button, -1 for none.
  void Radio(int firstControlId, int& index);
  // Drop-down list: selected index, -1 for none.
  void ListIndex(int controlId, int& index);
  // Checks the value exchanged last (saving only); out of range fails with the range message.
  void Range(int value, int minimum, int maximum);

  // Fails the exchange with a message of the caller's, focus on the last control.
  void Fail(const std::string& message);

 private:
  bool Skip() const { return failed_; }
  void Remember(int controlId) { lastControl_ = controlId; }

  Dialog& dialog_;
  bool saving_;
  bool failed_ = false;
  int lastControl_ = 0;
};

// "%1" and "%2" of a framework message replaced by the two values.
std::string FormatRangeMessage(int minimum, int maximum);

}  // namespace ui
