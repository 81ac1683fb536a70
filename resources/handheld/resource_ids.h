#pragma once
// Resource numbers of the handheld program.

// Bitmaps
constexpr int kBitmapCommandBar = 128;     // command bar button images, 16 by 16 cells
constexpr int kBitmapWorldMap = 143;       // location dialog map, 164 by 116
constexpr int kBitmapOrreryEarth = 144;    // the Earth in the orrery, 7 by 7
constexpr int kBitmapTreeMask = 152;       // tree AND mask, 14 by 28
constexpr int kBitmapTreeColour = 155;     // tree image, colour display mode
constexpr int kBitmapTwilight = 159;       // sky gradient, 5 columns by 320 rows
constexpr int kBitmapBanner = 183;         // dialog title banner, 240 by 41
constexpr int kBitmapMoon = 202;           // full Moon, 80 by 80
constexpr int kBitmapSun = 210;            // 19 by 19
constexpr int kBitmapMars = 212;           // 7 by 7
constexpr int kBitmapMercury = 213;        // 5 by 5
constexpr int kBitmapVenus = 214;          // 9 by 9
constexpr int kBitmapJupiter = 215;        // 11 by 10
constexpr int kBitmapSaturn = 216;         // 10 by 10
constexpr int kBitmapUranus = 217;         // 9 by 9
constexpr int kBitmapNeptune = 218;        // 7 by 7
constexpr int kBitmapPluto = 219;          // 5 by 5
constexpr int kBitmapTreePlain = 220;      // tree image, standard and red modes
