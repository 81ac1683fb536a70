#pragma once
// Controls that offer a numbered choice (drop-down lists, property sheet tabs), so
// that a script can choose an entry as a user would.

namespace ui {

class Choosable {
 public:
  virtual ~Choosable() = default;
  virtual int ChoiceCount() const = 0;
  // Makes the choice with the notifications a user's choice sends.
  virtual void ChooseAsUser(int index) = 0;
};

}  // namespace ui
