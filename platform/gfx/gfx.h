#pragma once
// The drawing layer in one include.
#include "platform/gfx/bitmap.h"
#include "platform/gfx/colour.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/handle.h"
#include "platform/gfx/pen_brush.h"
#include "platform/gfx/png_io.h"
#include "platform/gfx/shapes.h"
#include "platform/gfx/surface.h"
#include "platform/gfx/font.h"
#include "platform/gfx/text.h"
