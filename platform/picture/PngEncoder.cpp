#include "platform/picture/PngEncoder.h"

#include <algorithm>
#include <array>
#include <span>

namespace platform::picture {

namespace {

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0) {
  crc = ~crc;
  for (const std::uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
  }
  return ~crc;
}

void PutChunk(std::vector<std::uint8_t>& png, const char (&type)[5],
              const std::vector<std::uint8_t>& data) {
  PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  PutBigEndian(png, Crc32(std::span(png).subspan(typeAt)));
}

// Packs bits as deflate reads them: values least significant bit first, Huffman codes most
// significant bit first.
class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void PutValue(std::uint32_t value, int count) {
    for (int bit = 0; bit < count; ++bit) {
      PutBit((value >> bit) & 1u);
    }
  }
  void PutCode(std::uint32_t code, int length) {
    for (int bit = length - 1; bit >= 0; --bit) {
      PutBit((code >> bit) & 1u);
    }
  }
  void Flush() {
    if (used_ != 0) {
      out_.push_back(byte_);
      byte_ = 0;
      used_ = 0;
    }
  }

 private:
  void PutBit(std::uint32_t bit) {
    byte_ = static_cast<std::uint8_t>(byte_ | (bit << used_));
    if (++used_ == 8) {
      Flush();
    }
  }

  std::vector<std::uint8_t>& out_;
  std::uint8_t byte_ = 0;
  int used_ = 0;
};

// A literal byte, a run's length symbol or the end of the block, in deflate's fixed codes.
void PutSymbol(BitWriter& bits, std::uint32_t symbol) {
  if (symbol < 144) {
    bits.PutCode(0x30 + symbol, 8);
  } else if (symbol < 256) {
    bits.PutCode(0x190 + symbol - 144, 9);
  } else if (symbol < 280) {
    bits.PutCode(symbol - 256, 7);
  } else {
    bits.PutCode(0xC0 + symbol - 280, 8);
  }
}

constexpr std::size_t kLongestRun = 258;
constexpr std::size_t kPixelBytes = 3;
constexpr std::array<std::uint16_t, 29> kLengthBase = {
    3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtraBits = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1,
                                                           1, 1, 2, 2, 2, 2, 3, 3, 3, 3,
                                                           4, 4, 4, 4, 5, 5, 5, 5, 0};

// `length` (3..258) bytes copied from one pixel (three bytes) back: a length symbol and its
// extra bits, then distance code 2.
void PutRun(BitWriter& bits, std::size_t length) {
  std::size_t code = kLengthBase.size() - 1;
  while (kLengthBase[code] > length) {
    --code;
  }
  PutSymbol(bits, static_cast<std::uint32_t>(257 + code));
  bits.PutValue(static_cast<std::uint32_t>(length - kLengthBase[code]), kLengthExtraBits[code]);
  bits.PutCode(2, 5);  // distance code 2: three bytes back
}

// A zlib stream of one deflate block in the fixed codes, in which runs of a repeated pixel are
// copies of the pixel before. The game's pictures are mostly such runs; the encoding needs
// nothing to link and every build writes the same bytes.
std::vector<std::uint8_t> ZlibRuns(const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> out = {0x78, 0x01};
  BitWriter bits(out);
  bits.PutValue(1, 1);  // the last block
  bits.PutValue(1, 2);  // in the fixed codes
  std::size_t at = 0;
  while (at < data.size()) {
    std::size_t run = 0;
    while (at >= kPixelBytes && run < kLongestRun && at + run < data.size() &&
           data[at + run] == data[at + run - kPixelBytes]) {
      ++run;
    }
    if (run >= 3) {
      PutRun(bits, run);
      at += run;
    } else {
      PutSymbol(bits, data[at]);
      ++at;
    }
  }
  PutSymbol(bits, 256);  // end of block
  bits.Flush();
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBigEndian(out, (b << 16) | a);
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const RgbPicture& picture) {
  const auto rowBytes = static_cast<std::size_t>(picture.Width) * 3;
  std::vector<std::uint8_t> rows;
  rows.reserve((rowBytes + 1) * static_cast<std::size_t>(picture.Height));
  for (int y = 0; y < picture.Height; ++y) {
    rows.push_back(0);  // filter: none
    const auto row = picture.Pixels.begin() + static_cast<std::ptrdiff_t>(y * rowBytes);
    rows.insert(rows.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
  }
  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(picture.Width));
  PutBigEndian(header, static_cast<std::uint32_t>(picture.Height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", ZlibRuns(rows));
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace platform::picture
