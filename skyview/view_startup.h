#pragma once
#include <string>
#include <vector>

#include "engine/civil_date_time.h"
#include "platform/gfx/handle.h"
#include "platform/system/device_paths.h"
#include "platform/system/random.h"

struct SkyView;
struct Settings;

// Builds the view as the program starts it, with the settings already at their
// start-up values: saves the system colours, creates the surfaces against the
// window's device context, loads the star catalogue and the user objects, sets
// the time from the clock reading, recomputes all positions and plants the trees.
// From the catalogue on, the wait cursor shows when hourglassCursor is on, through
// the shell requests already set in `view.shell`.
// Returns the messages to show the user (empty when all went well).
std::vector<std::string> ConstructSkyView(SkyView& view, Settings& settings, gfx::Handle windowDc,
                                          const platform::MachineRoot& device, const CivilDateTime& clockReading,
                                          platform::Random& random);

// The initial update: the time base rebuilt from the civil fields, the centre
// taken from the settings' view-centre variables, the colour mode applied (palette
// rebuilt), positions recomputed and the picture marked stale.
void InitialUpdate(SkyView& view, Settings& settings);

// The view's destruction: releases the star block and the drawing resources
// and puts the system colours back.
void DestroySkyView(SkyView& view);
