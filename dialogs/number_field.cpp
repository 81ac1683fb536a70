/*
 * Builds and exchanges the integer edit boxes with spin arrows that NumberField describes, using
 * the dialog template builder and data exchange.
 */
#include "dialogs/number_field.h"

#include <string>

#include "platform/ui/spin.h"

namespace {
constexpr int kSpinWidthDu = 9;
}

void AddNumberField(DialogTemplateBuilder& builder, const NumberField& field, ui::DuRect editRect,
                    uint32_t editStyle) {
    builder.Edit(field.editId, editRect, editStyle);
    // The arrows start at the edit box's right edge, are 9 units wide, and share its top and
    // height.
    builder.Spin(field.spinId, {editRect.x + editRect.cx, editRect.y, kSpinWidthDu, editRect.cy});
}

void SetSpinRanges(ui::Dialog& dialog, std::span<const NumberField> fields) {
    for (const NumberField& field : fields)
        if (auto* spin = dialog.ItemAs<ui::Spin>(field.spinId)) spin->SetRange(field.minimum, field.maximum);
}

void ExchangeNumber(ui::DataExchange& dx, const NumberField& field, int& value) {
    dx.Int(field.editId, value);
    dx.Range(value, field.minimum, field.maximum);
}

void ExchangeSignedWhole(ui::DataExchange& dx, const NumberField& field, int& value, bool& negative) {
    if (!dx.Saving()) {
        // On load the text is written directly, so a zero with negative set shows as "-0", which a
        // plain integer exchange would lose.
        std::string text = (negative && value == 0 ? "-" : "") + std::to_string(value);
        dx.Text(field.editId, text);
        return;
    }
    ExchangeNumber(dx, field, value);
    // When the range check failed, negative keeps its previous value.
    if (dx.Failed()) return;
    const std::string text = dx.GetDialog().ItemText(field.editId);
    // The sign is taken from the text because "-0" reads back as 0. A minus anywhere in the text
    // counts.
    negative = text.find('-') != std::string::npos;
}
