#pragma once
#include <cstdint>

namespace gfx {

// Every drawing object is addressed by a 32-bit handle, because device contexts
// cross the extension library's interface as plain ints. 0 is never a valid handle.
// A handle carries its object kind and a reuse counter, so a handle of the wrong
// kind, or one whose object was deleted, is refused instead of reaching another object.
// The tables belong to the drawing thread: objects are not to be used from two threads.
using Handle = int32_t;
inline constexpr Handle kNoHandle = 0;

enum class ObjectKind { None = 0, Pen = 1, Brush = 2, Font = 3, Bitmap = 4, Dc = 5 };

// None for 0, deleted or made-up handles.
ObjectKind GetObjectKind(Handle h);

// Frees a pen, brush, font or bitmap. A device context that still has the object
// selected keeps drawing with it until something else is selected. Stock objects,
// device contexts (use DeleteDc) and invalid handles are refused (false).
bool DeleteObject(Handle h);

enum class Stock { BlackPen, WhitePen, NullPen, WhiteBrush, BlackBrush, NullBrush, DefaultFont };

// Shared objects that always exist and cannot be deleted.
Handle StockObject(Stock which);

}  // namespace gfx
