// The 320x200 picture enlarged on the processor, for windows whose renderer has no graphics
// processor behind it: one pass that gives the very pixels of the renderer's two, a whole-factor
// enlargement by nearest sampling to the smallest multiple at least as large as the rectangle,
// then that enlargement stretched to the rectangle by linear sampling with weights in 256ths.
// Sharp pixels with even rows; at whole scales only the rows where two picture rows meet blend.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::host {

inline constexpr int kPictureWidth = 320;
inline constexpr int kPictureHeight = 200;

class SharpScaler {
 public:
  // Works out the sampling for a rectangle of the given size (each at least 1); only when the
  // size is new, so a window that keeps its size costs nothing here.
  void Fit(int width, int height);
  int Width() const { return static_cast<int>(columns_.size()); }
  int Height() const { return static_cast<int>(rows_.size()); }

  // Writes the enlarged picture (pixels 0xAARRGGBB, the picture's 320x200 row by row) into `out`,
  // Height() rows of Width() pixels, `pitch` pixels apart.
  void Scale(std::span<const std::uint32_t, kPictureWidth * kPictureHeight> picture,
             std::uint32_t* out, int pitch);

 private:
  // Where one pixel of the rectangle samples the picture along one axis: the picture's column or
  // row under the sample and the one after it, and the second one's weight in 256ths.
  struct Tap {
    std::uint16_t Near = 0;
    std::uint16_t Far = 0;
    std::uint8_t Weight = 0;
    bool operator==(const Tap&) const = default;
  };
  static std::vector<Tap> Taps(int pictureSize, int size);
  // The picture's row stretched to Width() along the columns' taps, kept in one of the two
  // lines so that the next row of the rectangle usually finds both of its rows done.
  const std::uint32_t* Line(std::span<const std::uint32_t, kPictureWidth * kPictureHeight> picture,
                            int row, int keep);

  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  std::array<std::vector<std::uint32_t>, 2> lines_;
  std::array<int, 2> lineRows_{-1, -1};
};

}  // namespace platform::host
