/*
 * Assembles a ui::DialogTemplate by appending one control template per call. Each typed method
 * fixes the control kind and base style and forwards to Add, which pushes the control onto
 * template_.controls and returns the builder so that calls can chain. Controls keep the order of
 * the calls, so that order is the dialog's control order. Template() hands out the finished
 * template by reference, and the shown callers return a copy of it.
 */
#include "dialogs/dialog_template_builder.h"

#include "resources/handheld/resource_ids.h"

namespace {
// The banner's place in dialog units as x, y, width, height: a strip 160 wide and 26 high at the
// top-left corner.
constexpr ui::DuRect kBannerRect{0, 0, 160, 26};
}

DialogTemplateBuilder::DialogTemplateBuilder(int dialogId, std::string_view caption, int widthDu, int heightDu) {
    template_.id = dialogId;
    template_.caption = std::string(caption);
    template_.widthDu = widthDu;
    template_.heightDu = heightDu;
}

DialogTemplateBuilder& DialogTemplateBuilder::Add(ui::ControlKind kind, int id, std::string_view text, ui::DuRect rect,
                                                  uint32_t style) {
    template_.controls.push_back(ui::MakeControlTemplate(kind, id, std::string(text), rect, style));
    return *this;
}

DialogTemplateBuilder& DialogTemplateBuilder::Banner() {
    // Add pushes the picture first, so back() is that control when its bitmap is set on the next
    // line; Add has no bitmap parameter.
    Add(ui::ControlKind::Picture, ui::kStaticId, "", kBannerRect, ui::kStyleVisible);
    template_.controls.back().bitmapId = kBitmapBanner;
    return *this;
}

DialogTemplateBuilder& DialogTemplateBuilder::Label(std::string_view text, ui::DuRect rect, uint32_t extraStyle) {
    // Every label shares ui::kStaticId, so the program cannot address one by id; Text is the
    // variant that takes a real id.
    return Add(ui::ControlKind::Static, ui::kStaticId, text, rect, ui::kStyleVisible | extraStyle);
}

DialogTemplateBuilder& DialogTemplateBuilder::Edit(int id, ui::DuRect rect, uint32_t extraStyle) {
    // Inputs (edit, lists, buttons, boxes) start from kDefaultControlStyle, while labels, texts,
    // the spin and the banner start from kStyleVisible alone; extraStyle is ORed on top of either.
    return Add(ui::ControlKind::Edit, id, "", rect, ui::kDefaultControlStyle | extraStyle);
}

DialogTemplateBuilder& DialogTemplateBuilder::Spin(int id, ui::DuRect rect) {
    // Takes no extraStyle, so every spin gets exactly kStyleVisible.
    return Add(ui::ControlKind::Spin, id, "", rect, ui::kStyleVisible);
}

DialogTemplateBuilder& DialogTemplateBuilder::DropDownList(int id, ui::DuRect rect) {
    return Add(ui::ControlKind::DropDownList, id, "", rect, ui::kDefaultControlStyle);
}

DialogTemplateBuilder& DialogTemplateBuilder::ListBox(int id, ui::DuRect rect) {
    return Add(ui::ControlKind::ListBox, id, "", rect, ui::kDefaultControlStyle);
}

DialogTemplateBuilder& DialogTemplateBuilder::PushButton(int id, std::string_view text, ui::DuRect rect,
                                                         uint32_t extraStyle) {
    return Add(ui::ControlKind::PushButton, id, text, rect, ui::kDefaultControlStyle | extraStyle);
}

DialogTemplateBuilder& DialogTemplateBuilder::CheckBox(int id, std::string_view text, ui::DuRect rect,
                                                       uint32_t extraStyle) {
    return Add(ui::ControlKind::CheckBox, id, text, rect, ui::kDefaultControlStyle | extraStyle);
}

DialogTemplateBuilder& DialogTemplateBuilder::RadioButton(int id, std::string_view text, ui::DuRect rect,
                                                          uint32_t extraStyle) {
    return Add(ui::ControlKind::RadioButton, id, text, rect, ui::kDefaultControlStyle | extraStyle);
}

DialogTemplateBuilder& DialogTemplateBuilder::Text(int id, std::string_view text, ui::DuRect rect,
                                                   uint32_t extraStyle) {
    return Add(ui::ControlKind::Static, id, text, rect, ui::kStyleVisible | extraStyle);
}
