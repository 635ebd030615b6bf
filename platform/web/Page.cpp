// The calls into the page, each a few lines of JavaScript handing on to Page.js.
#include "platform/web/Page.h"

#include <emscripten.h>

#include <sstream>
#include <utility>

namespace platform::web {

namespace {

// Room for a key's name with its closing zero; stringToUTF8 cuts a longer name to 63 bytes. The
// longest names in the key table have 14.
constexpr int kCodeBytes = 64;

// clang-format off
EM_JS(int, ringroad_take_event, (int* values, char* code, int codeBytes), {
  const event = ringroadPage.takeEvent();
  if (event === null) {
    // Nothing is written to either buffer in this case, so 0 is reserved for "no event" and no
    // real kind may use it.
    return 0;
  }
  for (let i = 0; i < 6; ++i) {
    // HEAP32 counts in 32-bit words, hence the shift: byte address 4096 is index 1024. The page's
    // array holds the kind first, then six numbers, then the name.
    HEAP32[(values >> 2) + i] = event[i + 1];
  }
  stringToUTF8(event[7], code, codeBytes);
  return event[0];
});

// Suspends the C++ caller until the page's promise settles, which lets the browser run meanwhile;
// this needs a build with Emscripten's async support.
EM_ASYNC_JS(void, ringroad_wait_for_input, (int ms), {
  await ringroadPage.waitForInput(ms);
});

// subarray gives a view of the program's memory, not a copy, so its bytes change when the caller's
// buffer is next written.
EM_JS(void, ringroad_put_picture, (const std::uint8_t* rgba, int bytes), {
  ringroadPage.putPicture(HEAPU8.subarray(rgba, rgba + bytes));
});

EM_JS(void, ringroad_screen_size, (int* size), {
  const area = ringroadPage.screenSize();
  HEAP32[size >> 2] = area[0];
  HEAP32[(size >> 2) + 1] = area[1];
});

EM_JS(void, ringroad_place_canvas, (int x, int y, int width, int height), {
  ringroadPage.placeCanvas(x, y, width, height);
});

EM_JS(void, ringroad_set_tone, (int on, double frequency, int divisor), {
  ringroadPage.setTone(on !== 0, frequency, divisor);
});

EM_JS(void, ringroad_set_paused, (int paused), {
  ringroadPage.setPaused(paused !== 0);
});

EM_JS(void, ringroad_set_pad_notice, (const char* text), {
  ringroadPage.setPadNotice(UTF8ToString(text));
});

EM_JS(int, ringroad_read_pad, (int* values), {
  const pad = ringroadPage.readPad();
  for (let i = 0; i < 4; ++i) {
    HEAP32[(values >> 2) + i] = pad[i + 1];
  }
  return pad[0];
});

EM_JS(void, ringroad_show_notice, (const char* text), {
  ringroadPage.showNotice(UTF8ToString(text));
});

EM_JS(void, ringroad_end_page, (int exitCode), {
  ringroadPage.ended(exitCode);
});

EM_JS(void, ringroad_deliver_dump, (const char* text), {
  ringroadPage.deliverDump(UTF8ToString(text));
});

// Returns the value's full length in UTF-8 bytes even when `out` was too small for it, so the
// caller can tell that it was cut and ask again.
EM_JS(int, ringroad_url_parameter, (const char* name, char* out, int outBytes), {
  const value = new URLSearchParams(location.search).get(UTF8ToString(name));
  if (value === null) {
    // Keeps a missing parameter apart from one that is present but empty, whose length is 0.
    return -1;
  }
  stringToUTF8(value, out, outBytes);
  return lengthBytesUTF8(value);
});

// The storage's calls: 1 done, 0 refused with the reason in `error`. A value read is its length
// in UTF-8 bytes, written into `value` when it fits with its end; -1 when there is none.
EM_JS(int, ringroad_read_stored, (const char* key, char* value, int valueBytes, char* error,
                                  int errorBytes), {
  try {
    const text = localStorage.getItem(UTF8ToString(key));
    if (text === null) {
      return -1;
    }
    stringToUTF8(text, value, valueBytes);
    return lengthBytesUTF8(text);
  } catch (thrown) {
    stringToUTF8(String(thrown), error, errorBytes);
    return -2;
  }
});

EM_JS(int, ringroad_store, (const char* key, const char* value, char* error, int errorBytes), {
  try {
    if (value === 0) {
      localStorage.removeItem(UTF8ToString(key));
    } else {
      localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    }
    return 1;
  } catch (thrown) {
    stringToUTF8(String(thrown), error, errorBytes);
    return 0;
  }
});

EM_JS(void, ringroad_say_about_records, (const char* text), {
  ringroadPage.sayAboutRecords(UTF8ToString(text));
});

EM_JS(void, ringroad_offer_recordings, (const char* list), {
  ringroadPage.offerRecordings(JSON.parse(UTF8ToString(list)));
});

EM_ASYNC_JS(int, ringroad_fetch_to_file, (const char* url, const char* path, char* error,
                                          int errorBytes), {
  const from = UTF8ToString(url);
  const to = UTF8ToString(path);
  let problem;
  try {
    const response = await fetch(from);
    // fetch rejects only when no response arrives; an error status such as 404 still resolves and
    // has to be caught here.
    if (response.ok) {
      // The body is read completely before the file is written, so a broken download leaves no
      // partial file. A failed write throws and is reported like a failed fetch.
      FS.writeFile(to, new Uint8Array(await response.arrayBuffer()));
      return 1;
    }
    problem = response.status + ' ' + response.statusText;
  } catch (thrown) {
    problem = String(thrown);
  }
  stringToUTF8(problem, error, errorBytes);
  return 0;
});
// clang-format on

// Makes a call into the page that answers 1 when done, or 0 with its reason written into the
// buffer it is given; true when done, else false with the reason in `error`.
template <typename Call>
bool Answered(std::string& error, const Call& call) {
  std::array<char, 256> problem{};
  if (call(problem.data(), static_cast<int>(problem.size())) != 0) {
    return true;
  }
  error = problem.data();
  return false;
}

}  // namespace

std::optional<PageEvent> TakePageEvent() {
  PageEvent event;
  std::array<char, kCodeBytes> code{};
  const int kind = ringroad_take_event(event.Values.data(), code.data(), kCodeBytes);
  if (kind == 0) {
    return std::nullopt;
  }
  // The page's numbers must match PageEventKind's values, since the cast checks nothing.
  event.Kind = static_cast<PageEventKind>(kind);
  event.Code = code.data();
  return event;
}

void WaitForInput(int ms) {
  // Zero and negative waits become 1 ms.
  ringroad_wait_for_input(ms < 1 ? 1 : ms);
}

std::int64_t RealNow() {
  // Emscripten's clock gives milliseconds with a fraction; the result is in nanoseconds, so 12.5
  // becomes 12,500,000.
  return static_cast<std::int64_t>(emscripten_get_now() * 1e6);
}

void PutPicture(const std::array<std::uint8_t, kRgbaBytes>& rgba) {
  ringroad_put_picture(rgba.data(), static_cast<int>(rgba.size()));
}

std::array<int, 2> ScreenSize() {
  std::array<int, 2> size{};
  ringroad_screen_size(size.data());
  return size;
}

void PlaceCanvas(const host::PictureRect& rect) {
  ringroad_place_canvas(rect.X, rect.Y, rect.Width, rect.Height);
}

void SetTone(bool on, double frequency, std::uint16_t divisor) {
  ringroad_set_tone(on ? 1 : 0, frequency, divisor);
}

void SetPausedTitle(bool paused) {
  ringroad_set_paused(paused ? 1 : 0);
}

void SetPadNotice(const std::string& text) {
  ringroad_set_pad_notice(text.c_str());
}

std::optional<StickState> ReadPad() {
  std::array<int, 4> values{};
  if (ringroad_read_pad(values.data()) == 0) {
    return std::nullopt;
  }
  return StickState{values[0], values[1], values[2] != 0, values[3] != 0};
}

void ShowNotice(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) {
    // Every row gets a line end, the last one included.
    text += row;
    text += '\n';
  }
  ringroad_show_notice(text.c_str());
}

