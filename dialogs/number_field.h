#pragma once
#include <span>

#include "dialogs/dialog_template_builder.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"

// An edit box holding an integer with its spin arrows. The range is checked when
// the dialog is accepted; the arrows stop at the same range, a typed value does not.
struct NumberField {
    int editId = 0;
    int spinId = 0;
    int minimum = 0;
    int maximum = 0;
};

// The edit box at `editRect` with its arrows just right of it.
void AddNumberField(DialogTemplateBuilder& builder, const NumberField& field, ui::DuRect editRect,
                    uint32_t editStyle = ui::kEditNumber);

void SetSpinRanges(ui::Dialog& dialog, std::span<const NumberField> fields);

// Loads the value, or reads it back and checks the range.
void ExchangeNumber(ui::DataExchange& dx, const NumberField& field, int& value);

// The whole part of an angle whose sign may sit on a zero ("-0" for -0 degrees 30
// minutes): shown as "-0" when `negative` with a zero, read back with the sign typed.
void ExchangeSignedWhole(ui::DataExchange& dx, const NumberField& field, int& value, bool& negative);
