#pragma once
// The toolkit's demonstration: one dialog with every standard control, then a
// message box. Used to compare the real window with the headless screen.
#include "platform/ui/dialog.h"

namespace ui::demo {

DialogTemplate DemoTemplate();

class DemoDialog : public Dialog {
 public:
  DemoDialog() : Dialog(DemoTemplate()) {}
  int count = 5;
  int unit = 1;
  int labels = 1;
  int mode = 0;
  std::string name = "Orion";
  int answer = 0;  // what the confirmation box returned

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(DataExchange& dx) override;
  // Asks before accepting: Yes accepts, No leaves without saving, Cancel stays.
  void OnOK() override;
};

// Runs the dialog; returns the confirmation box's answer (0 when none was asked).
int RunDemo();

}  // namespace ui::demo
