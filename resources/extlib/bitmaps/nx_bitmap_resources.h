#pragma once
// The extension library's bitmap, embedded at build time as a BMP file image.

#include <cstdint>
#include <span>

// Strip of ten 80 by 80 pictures of the Sun, Moon and planets, one per body in body order
// from the top; 8 bits per pixel with a colour table.
constexpr int kNxBitmapBodyPictures = 779;

// The BMP file of the bitmap resource, or an empty span for an unknown number. Named apart
// from the handheld program's look-up because both live in one process.
std::span<const uint8_t> NxBitmapResource(int resourceId);
