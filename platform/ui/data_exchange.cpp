/*
 * Each exchange call first returns when an earlier call of the same exchange failed, then records
 * its control as the one to focus on failure, and returns quietly when the dialog has no such
 * control. Otherwise it copies the member into the control when loading, or the control's state
 * into the member when saving. Fail shows at most one message box per exchange and puts the focus
 * back on the recorded control.
 */
#include "platform/ui/data_exchange.h"

#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/drop_down_list.h"
#include "platform/ui/edit.h"
#include "platform/ui/int_text.h"
#include "platform/ui/message_box.h"

namespace ui {

// Replaces the first "%1" and the first "%2" of the range message; for (1, 1000) it yields "Please
// enter a whole number between 1 and 1000.", and a missing marker leaves the text unchanged.
std::string FormatRangeMessage(int minimum, int maximum) {
  std::string text = kIntegerRangeMessage;
  auto put = [&text](const std::string& marker, int value) {
    size_t at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), std::to_string(value));
  };
  put("%1", minimum);
  put("%2", maximum);
  return text;
}

void DataExchange::Fail(const std::string& message) {
  if (failed_) return;
  failed_ = true;
  MessageBox(&dialog_, message, "", kMbOk | kMbIconExclamation);
  if (Window* control = dialog_.Item(lastControl_)) {
    control->SetFocus();
    if (auto* edit = dynamic_cast<Edit*>(control)) edit->SelectAll();
  }
}

void DataExchange::Int(int controlId, int& value) {
  if (Skip()) return;
  Remember(controlId);
  Window* control = dialog_.Item(controlId);
  if (!control) return;
  if (!saving_) {
    control->SetText(std::to_string(value));
    return;
  }
  // When saving, text that does not parse leaves value as it was and fails the exchange.
  if (auto parsed = ParseInt(control->Text())) {
    value = *parsed;
  } else {
    Fail(kNotAnIntegerMessage);
  }
}

void DataExchange::Text(int controlId, std::string& value) {
  if (Skip()) return;
  Remember(controlId);
  Window* control = dialog_.Item(controlId);
  if (!control) return;
  if (saving_) value = control->Text();
  else control->SetText(value);
}

void DataExchange::Check(int controlId, int& value) {
  if (Skip()) return;
  Remember(controlId);
  auto* button = dialog_.ItemAs<Button>(controlId);
  if (!button) return;
  if (saving_) value = button->IsChecked() ? 1 : 0;
  else button->SetChecked(value != 0);
}

void DataExchange::Radio(int firstControlId, int& index) {
  if (Skip()) return;
  Remember(firstControlId);
  Window* first = dialog_.Item(firstControlId);
  if (!first) return;
  std::vector<Button*> group = RadioGroupOf(*first);
  // Saving keeps the last checked button of the group, or -1 when none is checked; loading checks
  // only the button at index, so an index outside the group unchecks every button.
  if (saving_) {
    index = -1;
    for (size_t i = 0; i < group.size(); ++i) {
      if (group[i]->IsChecked()) index = static_cast<int>(i);
    }
    return;
  }
  for (size_t i = 0; i < group.size(); ++i) group[i]->SetChecked(static_cast<int>(i) == index);
}

void DataExchange::ListIndex(int controlId, int& index) {
  if (Skip()) return;
  Remember(controlId);
  auto* list = dialog_.ItemAs<DropDownList>(controlId);
  if (!list) return;
  if (saving_) index = list->Selection();
  else list->SetSelection(index);
}

// Range remembers no control of its own, so it must directly follow the exchange call whose
// control should take the focus when the check fails; loading never checks.
void DataExchange::Range(int value, int minimum, int maximum) {
  if (Skip() || !saving_) return;
  if (value < minimum || value > maximum) Fail(FormatRangeMessage(minimum, maximum));
}

}  // namespace ui
