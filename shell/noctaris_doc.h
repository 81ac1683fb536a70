#pragma once
#include <string>

#include "engine/civil_date_time.h"
#include "platform/ui/document.h"

struct Settings;

// The document: exactly the 96-byte settings record, written from the live settings and
// the view's civil date and time, and read back into them.
class CNoctarisProDoc : public ui::Document {
public:
    explicit CNoctarisProDoc(Settings& settings) : settings_(settings) {}
    // The civil date and time the record carries: the sky view's.
    void SetCivil(CivilDateTime* civil) { civil_ = civil; }

    bool ReadFrom(const std::string& bytes) override;
    std::string WriteTo() const override;

private:
    Settings& settings_;
    CivilDateTime* civil_ = nullptr;
};
