#pragma once
// The picture in the top right corner of the criteria window: a black and
// white cattle head of square blocks, drawn from a small block pattern of
// ours (emblem.pbm, one bit per block).

#include <QImage>

inline constexpr int kEmblemWidth = 1360;
inline constexpr int kEmblemHeight = 895;

// The emblem as a 1360 x 895 monochrome image, each block a square.
QImage emblem_image();
