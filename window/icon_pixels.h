// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>

namespace datewell {

// One square rendition of the window icon, decoded when the program is built, so that starting
// decodes no image: premultiplied 0xAARRGGBB pixels, row by row, size * size of them.
struct IconRendition {
    int size;
    const std::uint32_t* pixels;
};

// In the order of DATEWELL_ICON_SIZES; written by datewell_embed_icon from desktop/icons.
extern const std::span<const IconRendition> icon_renditions;

} // namespace datewell
