/*
 * Moves the settings record between document bytes and the live settings; both directions need
 * SetCivil first, or reading fails and writing returns nothing.
 */
#include "shell/noctaris_doc.h"

#include "settings/document_file.h"
#include "settings/settings.h"

bool CNoctarisProDoc::ReadFrom(const std::string& bytes) {
    return civil_ != nullptr && ApplyDocument(bytes, settings_, *civil_).ok();
}

std::string CNoctarisProDoc::WriteTo() const {
    if (civil_ == nullptr) return {};
    PackSettings(settings_, *civil_);
    return std::string(settings_.record.bytes.begin(), settings_.record.bytes.end());
}
