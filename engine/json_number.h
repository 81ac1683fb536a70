#pragma once
#include <string>

// Appends a JSON number with fifteen significant digits, exactly as printf's "%.15g"
// writes it (a Julian date keeps its fraction of a second); null for a non-finite value.
void AppendJsonNumber(std::string& out, double value);