void EndPage(int exitCode) {
  ringroad_end_page(exitCode);
}

void AnswerDumpRequest(const PageEvent& request, const MachineInputs& machine, std::int64_t ms) {
  std::ostringstream dump;
  if (request.Values[0] != 0) {
    dump << "{\"state\": ";
    machine.DumpState(dump, ms);
    dump << ", \"road\": ";
    machine.DumpRoadAhead(dump);
    dump << "}";
  } else {
    machine.DumpState(dump, ms);
  }
  ringroad_deliver_dump(dump.str().c_str());
}

bool ReadStored(const std::string& key, std::optional<std::string>& value, std::string& error) {
  std::array<char, 256> problem{};
  std::string text;
  int length = 0;
  // Asked again once the buffer is long enough: the value may have grown in between.
  while ((length = ringroad_read_stored(key.c_str(), text.data(), static_cast<int>(text.size()),
                                        problem.data(), static_cast<int>(problem.size()))) >=
         static_cast<int>(text.size())) {
    text.assign(static_cast<std::size_t>(length) + 1, '\0');
  }
  if (length == -2) {
    error = problem.data();
    return false;
  }
  value.reset();
  if (length >= 0) {
    text.resize(static_cast<std::size_t>(length));
    value = std::move(text);
  }
  return true;
}

bool Store(const std::string& key, const std::string& value, std::string& error) {
  return Answered(error, [&](char* problem, int bytes) {
    return ringroad_store(key.c_str(), value.c_str(), problem, bytes);
  });
}

bool RemoveStored(const std::string& key, std::string& error) {
  return Answered(error, [&](char* problem, int bytes) {
    return ringroad_store(key.c_str(), nullptr, problem, bytes);
  });
}

void SayAboutRecords(const std::string& line) {
  ringroad_say_about_records(line.c_str());
}

void OfferRecordings(const std::string& list) {
  ringroad_offer_recordings(list.c_str());
}

std::string UrlParameter(const std::string& name, bool* present) {
  std::string value(256, '\0');
  int length = ringroad_url_parameter(name.c_str(), value.data(), static_cast<int>(value.size()));
  // A length of 255 still fits beside the closing zero, 256 does not. A value of 300 bytes gets a
  // buffer of 301 and a second call.
  if (length >= static_cast<int>(value.size())) {
    value.assign(static_cast<std::size_t>(length) + 1, '\0');
    length = ringroad_url_parameter(name.c_str(), value.data(), length + 1);
  }
  if (present != nullptr) {
    *present = length >= 0;
  }
  // Cuts off the closing zero and unused room; a missing parameter (-1) becomes an empty string,
  // which only `present` tells from an empty value.
  value.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
  return value;
}

bool FetchToFile(const std::string& url, const std::string& path, std::string& error) {
  return Answered(error, [&](char* problem, int bytes) {
    return ringroad_fetch_to_file(url.c_str(), path.c_str(), problem, bytes);
  });
}

}  // namespace platform::web
