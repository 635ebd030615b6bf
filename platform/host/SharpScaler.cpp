// The processor's enlargement of the picture, pixel for pixel the renderer's two passes.
#include "platform/host/SharpScaler.h"

#include <algorithm>
#include <cstring>

namespace platform::host {

namespace {

// One channel of `near` moved `weight` 256ths of the way to `far`, rounded as renderers round.
std::uint32_t Blend(std::uint32_t nearPixel, std::uint32_t farPixel, int weight) {
  std::uint32_t blended = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int nearChannel = static_cast<int>((nearPixel >> shift) & 0xFFu);
    const int farChannel = static_cast<int>((farPixel >> shift) & 0xFFu);
    const int channel = nearChannel + (((farChannel - nearChannel) * weight + 128) >> 8);
    blended |= static_cast<std::uint32_t>(channel) << shift;
  }
  return blended;
}

}  // namespace

std::vector<SharpScaler::Tap> SharpScaler::Taps(int pictureSize, int size) {
  // The whole-factor enlargement: the smallest multiple of the picture at least `size` long.
  const int factor = std::max(1, (size + pictureSize - 1) / pictureSize);
  const std::int64_t enlarged = std::int64_t{pictureSize} * factor;
  std::vector<Tap> taps(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) {
    // The centre of pixel i in the enlargement's texels, less half a texel, in 256ths, rounded
    // to nearest: ((i + 1/2) * enlarged / size - 1/2) * 256. Never negative, as enlarged >= size.
    const std::int64_t position =
        ((2 * i + 1) * enlarged * 256 + size) / (2 * std::int64_t{size}) - 128;
    const std::int64_t texel = position >> 8;
    Tap& tap = taps[static_cast<std::size_t>(i)];
    tap.Near = static_cast<std::uint16_t>(std::min(texel, enlarged - 1) / factor);
    tap.Far = static_cast<std::uint16_t>(std::min(texel + 1, enlarged - 1) / factor);
    tap.Weight = tap.Near == tap.Far ? 0 : static_cast<std::uint8_t>(position & 0xFF);
  }
  return taps;
}

void SharpScaler::Fit(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == Width() && height == Height()) {
    return;
  }
  columns_ = Taps(kPictureWidth, width);
  rows_ = Taps(kPictureHeight, height);
  for (std::vector<std::uint32_t>& line : lines_) {
    line.assign(static_cast<std::size_t>(width), 0);
  }
}

const std::uint32_t* SharpScaler::Line(
    std::span<const std::uint32_t, kPictureWidth * kPictureHeight> picture, int row, int keep) {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lineRows_[i] == row) {
      return lines_[i].data();
    }
  }
  const std::size_t slot = lineRows_[0] == keep ? 1 : 0;
  lineRows_[slot] = row;
  std::uint32_t* line = lines_[slot].data();
  const std::uint32_t* source = picture.data() + std::size_t{kPictureWidth} * row;
  for (std::size_t x = 0; x < columns_.size(); ++x) {
    const Tap& tap = columns_[x];
    line[x] =
        tap.Weight == 0 ? source[tap.Near] : Blend(source[tap.Near], source[tap.Far], tap.Weight);
  }
  return line;
}

void SharpScaler::Scale(std::span<const std::uint32_t, kPictureWidth * kPictureHeight> picture,
                        std::uint32_t* out, int pitch) {
  lineRows_ = {-1, -1};
  const std::size_t width = columns_.size();
  for (std::size_t y = 0; y < rows_.size(); ++y) {
    std::uint32_t* target = out + static_cast<std::ptrdiff_t>(y) * pitch;
    const Tap& tap = rows_[y];
    if (y > 0 && tap == rows_[y - 1]) {
      std::memcpy(target, target - pitch, width * sizeof(std::uint32_t));
      continue;
    }
    const std::uint32_t* nearLine = Line(picture, tap.Near, -1);
    if (tap.Weight == 0) {
      std::memcpy(target, nearLine, width * sizeof(std::uint32_t));
      continue;
    }
    const std::uint32_t* farLine = Line(picture, tap.Far, tap.Near);
    // A row where two picture rows meet: each byte of the pixels blended alike.
    const auto* nearBytes = reinterpret_cast<const std::uint8_t*>(nearLine);
    const auto* farBytes = reinterpret_cast<const std::uint8_t*>(farLine);
    auto* targetBytes = reinterpret_cast<std::uint8_t*>(target);
    const int weight = tap.Weight;
    for (std::size_t i = 0; i < width * sizeof(std::uint32_t); ++i) {
      const int nearByte = nearBytes[i];
      targetBytes[i] =
          static_cast<std::uint8_t>(nearByte + (((farBytes[i] - nearByte) * weight + 128) >> 8));
    }
  }
}

}  // namespace platform::host
