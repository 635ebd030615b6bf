// The JSON and PNG readers behind Dumps.h.
#include "tests/game/Dumps.h"

#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace gametest {

namespace {

// Files every value of `json` under its pointer and every array's length.
void Flatten(const nlohmann::json& json, const std::string& pointer,
             std::map<std::string, Dump::Value>& values,
             std::map<std::string, std::size_t>& arrays) {
  if (json.is_object()) {
    for (const auto& [key, member] : json.items()) {
      // Pointers grow by one part per level: {"cars":[{"Rank":101}]} files 101 under
      // "/cars/0/Rank" and length 1 under "/cars".
      Flatten(member, pointer + "/" + key, values, arrays);
    }
  } else if (json.is_array()) {
    // An empty array is filed too, with length 0, so Count can tell it from a missing one.
    arrays[pointer] = json.size();
    for (std::size_t i = 0; i < json.size(); ++i) {
      Flatten(json[i], pointer + "/" + std::to_string(i), values, arrays);
    }
  } else if (json.is_string()) {
    values[pointer] = json.get<std::string>();
  } else if (json.is_boolean()) {
    values[pointer] = json.get<bool>();
  } else if (json.is_number_integer()) {
    // Fractions and nulls match no branch and are not filed, so asking for one fails like a
    // missing value.
    values[pointer] = json.get<std::int64_t>();
  }
}

}  // namespace

Dump::Dump(const std::string& path) : path_(path) {
  std::ifstream in(path);
  if (!in) {
    ADD_FAILURE() << path << ": no dump written";
    // The failure does not throw, so the object still exists with empty maps, and each later
    // lookup adds its own failure.
    return;
  }
  // The false turns off parse exceptions; bad input comes back as a discarded value instead.
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded()) {
    ADD_FAILURE() << path << ": not JSON";
    return;
  }
  Flatten(json, "", values_, arrays_);
}

// T must be one of the alternatives of Value. The definition can stay in this source file because
// only the three readers below use it.
template <typename T>
T Dump::Get(const std::string& pointer, const char* type) const {
  const auto found = values_.find(pointer);
  // Checking the type first keeps std::get from throwing when the value is of another kind.
  if (found == values_.end() || !std::holds_alternative<T>(found->second)) {
    ADD_FAILURE() << path_ << ": no " << type << " at " << pointer;
    return T{};
  }
  return std::get<T>(found->second);
}

std::string Dump::Text(const std::string& pointer) const {
  return Get<std::string>(pointer, "text");
}

std::int64_t Dump::Number(const std::string& pointer) const {
  return Get<std::int64_t>(pointer, "integer");
}

bool Dump::Flag(const std::string& pointer) const {
  return Get<bool>(pointer, "true or false");
}

std::size_t Dump::Count(const std::string& pointer) const {
  const auto found = arrays_.find(pointer);
  if (found == arrays_.end()) {
    ADD_FAILURE() << path_ << ": no array at " << pointer;
    return 0;
  }
  return found->second;
}

Shot ReadShot(const std::string& path) {
  Shot shot;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    return shot;
  }
  // Setting the format between the two libpng calls makes the second convert to three bytes a
  // pixel, the layout Shot::Black indexes. The buffer size below depends on it: 320 x 200 pixels
  // need 192000 bytes.
  image.format = PNG_FORMAT_RGB;
  shot.Width = static_cast<int>(image.width);
  shot.Height = static_cast<int>(image.height);
  shot.Rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, shot.Rgb.data(), 0, nullptr)) {
    // Drops the size and the partly filled buffer, so a failed read looks the same as a missing
    // file.
    shot = Shot{};
  }
  return shot;
}

}  // namespace gametest
